/*
 * Defines the four columns that identify a shift log entry and looks them up in machine usage.
 * Deleting an entry and changing its key go through the same query and differ only in the wording
 * of the message.
 */
#include "calendar/shift_key.h"

#include "platform/harbu.h"
#include "platform/schema/calendar.h"
#include "platform/schema/orders.h"

namespace korva {

namespace {

bool refusesWhenUsed(const Record& entry, const std::string& action, const std::string& reason)
{
    // Columns pair by position with shiftKey(), so a change of order or number there has to be
    // made here too.
    if (!from(MCH).where(matches({MCH.TrDate, MCH.McID, MCH.Shift, MCH.Labor}, entry.valuesOf(shiftKey()))).any())
        return false;
    message("Cannot " + action + " selected Shift !|Shift for Date '" + entry[MFS.DateID].text() + "' and MachineID = '"
                + entry[MFS.McID] + "' and ShiftID = '" + entry[MFS.TimeID] + "' and LaborID = '" + entry[MFS.CostID]
                + "' " + reason,
            "Warning", Icon::Stop);
    return true;
}

} // namespace

Columns shiftKey()
{
    return {MFS.DateID, MFS.McID, MFS.TimeID, MFS.CostID};
}

bool refusesDelete(const Record& entry)
{
    return refusesWhenUsed(entry, "delete", "is used in Machine usage");
}

bool refusesNewKey(const Record& entry)
{
    return refusesWhenUsed(entry, "change", "has been used in Machine Usage");
}

} // namespace korva
