/*
 * Numbers the weeks of a year and copies and renumbers calendar lines. Each routine that writes
 * lines runs in a transaction and locks the calendar's header row first, so two of them cannot
 * interleave on one calendar. Copies pass through addMissingLines, which leaves existing lines
 * alone; overwriting means deleting the target's lines beforehand.
 */
#include "platform/routines/calendars.h"

#include "platform/database/write.h"
#include "platform/schema/calendar.h"

#include <set>

namespace korva::DBA {

namespace {

constexpr int DaysPerWeek = 7;

/// Makes the routines that write a calendar's lines take turns. False when there is no such calendar.
bool lockCalendar(const std::string& calendar)
{
    // The row lock lasts until the transaction ends, so this belongs inside atomically.
    return from(MFC1).where(MFC1.CalID == calendar).forUpdate().first().has_value();
}

Condition inWeek(const std::string& calendar, int year, int week)
{
    return MFC2.CalID == calendar && MFC2.YearID == year && MFC2.WeekID == std::to_string(week);
}

void addMissingLines(const std::string& calendar, std::vector<Record> lines)
{
    std::set<std::pair<Date, int>> taken;
    for (const Record& line : from(MFC2).where(MFC2.CalID == calendar).select({MFC2.DateID, MFC2.Seq}).rows())
        taken.emplace(line[MFC2.DateID], line[MFC2.Seq]);
    // A line is known by its date and Seq; where both are taken, the existing line wins.
    std::erase_if(lines, [&](const Record& line) { return taken.contains({line[MFC2.DateID], line[MFC2.Seq]}); });
    insertAll(MFC2, lines);
}

Record movedToWeek(Record line, int week)
{
    // From week 10 to week 12 a line moves 14 days ahead and keeps its weekday. YearID is not
    // changed, and LineNo stays 0 until MF_SortCalendarDtl numbers the lines.
    const int weeks = week - line.value(MFC2.WeekID).as<int>();
    return line.set(MFC2.DateID, line[MFC2.DateID] + weeks * DaysPerWeek).set(MFC2.WeekID, week).set(MFC2.LineNo, 0);
}

} // namespace

int weekOf(Date day)
{
    const Date newYear(day.year(), 1, 1);
    // Week 1 starts on 1 January, however short it is. If that day has weekday number 3, 4 January
    // gives (3 + 3) / 7 + 1 = 1 and 5 January gives (4 + 3) / 7 + 1 = 2.
    return (day - newYear + newYear.weekday()) / DaysPerWeek + 1;
}

int lastWeekOf(int year)
{
    return weekOf(Date(year, 12, 31));
}

void MF_SortCalendarDtl(const std::string& calendar, Date start)
{
    atomically([&] {
        if (!lockCalendar(calendar))
            return;
        // One statement, since every search renumbers years of lines.
        execute({R"(
            UPDATE MF_CalendarDtl AS dtl SET LineNo = sorted.place
            FROM (SELECT CalID, DateID, Seq, row_number() OVER (ORDER BY DateID < ?, DateID, Seq) AS place
                  FROM MF_CalendarDtl WHERE CalID = ?) AS sorted
            WHERE dtl.CalID = sorted.CalID AND dtl.DateID = sorted.DateID AND dtl.Seq = sorted.Seq)",
                 {start, calendar}});
    });
}

void MF_CopyCalendar(const std::string& source, const std::string& target, bool overwrite)
{
    if (Value(target).isBlank())
        throw DatabaseError("The target calendar must be filled in.");
    atomically([&] {
        std::optional<Record> header = findRow(MFC1, {source});
        if (!header)
            throw DatabaseError("Calendar " + source + " does not exist.");
        // Without this return, overwriting would delete the very lines that are to be copied.
        if (source == target)
            return;
        // A missing target is created with the source's header; an existing one keeps its own.
        if (!lockCalendar(target))
            insertInto(MFC1, header->set(MFC1.CalID, target));
        if (overwrite)
            deleteFrom(MFC2, MFC2.CalID == target);

        std::vector<Record> lines = from(MFC2).where(MFC2.CalID == source).rows();
        for (Record& line : lines)
            line.set(MFC2.CalID, target);
        addMissingLines(target, std::move(lines));
    });
}

void MF_CopyWeekCalendar(const std::string& calendar, int year, int sourceWeek, int firstWeek, int lastWeek,
                         bool overwrite)
{
    if (firstWeek < 1 || lastWeek < firstWeek)
        throw DatabaseError("The target weeks must be chosen.");
    atomically([&] {
        const bool found = lockCalendar(calendar);
        const std::vector<Record> source = from(MFC2).where(inWeek(calendar, year, sourceWeek)).rows();
        if (!found || source.empty())
            throw DatabaseError("Calendar " + calendar + " has no lines in week " + std::to_string(sourceWeek) + '.');

        std::vector<Record> copies;
        for (int week = firstWeek; week <= lastWeek; ++week) {
            // Skipped, since overwriting would delete the source week itself.
            if (week == sourceWeek)
                continue;
            if (overwrite)
                deleteFrom(MFC2, inWeek(calendar, year, week));
            for (const Record& line : source)
                copies.push_back(movedToWeek(line, week));
        }
        // The first and last weeks of a year can be partial. If 1 January has weekday number 3, a
        // line with weekday number 0 copied into week 1 would fall on 29 December of the year
        // before, so it is dropped.
        std::erase_if(copies, [year](const Record& line) { return line[MFC2.DateID].year() != year; });
        addMissingLines(calendar, std::move(copies));
    });
}

} // namespace korva::DBA
