#include "platform/harbu.h"
#include "platform/schema/costcode.h"
#include "platform/schema/finance.h"
#include "routing/windows.h"

namespace korva {

void SelectCostCode()
{
    runLookup({
        .title = "Select Labor",
        .from = from(MFCC),
        .where = MFCC.Type_ == CostCodeType::Labor,
        .columns = {{"Cost ID", MFCC.CostID, "@s10", Sortable}, {"Description", MFCC.Description, "@s50", Sortable}},
    });
}

} // namespace korva
