// The forms of what belongs to a cost code: a rate version, and an actual-cost account.
#include "platform/harbu.h"
#include "platform/routines/currency.h"
#include "platform/schema/costcode.h"
#include "platform/schema/finance.h"
#include "routing/validity.h"
#include "routing/windows.h"

#include <algorithm>

namespace korva {

namespace {

/// As the database has it: the cost code's form may hold an edit of the id that is not saved yet.
std::string storedCostID()
{
    const RecordBuffer& code = MFCC.buffer();
    return code.stored.value_or(code.current)[MFCC.CostID];
}

Validity validityOf(const Record& version)
{
    return {version[MFCCD.StartDate], version[MFCCD.EndDate]};
}

// The version's own row is left out by its number, so a changed version is not compared with its
// former dates.
bool overlapsAnother(const Record& version)
{
    const Query others =
        from(MFCCD).where(MFCCD.CostID == version[MFCCD.CostID] && MFCCD.VersionNo != version[MFCCD.VersionNo]);
    return std::ranges::any_of(others.rows(),
                               [&](const Record& other) { return validityOf(other).overlaps(validityOf(version)); });
}

// The dates are checked while saving, under a lock, and not when they are entered. An overlap
// found there travels as an exception through the base class to TAKECOMPLETED().
class RateForm : public UpdateForm {
public:
    RateForm() : UpdateForm(MFCCD, "Form MF_CostCodeDtl")
    {
        layout(Tabs{Tab{"General", Form{version, start, end, Row{rate, currency}}}}, Buttons{ok, cancel});
        setHistoryKey(CtrlH);
        currency.setTip("Currency");
        ok.setCaption("&OK");
        ok.setTip("Accept data and close the window");
        cancel.setCaption("&Cancel");
        cancel.setTip("Cancel operation");
    }

private:
    struct Overlap {};

    void PRIMEFIELDS() override
    {
        MFCCD.CostID = storedCostID();
        // The condition compares the column with the id just put into the buffer, so the line
        // above must come first.
        MFCCD.VersionNo = nextNumber(MFCCD.VersionNo, MFCCD.CostID == MFCCD.CostID());
    }

    Result INIT() override
    {
        currencyId = homeCurrency();
        return ResultContinue;
    }

    Result TAKECOMPLETED() override
    {
        try {
            return UpdateForm::TAKECOMPLETED();
        } catch (const Overlap&) {
            message("Cost Code Rate for those Range Date has already exists.|Cannot create overlap Cost Code Rate",
                    "Master Cost Code", Icon::Warning);
            // The window stays open with the entries as they were, and the user returns to the
            // start date.
            return start.select();
        }
    }

    void saveRecord() override
    {
        // The lock is named after the cost code, so saves for the same code wait for each other
        // while other codes go on. It must come before the overlap check: otherwise two users
        // could both pass the check and then both store overlapping periods.
        lockUntilCommit("rates of " + MFCCD.CostID());
        if (inserting())
            MFCCD.VersionNo.clear(); // drawn anew: someone else may have taken the one that was shown
        // Runs after the number is cleared, so a version that has meanwhile taken the number shown
        // is compared too. The throw comes before anything is stored.
        if (overlapsAnother(MFCCD.buffer().current))
            throw Overlap{};
        storeRecord();
    }

    std::string currencyId;
    Entry version{"Version No:", MFCCD.VersionNo, "@n-14", ReadOnly | Skip};
    Entry start{"Start Date:", MFCCD.StartDate, "@d6-"};
    Entry end{"End Date:", MFCCD.EndDate, "@d6-"};
    Entry rate{"Rate in Hour:", MFCCD.Rate, "@n19.2"};
    Text currency{currencyId, "@s3"};
};

// The row holds the account's id while the user works with its code. The two strings are what the
// screen shows, and take() turns the chosen account into the id.
class ActualAccountForm : public UpdateForm {
public:
    ActualAccountForm() : UpdateForm(MFCA, "Update Records...")
    {
        layout(Tabs{Tab{"General", Form{Text{"Cost ID:", MFCA.CostID, "@s10"}, code, description}}},
               Buttons{ok, cancel});
        code.setWidth(20);
        description.setWidth(36);
        code.where([] { return isClear(GLC7.Blocked); });
        code.onAccepted([this] { take(code.row()); });
        // An unknown code also goes through take(), so the id of the previous account does not
        // stay behind a cleared entry.
        code.onUnknown([this] { take({}); });
    }

private:
    void PRIMEFIELDS() override { MFCA.CostID = storedCostID(); }

    Result INIT() override
    {
        if (editing())
            setTitle(inserting() ? "Record will be Added" : "Record will be Changed");
        // Fills the screen from the id in the row. When no account has that id, both strings stay
        // empty.
        if (const std::optional<Record> account = findRow(GLC7, {MFCA.ActualCOAID()})) {
            actualCode = (*account)[GLC7.Code];
            actualDescription = (*account)[GLC7.LongDesc];
        }
        return ResultContinue;
    }

    // Without an account the id becomes 0 and the description empty.
    void take(const std::optional<Record>& account)
    {
        MFCA.ActualCOAID = account ? (*account)[GLC7.COAID] : 0;
        actualDescription = account ? (*account)[GLC7.LongDesc] : "";
    }

    std::string actualCode;
    std::string actualDescription;
    Reference code{"Actual Code:",   actualCode, GLC7.Code, [] { SelectCostAccount(AllAccounts); },
                   ClearWhenUnknown, Required};
    Text description{"Description:", actualDescription, "@s100"};
};

} // namespace

void FCostCodeDtl()
{
    // Rates have no right of their own: editing one counts as changing a cost code.
    RateForm().actsFor(asChangeOf({"TCostCode"})).RUN();
}

void fCostCodeAct()
{
    ActualAccountForm().actsFor(asChangeOf({"TCostCode"})).RUN();
}

} // namespace korva
