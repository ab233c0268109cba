/*
 * Checks how days fall into weeks and how calendar lines are copied between weeks and calendars.
 * The week test needs no database. The other two start from the five lines that the fixture's
 * constructor inserts, call a copying routine and read MFC2 back as text or as a count.
 */
#include "platform/routines/calendars.h"

#include "platform/schema/calendar.h"
#include "support/database_test.h"

namespace korva {
namespace {

TEST(Weeks, StartOnSundayAndOnNewYearsDay)
{
    // Week 1 ends on the first Saturday, however short that makes it: 2028 begins on a Saturday,
    // so 2 January is already in week 2. The last days of 2024 are in week 53 and do not count
    // towards 2025.
    const std::pair<Date, int> weeks[] = {{{2024, 1, 6}, 1},    {{2024, 1, 7}, 2}, {{2024, 3, 5}, 10},
                                          {{2024, 12, 31}, 53}, {{2025, 1, 1}, 1}, {{2028, 1, 2}, 2}};
    for (const auto& [day, week] : weeks)
        EXPECT_EQ(DBA::weekOf(day), week) << day.text();
}

/// Monday and Friday of week 10 are the source; week 11 has a Monday and a Tuesday of its own.
class CalendarsDb : public DatabaseTest {
protected:
    CalendarsDb()
    {
        executeScript("INSERT INTO MF_Calendar (CalID) VALUES ('A'), ('B');"
                      "INSERT INTO MF_CalendarDtl (CalID, YearID, WeekID, DateID, Seq, Hour_) VALUES"
                      "('A', 2024, '10', '2024-03-04', 1, 8), ('A', 2024, '10', '2024-03-08', 1, 6),"
                      "('A', 2024, '11', '2024-03-11', 1, 1), ('A', 2024, '11', '2024-03-12', 1, 2),"
                      "('B', 2024, '11', '2024-03-15', 1, 3)");
    }

    /// Each line as "date hours;".
    static std::string linesIn(int week, const char* calendar = "A")
    {
        std::string text;
        for (const Record& line :
             from(MFC2).where(MFC2.CalID == calendar && MFC2.WeekID == std::to_string(week)).rows())
            text += line[MFC2.DateID].text() + ' ' + line.value(MFC2.Hour_).text() + ';';
        return text;
    }
};

TEST_F(CalendarsDb, AWeekIsCompletedOrReplacedWithinItsCalendarAndYear)
{
    // Without replacing, week 11 keeps its own Monday and Tuesday and gains just the missing
    // Friday, 15 March.
    DBA::MF_CopyWeekCalendar("A", 2024, 10, 11, 11, false);
    EXPECT_EQ(linesIn(11), "2024-03-11 1;2024-03-12 2;2024-03-15 6;");

    // Replacing also removes the Tuesday of week 11, which the source lacks. The Friday of week 53
    // would be 3 January 2025, outside the year, so Monday 30 December stands alone.
    DBA::MF_CopyWeekCalendar("A", 2024, 10, 1, 53, true);
    EXPECT_EQ(linesIn(1), "2024-01-01 8;2024-01-05 6;");
    EXPECT_EQ(linesIn(11), "2024-03-11 8;2024-03-15 6;");
    EXPECT_EQ(linesIn(53), "2024-12-30 8;");
    EXPECT_EQ(linesIn(11, "B"), "2024-03-15 3;");
}

TEST_F(CalendarsDb, WhatIsRefusedOrCopiedOntoItselfLosesNoLine)
{
    // There is no calendar C, week 9 has no lines, and 11 to 0 is an empty range.
    EXPECT_THROW(DBA::MF_CopyCalendar("C", "A", true), DatabaseError);
    EXPECT_THROW(DBA::MF_CopyWeekCalendar("A", 2024, 9, 10, 11, true), DatabaseError);
    EXPECT_THROW(DBA::MF_CopyWeekCalendar("A", 2024, 10, 11, 0, true), DatabaseError);
    // Emptying the target before reading the source would leave one line here, that of B.
    DBA::MF_CopyCalendar("A", "A", true);
    EXPECT_EQ(from(MFC2).count(), 5);
}

} // namespace
} // namespace korva
