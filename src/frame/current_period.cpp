// Choosing the current period and the range of the document lists. A choice holds at once; only OK stores it.
#include "frame/windows.h"
#include "platform/harbu.h"
#include "platform/harbu/settings.h"
#include "platform/schema/system.h"

namespace korva {

namespace {

// Passed as a function to the three drop-down lists below, which all offer the same periods.
Query periods()
{
    return from(VQP);
}

const char* statusText(PeriodStatus status)
{
    // Any status other than the two closed ones reads as open.
    switch (status) {
    case PeriodStatus::Closed:
        return "Closed";
    case PeriodStatus::PermanentlyClosed:
        return "Permanently Closed";
    default:
        return "Open";
    }
}

class PeriodDialog : public Dialog {
public:
    PeriodDialog() : Dialog("Change Current Period")
    {
        layout(Form{Row{current, starting}, Group{"", Form{first, last}}, Row{month, year}, Row{firstDay, lastDay},
                    status, balanceTransfer, startingRate},
               Buttons{ok, cancel});
        starting.setTip("Starting Period");
        // The check for access runs when a choice is accepted, and again on OK.
        current.onAccepted([this] { return takeChoice(); });
        // Run after each event, so that the texts follow the chosen period without every control
        // having to refresh them.
        afterEveryEvent([this] { describePeriod(); });
    }

private:
    Result INIT() override
    {
        // The settings must be loaded before the current period is read from the globals.
        loadPeriodSettings();
        chosenID = GLO.CURRENTPERIOD();
        return ResultContinue;
    }

    Result takeChoice()
    {
        // A refused choice ends here, before the global is touched.
        if (const Result checked = checkGrant(); checked != ResultContinue)
            return checked;
        GLO.CURRENTPERIOD = chosenID;
        // The starting rate is the closing rate of the period before, taken to be the one whose ID
        // is lower by 1: for period 12 it is read from period 11.
        startingRateID = from(PreviousPeriod).where(PRV.PeriodID == chosenID - 1).value(PRV.ClosingRateID);
        return ResultContinue;
    }

    Result checkGrant()
    {
        if (RunPassThroughSql([this] { return isPeriodGranted(chosenID); }).value)
            return ResultContinue;
        message("Your access to this periodID has been restricted.", "Warning", Icon::Warning);
        // Goes back to the last period that was accepted and returns to the field, so the refused
        // one does not stay on the screen.
        chosenID = GLO.CURRENTPERIOD();
        return current.select();
    }

    void describePeriod()
    {
        const std::optional<Record> found = findRow(VQP, {chosenID});
        // An ID without a row leaves the former texts as they are.
        if (!found)
            return;
        period = *found;
        // An empty text blanks the note for periods that are not starting ones.
        startingNote = period[VQP.StartingPeriod] != 0 ? "* This is a Starting Period *" : "";
        statusNote = statusText(period.value(VQP.ClosingStatus).as<PeriodStatus>());
        transferNote = period[VQP.BalanceTransfer] == 1 ? "Allowed" : "Forbidden";
    }

    Result TAKECOMPLETED() override
    {
        // OK goes through only with a period that exists and is granted; otherwise the person is
        // sent back to the field and nothing is stored.
        if (!findRow(VQP, {chosenID}))
            return current.select();
        if (const Result checked = checkGrant(); checked != ResultContinue)
            return checked;
        // The global is set before the settings are stored, and the base class finishes the dialog
        // last.
        GLO.CURRENTPERIOD = chosenID;
        storePeriodSettings();
        return Dialog::TAKECOMPLETED();
    }

    /// As text, so that numbers line up at the left with the rest.
    [[nodiscard]] Binding ofPeriod(const Column& field, Picture picture) const
    {
        // The value is formatted each time it is asked for, so it follows `period`. The field is
        // held by reference and must outlive the dialog, as the columns of VQP do.
        return [this, &field, picture] { return format(period.value(field), picture); };
    }

    /// Apart from the global, so that no other window ever sees a period that is then refused.
    int chosenID = 0;
    // Holds the row of the chosen period, which describePeriod replaces whole. The month, year and
    // date texts read from it.
    Record period{VQP};
    std::string startingNote;
    std::string statusNote;
    std::string transferNote;
    int startingRateID = 0;

    FILEDROPCLASS current{"Current Period:", chosenID, periods, VQP.Description, VQP.PeriodID};
    Text starting{startingNote, "@s30"};
    // Unlike the current period, both ends of the range are bound directly to the globals, so a
    // choice here changes them without a check for access.
    FILEDROPCLASS first{"From Period :", GLO.PERIOD1, periods, VQP.Description, VQP.PeriodID};
    FILEDROPCLASS last{"To Period :", GLO.PERIOD2, periods, VQP.Description, VQP.PeriodID};
    Text month{"Month Code:", ofPeriod(VQP.MonthCode, "@n02b"), "@s2"};
    Text year{"Year Code:", ofPeriod(VQP.YearID, "@n_4b"), "@s4"};
    Text firstDay{"Date Range:", ofPeriod(VQP.StartDate, "@d6-"), "@s10"};
    Text lastDay{"to", ofPeriod(VQP.EndDate, "@d6-"), "@s10"};
    Text status{"Status:", statusNote, "@s20"};
    Text balanceTransfer{"Balance Transfer?", transferNote, "@s20"};
    Text startingRate{"Starting Rate ID:", [this] { return format(startingRateID, "@n-14"); }, "@s14"};
};

} // namespace

void MFChangePeriod()
{
    PeriodDialog().RUN();
}

} // namespace korva
