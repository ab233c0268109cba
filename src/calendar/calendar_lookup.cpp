/*
 * Runs a lookup over the calendars in MFC1, with the ID and the description as columns, either of
 * which can be sorted by.
 */
#include "calendar/windows.h"
#include "platform/harbu.h"
#include "platform/schema/calendar.h"

namespace korva {

void Select_CalendarID()
{
    runLookup({"TCABanks"}, {.title = "Select Calendar",
                             .from = from(MFC1),
                             .columns = {{"Calendar ID", MFC1.CalID, "@s10", Sortable},
                                         {"Description", MFC1.Description, "@s40", Sortable}}});
}

} // namespace korva
