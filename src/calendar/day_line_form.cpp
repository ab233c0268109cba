// One shift on one date of a calendar, and the people who were at each work center during it.
#include "calendar/windows.h"
#include "calendar/working_time.h"
#include "frame/master_detail_list.h"
#include "frame/windows.h"
#include "platform/harbu.h"
#include "platform/routines/calendars.h"
#include "platform/schema/workcenter.h"

namespace korva {

namespace {

/// Manpower belongs to the line as the database has it, whatever has been typed into its form since.
const Record& storedDayLine()
{
    // A line that is still being added has no stored row, so the values in the form stand in for
    // it. The result refers into the record buffer and is not a copy.
    const RecordBuffer& line = MFC2.buffer();
    return line.stored ? *line.stored : line.current;
}

// Keeps the fields of a day line in step: the date yields year and week, the year yields the weeks
// on offer, and start and end yield the hours. Manpower rows live in a table of their own and are
// edited through ManpowerForm.
class DayLineForm : public UpdateForm {
public:
    DayLineForm() : UpdateForm(MFC2, "Update the MF_CalendarDtl File")
    {
        layout(Tabs{Tab{"General", Form{calendar, site, date, sequence, year, week, shiftType, start, end, hours}},
                    manpowerTab},
               Buttons{ok, cancel});
        withoutHistory({year, week, shiftType, end});
        // Manpower rows are found by the stored key of the line, which a new line does not have
        // yet, so the tab stays closed while inserting.
        manpowerTab.disable(inserting());
        // The three columns pair by position with the primary key columns of MFC2, so their order
        // has to follow that key.
        manpower.filterBy([] {
            return matches({MFC3.CalID, MFC3.DateID, MFC3.Seq}, storedDayLine().valuesOf(MFC2.primaryKey().columns));
        });

        date.onAccepted([this] { return deriveYearAndWeek(); });
        year.onAccepted([this] { FillWeekList(); });
        start.onAccepted(CalculateHours);
        end.onAccepted(CalculateHours);
    }

private:
    void PRIMEFIELDS() override
    {
        MFC2.CalID = MFC1.CalID;
        MFC2.SiteID = GLO.CURRENTSITEID;
    }

    void OPEN() override { FillWeekList(); }

    void FillWeekList()
    {
        // Year 0 leaves the list without weeks.
        week.setItems(weeksOf(MFC2.YearID()));
        if (MFC2.YearID.isBlank())
            year.select();
    }

    // An empty date keeps the user on the field. A date whose year has no row in VQY is let
    // through, but year and week are cleared and remain required.
    Result deriveYearAndWeek()
    {
        const Date day = MFC2.DateID();
        if (day.empty() || !findRow(VQY, {day.year()})) {
            MFC2.YearID.clear();
            MFC2.WeekID.clear();
            return day.empty() ? date.select() : ResultContinue;
        }
        MFC2.YearID = day.year();
        MFC2.WeekID = DBA::weekOf(day);
        // The items belong to one year, so they are rebuilt once the date has set another.
        FillWeekList();
        return ResultContinue;
    }

    // A shift from 22:00 to 06:00 gives 8 hours, because hoursBetween carries the end over to the
    // next day.
    static void CalculateHours() { MFC2.Hour_ = hoursBetween(MFC2.Start_(), MFC2.End_()); }

    Entry calendar{"Calendar ID:", MFC2.CalID, "@s10", Disabled | ReadOnly};
    Entry site{"Site ID:", MFC2.SiteID, "@s10", Disabled | ReadOnly};
    Entry date{"Date:", MFC2.DateID, "@d6-", Required};
    Entry sequence{"Sequence:", MFC2.Seq, "@n-14", Required};
    FILEDROPCLASS year{"Year ID:", MFC2.YearID, [] { return from(VQY); }, VQY.YearID, VQY.YearID, Required};
    DropList week{"Week ID:", MFC2.WeekID, {}, Required};
    FILEDROPCLASS shiftType{"Time:", MFC2.TimeID, [] { return from(MFT); }, MFT.Description, MFT.TimeID, Required};
    Entry start{"Start Time:", MFC2.Start_, "@t1", Required};
    Entry end{"End Time :", MFC2.End_, "@t1", Required};
    Text hours{"Hour:", MFC2.Hour_, "@n10.2"};

    // The form gets the stored sequence, so a sequence typed but not yet saved does not reach the
    // manpower rows.
    KWBSQL1 manpower{{.from = from(MFC3).join(MFW, MFW.WCID == MFC3.WCID),
                      .columns = {{"WCID", MFC3.WCID, "@s10"},
                                  {"Description", MFW.Description, "@s50"},
                                  {"Act Qty of Man", MFC3.Qty_, "@n-14"}},
                      .form = [] { FCalendarActQty(storedDayLine()[MFC2.Seq]); },
                      .buttons = ButtonStyle::Icons,
                      .lines = 7}};
    // Has to stay declared after manpower: members are initialised in order of declaration, and
    // this one takes the list and its buttons.
    Tab manpowerTab{"Act Qty of Man", manpower, manpower.buttons()};
};

class ManpowerForm : public UpdateForm {
public:
    explicit ManpowerForm(int lineSequence) : UpdateForm(MFC3, "Records Will Be Changes..."), sequence(lineSequence)
    {
        layout(Tabs{Tab{"General", Form{workCenter, quantity}}}, Buttons{ok, cancel});
        setHistoryKey(CtrlH);
        withoutHistory({workCenter});
    }

private:
    void PRIMEFIELDS() override
    {
        // Takes the same stored values by which the list on the day line filters, so that a new
        // row shows up there even if the form's date has been edited meanwhile.
        const Record& line = storedDayLine();
        MFC3.CalID = line[MFC2.CalID];
        MFC3.SiteID = line[MFC2.SiteID];
        MFC3.DateID = line[MFC2.DateID];
    }

    Result INIT() override
    {
        // The sequence comes from the caller and is set whatever the mode, while calendar, site
        // and date come from the day line in the buffer.
        MFC3.Seq = sequence;
        if (editing())
            setTitle(inserting() ? "Record will be Added" : "Record will be Changed");
        return ResultContinue;
    }

    int sequence;
    Reference workCenter{"WCID:", MFC3.WCID, MFW.WCID, MFW.Description, SelectMFWorkCenter, ClearWhenUnknown};
    Entry quantity{"Act Qty of Man", MFC3.Qty_, "@n-14"};
};

} // namespace

void FCalendarDetail()
{
    DayLineForm().actsFor(linesOf("TCalendar")).RUN();
}

void FCalendarActQty(int sequence)
{
    ManpowerForm(sequence).actsFor({{"TCalendar", MasterDetailRights}, "ChangeDtl", "ChangeDtl", "ChangeDtl"}).RUN();
}

} // namespace korva
