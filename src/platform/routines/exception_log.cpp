/*
 * Adds lines to the exception log VQEL and copies a selection of them into VQE2 for one viewer.
 * Each copying run first stores a row in VQES, whose SessionID then marks the copied lines and is
 * returned to the caller.
 */
#include "platform/routines/exception_log.h"

#include "platform/database/write.h"
#include "platform/schema/exception_log.h"

namespace korva::DBA {

namespace {

Condition loggedBetween(Date firstDay, Date lastDay)
{
    // The bounds run from 0:00 of the first day to the last moment of the last, so the same date
    // given twice selects that whole day.
    return (firstDay.empty() ? Condition() : VQEL.EventDate >= Timestamp{firstDay, Time(0, 0)})
           && (lastDay.empty() ? Condition() : VQEL.EventDate <= Timestamp{lastDay, Time(23, 59, 59, 99)});
}

// Splits the event's timestamp into separate date and time columns, and keeps the line's Sys from
// the log.
Record copyOf(const Record& line, int viewer)
{
    return Record(VQE2)
        .set(VQE2.SessionID, viewer)
        .set(VQE2.Sys, line[VQEL.Sys])
        .set(VQE2.EventDate_DATE, line[VQEL.EventDate].date)
        .set(VQE2.EventDate_TIME, line[VQEL.EventDate].time)
        .set(VQE2.EventStatus, line[VQEL.EventStatus])
        .set(VQE2.EventStr, line[VQEL.EventStr])
        .set(VQE2.Menu, line[VQEL.Menu])
        .set(VQE2.Submenu, line[VQEL.Submenu]);
}

} // namespace

void VQInsert_VQExceptionLog(int status, std::string_view text, std::string_view module, std::string_view menu,
                             std::string_view submenu)
{
    insertInto(VQEL, {{VQEL.EventDate, serverTime()},
                      {VQEL.EventStatus, status},
                      {VQEL.EventStr, text},
                      {VQEL.Module, module},
                      {VQEL.Menu, menu},
                      {VQEL.Submenu, submenu}});
}

int VQ_InsertTempExceptionLog(Date firstDay, Date lastDay, std::string_view login, std::string_view module)
{
    // One transaction, so a failure while copying leaves no session row behind. When no line
    // matches, the session is still made and its number returned.
    return atomically([&] {
        const int viewer = insertInto(VQES, {{VQES.LoginID, login}})[VQES.SessionID];
        std::vector<Record> copies;
        for (const Record& line : from(VQEL).where(VQEL.Module == module && loggedBetween(firstDay, lastDay)).rows())
            copies.push_back(copyOf(line, viewer));
        insertAll(VQE2, copies);
        return viewer;
    });
}

} // namespace korva::DBA
