/*
 * Shows the approval sets by ID and description, both sortable, in a lookup window that runLookup
 * builds and runs.
 */
#include "platform/harbu/approval_set_lookup.h"

#include "platform/harbu/list_window.h"
#include "platform/schema/approval.h"

namespace korva {

void SELECTVQAPPROVALSET()
{
    runLookup({
        .title = "Select Approval Set",
        .from = from(VQA),
        .columns = {{"Approval Set", VQA.ID, "@s10", Sortable}, {"Description", VQA.Description, "@s40", Sortable}},
    });
}

} // namespace korva
