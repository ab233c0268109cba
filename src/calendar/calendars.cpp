// The working calendars: the list with their day lines, and the form of a calendar.
#include "platform/routines/calendars.h"
#include "calendar/windows.h"
#include "frame/master_detail_list.h"
#include "platform/harbu.h"
#include "platform/schema/calendar.h"

namespace korva {

namespace {

// Shared by the date column and the day search, so that a day can be typed as the list shows it.
constexpr const char* DayPicture = "@d6-";

Browse calendars()
{
    return {.title = "Calendar",
            .from = from(MFC1),
            .columns = {{"Calendar ID", MFC1.CalID, "@s10"}, {"Description", MFC1.Description, "@s40"}},
            .form = FCalendar,
            .buttons = ButtonStyle::Icons,
            .lines = 4};
}

// The start and end times come from vMFC, matched by calendar, day and sequence; the other columns
// are the line's own.
Browse dayLines()
{
    return {.from =
                from(MFC2).join(vMFC, vMFC.calid == MFC2.CalID && vMFC.dateid == MFC2.DateID && vMFC.seq == MFC2.Seq),
            .columns = {ListColumn("Date", MFC2.DateID, DayPicture).aligned(Alignment::Right),
                        {"Week ID", MFC2.WeekID, "@s10"},
                        {"Year ID", MFC2.YearID, "@n-_7"},
                        {"Sequence", MFC2.Seq, "@n-14"},
                        {"Time ID", MFC2.TimeID, "@s10"},
                        {"Start Time", vMFC._Start, "@s8"},
                        {"End Time", vMFC._End, "@s8"},
                        {"Hour Available", MFC2.Hour_, "@n20.2"},
                        {"Line No", MFC2.LineNo, "@n-14"}},
            .form = FCalendarDetail,
            .buttons = ButtonStyle::Detail,
            .lines = 11,
            .tip = "KWB SQL Browse in action..."};
}

// The day lines hang on the chosen calendar by `MFC2.CalID`. To the usual list this adds the two
// copies and the search for a day, which works by reordering the lines.
class CalendarList : public MasterDetailList {
public:
    CalendarList() : MasterDetailList("TCalendar", calendars(), dayLines(), MFC2.CalID)
    {
        layout(locator, list, list.buttons(copyCalendar), Row{daySearch, clearDaySearch, Spacer{}}, lines,
               lineButtons(copyWeek));
        // A copy inserts; where it overwrites, the copy asks for the right to change as well.
        govern("Insert", {copyCalendar});
        govern("InsertDtl", {copyWeek});
        copyCalendar.disableWhen([this] { return list.empty(); });
        copyCalendar.onAccepted([this] { copyFrom(list, preCopyCalendar, recordsOf("TCalendar")); });
        copyWeek.disableWhen([this] { return lines.empty(); });
        copyWeek.onAccepted([this] { copyFrom(lines, preCopyWeekCalendar, linesOf("TCalendar")); });

        daySearch.setTip("Enter search data and press tab...");
        daySearch.setWidth(25);
        daySearch.onAccepted([this] { DayLineSearch(); });
        // Undoes the search: the lines go by date again instead of by line number.
        clearDaySearch.onAccepted([this] {
            searched.clear();
            lines.sortBy(MFC2.DateID);
        });
    }

private:
    void copyFrom(KWBSQL1& source, const Procedure& utility, const ActingRights& rights)
    {
        // The copy windows take their source from the current record of MFC1 or MFC2, so the
        // chosen row has to be fetched before they open. Without a row there is nothing to copy.
        if (!source.fetchCurrent())
            return;
        callActing(utility, rights);
        // Runs however the copy window was closed, so that copied rows show up.
        RESET();
    }

    /// Hides no line: it brings the typed day, or else today, to the top.
    void DayLineSearch()
    {
        // Text that is no date gives an empty day: it then stays in the entry as typed, and today
        // is used. A day that can be read is written back in the form of the picture.
        const Date day = Picture(DayPicture).parse(searched).value_or(Value()).date();
        if (!day.empty())
            searched = format(day, DayPicture);
        // Comes before the sort by line number, which shows the order that this procedure leaves.
        // A failure is reported, and the lines are still sorted by the numbers they have.
        try {
            DBA::MF_SortCalendarDtl(MFC1.CalID(), day.empty() ? today() : day);
        } catch (const DatabaseError& failure) {
            message(std::string("Error Sort CalendarDtl : ") + failure.what(), "", Icon::None);
        }
        lines.sortBy(MFC2.LineNo);
    }

    // The text behind `daySearch`, which `DayLineSearch` reads and also rewrites.
    std::string searched;
    Entry daySearch{"Search:", searched, "@s30"};
    Button clearDaySearch{"", Icon::Clear, Skip, "Clear Locator"};
    Button copyCalendar{"Copy Calendar", Icon::Copy};
    Button copyWeek{"Copy Week Calendar", Icon::Copy};
};

class CalendarForm : public UpdateForm {
public:
    CalendarForm() : UpdateForm(MFC1, "Update Calendar")
    {
        layout(Tabs{Tab{"General", Form{id, description}}}, Buttons{ok, cancel});
    }

private:
    Entry id{"Calendar ID:", MFC1.CalID, "@s10", Required};
    Entry description{"Description:", MFC1.Description, "@s40", Required};
};

} // namespace

void TCalendar()
{
    CalendarList().RUN();
}

// The form acts under the rights for the records of TCalendar, the same that copying a calendar is
// given.
void FCalendar()
{
    CalendarForm().actsFor(recordsOf("TCalendar")).RUN();
}

} // namespace korva
