// Copying a calendar to another, and a week of a calendar onto other weeks.
#include "calendar/windows.h"
#include "calendar/working_time.h"
#include "frame/master_detail_list.h"
#include "platform/harbu.h"
#include "platform/routines/calendars.h"
#include "platform/schema/calendar.h"

namespace korva {

namespace {

// What both copies share: the question, the check of rights, the message of success and the
// closing. A derived window calls `askAndCopy` from its `TAKECOMPLETED` and hands it the procedure
// to run.
class LineCopyDialog : public Dialog {
protected:
    /// `copied` is what the messages call the thing that is copied.
    LineCopyDialog(std::string title, std::string copied) : Dialog(std::move(title)), subject(std::move(copied))
    {
        // Only a window opened for selecting reports that it was cancelled; otherwise closing it
        // this way counts as completed.
        cancel.onAccepted([this] { finish(request() == RequestSelect ? ResponseCancelled : ResponseCompleted); });
    }

    /// "No" still copies what the target lacks. A failure throws, which leaves the window open.
    Result askAndCopy(bool mustAsk, const std::string& question, const std::function<void(bool overwrite)>& copy)
    {
        // When there is nothing to ask, the answer counts as "No", so that a copy never overwrites
        // without a "Yes".
        const Answer answer =
            mustAsk ? ask(question, "Copy " + subject, Icon::Question, {Answer::Yes, Answer::No, Answer::Cancel})
                    : Answer::No;
        if (answer == Answer::Cancel) {
            finish(ResponseCancelled);
            return ResultContinue;
        }
        // Overwriting changes rows, which the right to insert does not cover. Without the right to
        // change, this returns before anything is copied.
        if (answer == Answer::Yes && !mayNow(&ActingRights::change))
            return ResultEventDone;
        copy(answer == Answer::Yes);
        message(subject + " is copied successfully", "Calendar", Icon::Information);
        return Dialog::TAKECOMPLETED();
    }

private:
    std::string subject;
};

class CalendarCopy : public LineCopyDialog {
public:
    CalendarCopy() : LineCopyDialog("Copy Calendar ", "Calendar")
    {
        layout(Group{"Source", Row{sourceEntry, sourceDescription}},
               Group{"Target", Row{targetEntry, targetDescription}}, Buttons{ok, cancel});
        sourceDescription.setTip("Source Description");
        targetDescription.setTip("Target Description");
        targetEntry.onAccepted([this] {
            if (const auto calendar = findRow(MFC1, {target}))
                targetName = (*calendar)[MFC1.Description];
        });
    }

private:
    Result INIT() override
    {
        // Proposes the source's ID with a 2 behind it, such as MAIN2 for MAIN, in the form that
        // the column stores.
        target = Value(source + '2').storedAs(MFC1.CalID.type()).text();
        sourceName = from(MFC1).where(MFC1.CalID == source).value(MFC1.Description);
        return ResultContinue;
    }

    // A calendar copied onto itself is refused first, before rights or questions come up. A new ID
    // is then copied without a question; only an existing one leads to it.
    Result TAKECOMPLETED() override
    {
        if (target == source) {
            message("Cannot copy Calendar onto itself", "Warning", Icon::Warning);
            return targetEntry.clearAndSelect();
        }
        // "No" adds to an existing calendar what it lacks, which changes it too.
        const bool exists = findRow(MFC1, {target}).has_value();
        // `askAndCopy` checks this right only after a "Yes", so it has to be checked here for a
        // "No" as well.
        if (exists && !mayNow(&ActingRights::change))
            return ResultEventDone;
        return askAndCopy(exists, "Calendar ID \"" + target + "\" already exists.|Do you want to overwrite it ?",
                          [this](bool overwrite) { DBA::MF_CopyCalendar(source, target, overwrite); });
    }

    // Taken as the window is made, from the calendar that the list has just fetched; `INIT` builds
    // the proposed target from it.
    std::string source = MFC1.CalID();
    std::string sourceName;
    std::string target;
    std::string targetName;
    Entry sourceEntry{"Calendar ID:", source, "@s10", ReadOnly | Skip};
    Text sourceDescription{sourceName, "@s40"};
    Entry targetEntry{"Calendar ID:", target, "@s10"};
    Text targetDescription{targetName, "@s40"};
};

class WeekCopy : public LineCopyDialog {
public:
    WeekCopy() : LineCopyDialog("Copy Week Calendar", "Week Calendar")
    {
        layout(Group{"Source", Form{Row{Text{"Calendar ID:", MFC2.CalID, "@s10"}, Text{MFC1.Description, "@s40"}},
                                    Text{"Week ID:", MFC2.WeekID, "@s10"}, Text{"Year ID:", MFC2.YearID, "@s10"}}},
               Group{"Target", Row{firstWeek, lastWeek, Spacer{}}}, Buttons{ok, cancel});
        // These two keep the first week from lying after the last. With 5 as the last week,
        // choosing 10 as the first moves the last to 10.
        firstWeek.onAccepted([this] { last = std::max(first, last); });
        // A first week of 0 is one not yet chosen and takes the last week's value, since the
        // smaller of the two would stay 0. With 8 as the first, choosing 5 as the last moves the
        // first to 5.
        lastWeek.onAccepted([this] { first = first == 0 ? last : std::min(first, last); });
    }

private:
    Result TAKECOMPLETED() override
    {
        // `MFC2.CalID` is the column and `MFC2.CalID()` its value in the current record, so this
        // describes all lines of the week that the chosen line belongs to.
        const Condition sourceWeek =
            MFC2.CalID == MFC2.CalID() && MFC2.YearID == MFC2.YearID() && MFC2.WeekID == MFC2.WeekID();
        return askAndCopy(
            from(MFC2).where(sourceWeek).any(), "Do you want to overwrite existing data ?", [this](bool overwrite) {
                DBA::MF_CopyWeekCalendar(MFC2.CalID(), MFC2.YearID(), MFC2.WeekID.as<int>(), first, last, overwrite);
            });
    }

    int first = 0;
    int last = 0;
    // Both lists offer the weeks of the source line's own year, the one year that the procedure is
    // given.
    DropList firstWeek{"From Week ID:", first, weeksOf(MFC2.YearID())};
    DropList lastWeek{"To Week ID:", last, weeksOf(MFC2.YearID())};
};

} // namespace

void preCopyCalendar()
{
    CalendarCopy().actsFor(recordsOf("TCalendar")).RUN();
}

// Acts under the rights for the lines, where copying a whole calendar takes those for the records.
void preCopyWeekCalendar()
{
    WeekCopy().actsFor(linesOf("TCalendar")).RUN();
}

} // namespace korva
