/*
 * Offers the tax types through the shared lookup window, reading from VQT2; type id and
 * description are sortable, the default rate is not.
 */
#include "platform/harbu/list_window.h"
#include "platform/schema/finance.h"
#include "platform/siblings.h"

namespace korva {

void TVQTAXTYPE()
{
    runLookup({
        .title = "Select Tax Type",
        .from = from(VQT2),
        .columns = {{"Type ID", VQT2.TypeID, "@s10", Sortable},
                    {"Description", VQT2.Description, "@s25", Sortable},
                    {"Default Rate(%)", VQT2.DefaultRate, "@n10.2"}},
    });
}

} // namespace korva
