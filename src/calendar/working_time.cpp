/*
 * Computes the length of a shift across midnight and builds the numbered week items for a drop
 * list.
 */
#include "calendar/working_time.h"

#include "platform/routines/calendars.h"

namespace korva {

namespace {

// Time numbers count hundredths of a second from 1 at midnight; 0 means empty.
int hundredthsAfterMidnight(Time time)
{
    return time.empty() ? 0 : time.number() - 1;
}

} // namespace

double hoursBetween(Time start, Time end)
{
    constexpr double HundredthsPerHour = 360000;
    constexpr double HoursPerDay = 24;
    // From 22:00 to 06:00 this is (2160000 - 7920000) / 360000 = -16, which becomes 8. Equal times
    // give 24, not 0.
    const double hours = (hundredthsAfterMidnight(end) - hundredthsAfterMidnight(start)) / HundredthsPerHour;
    return hours > 0 ? hours : HoursPerDay + hours;
}

std::vector<Item> weeksOf(int year)
{
    const int last = year == 0 ? 0 : DBA::lastWeekOf(year);
    std::vector<Item> weeks;
    for (int week = 1; week <= last; ++week)
        weeks.push_back({std::to_string(week), week});
    return weeks;
}

} // namespace korva
