// The counters of a transaction type. The database makes them as it needs them; a user can only move one.
#include "frame/windows.h"
#include "platform/harbu.h"
#include "platform/routines/numbering.h"

namespace korva {

namespace {

class CounterList : public ListWindow {
public:
    // Shows only the counters of the transaction type that is in the MFTT buffer. The form
    // receives that type's numbering mode as text, together with the current period.
    CounterList()
        : ListWindow({"TMFNumbering"},
                     {.title = "Sequence Set",
                      .from = from(MFN),
                      .where = MFN.TrType == MFTT.TrType(),
                      .columns = {{"Sequence", MFN.SeqSet, "@s4"}, {"Next No", MFN.NextNo, "@n-14"}},
                      .form = [] { FTMFNumbering(std::to_string(MFTT.Numbering()), GLO.CURRENTPERIOD()); },
                      .lines = 8})
    {
        layout(Form{type}, list, buttonBar());
    }

private:
    Text type{"For Type :", MFTT.TrType, "@s5"};
};

class CounterForm : public UpdateForm {
public:
    // Holds a General page with the two fields. The mode and period are kept only to explain why a
    // counter cannot be inserted.
    CounterForm(Numbering mode, int period) : UpdateForm(MFN, "Numbering"), numbering(mode), periodID(period)
    {
        layout(Tabs{Tab{"General", Form{sequenceSet, nextNo}}}, Buttons{ok, cancel});
        // Deleting is refused here, and inserting in PRIMEUPDATE, which leaves changing as the
        // only update.
        refuseRequest(RequestDelete);
    }

private:
    Result PRIMEUPDATE() override
    {
        // Changes go on as usual. For an insertion the reason is told, and the result ends the
        // event before any record is made.
        if (!inserting())
            return ResultContinue;
        refuseInsert();
        return ResultEventDone;
    }

    /// A type or period that can have no counter at all is the first thing to tell.
    void refuseInsert() const
    {
        // The order decides which message appears: first a mode that issues no numbers, then a
        // period for which no sequence set can be derived. Only if both are in order does the
        // general refusal follow, with the derived set already in the record.
        if (!issuesNumbers(numbering)) {
            message("Manual/Numbering not defined", "", Icon::None);
        } else if (const std::optional<std::string> set = DeriveSequenceSet(numbering, periodID)) {
            MFN.SeqSet = *set;
            LibraryErrors().THROW(ErrorId::InsertNotAllowed);
        } else {
            message("Period Record:" + std::to_string(periodID) + " not found", "", Icon::None);
        }
    }

    Result INIT() override
    {
        // The title differs only for a change.
        if (changing())
            setTitle("Change Numbering");
        return ResultContinue;
    }

    Numbering numbering;
    int periodID;
    // Read-only, so that a counter cannot be moved to another set; only its next number can be
    // altered.
    Entry sequenceSet{"Sequence Set:", MFN.SeqSet, "@s4", ReadOnly};
    Entry nextNo{"Next No:", MFN.NextNo, "@n06"};
};

} // namespace

void TMFNumbering()
{
    CounterList().RUN();
}

void FTMFNumbering(const std::string& numbering, int periodID)
{
    // Turns the text back into the mode, the reverse of the std::to_string in the list. The form
    // acts for the list's procedure, TMFNumbering.
    CounterForm(Value(numbering).as<Numbering>(), periodID).actsFor({{"TMFNumbering"}}).RUN();
}

} // namespace korva
