/*
 * Adds the triggers of the separate routine groups in one call.
 */
#include "platform/routines/triggers.h"

namespace korva::DBA {

void addTriggers()
{
    addApprovalTriggers();
    addCostCodeTriggers();
    addItemSpecificationTriggers();
    addSheetTransferTriggers();
    addShiftKeyTriggers();
}

} // namespace korva::DBA
