/*
 * Lets the person pick a work center by ID or description, from MFW without any condition.
 */
#include "platform/harbu.h"
#include "platform/schema/workcenter.h"
#include "workcenter/windows.h"

namespace korva {

void SelectMFWorkCenter()
{
    runLookup({
        .title = "Select Work Center",
        .from = from(MFW),
        .columns = {{"Work Center ID", MFW.WCID, "@s10", Sortable}, {"Description", MFW.Description, "@s50", Sortable}},
    });
}

} // namespace korva
