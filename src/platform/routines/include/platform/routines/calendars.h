// The weeks of a year, and ordering and copying the day lines of a working calendar. The routines throw DatabaseError,
// and then have changed nothing. A shift type that the shift log names cannot be deleted.
#pragma once

#include "platform/runtime/date.h"

namespace korva::DBA {

/// Weeks start on Sunday and 1 January is in week 1, so that no week belongs to two years.
[[nodiscard]] int weekOf(Date day);
/// 53, or 54 in a leap year that begins on a Saturday.
[[nodiscard]] int lastWeekOf(int year);

/// Numbers the calendar's lines by date and sequence: first those from `start` on, then the earlier ones.
void MF_SortCalendarDtl(const std::string& calendar, Date start);

// With `overwrite` both replace the target's lines; without, they add only the dates and sequences that it lacks.
// Manpower is never copied, and the source is never changed.

/// A target that does not exist is made, with the source's description.
void MF_CopyCalendar(const std::string& source, const std::string& target, bool overwrite);
/// Onto each week from `firstWeek` to `lastWeek`, on the same weekdays, as far as those lie within the year.
void MF_CopyWeekCalendar(const std::string& calendar, int year, int sourceWeek, int firstWeek, int lastWeek,
                         bool overwrite);

} // namespace korva::DBA
