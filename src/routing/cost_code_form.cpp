// The form of a cost code, with the lists of its rate versions and actual-cost accounts.
#include "frame/form_title.h"
#include "frame/ledger.h"
#include "platform/harbu.h"
#include "platform/routines/currency.h"
#include "platform/schema/costcode.h"
#include "platform/schema/finance.h"
#include "routing/windows.h"

namespace korva {

namespace {

// Reads the record being edited, not the stored one, so the answer follows the choice in the type
// list.
bool isActivity()
{
    return MFCC.Type_.as<CostCodeType>() == CostCodeType::Activity;
}

// An activity has neither rates nor actual-cost accounts. The tabs are hidden for it, and saving
// an existing code as an activity deletes both sets of rows. The id and type at opening are kept
// to recognise that change and to find the rows.
class CostCodeForm : public UpdateForm {
public:
    CostCodeForm() : UpdateForm(MFCC, "Update the MF_CostCode File")
    {
        layout(Tabs{Tab{"General", Form{id, description, type, account}}, ratesTab, accountsTab}, Buttons{ok, cancel});
        account.setWidth(20);
        account.where(isWipAccount);
        account.description.show(editing());
        rates.insertButton.setCaption("Add");
        accounts.insertButton.setCaption("Add");
        // Detail rows take their cost code from the stored record, so the tabs stay disabled until
        // the new code has been saved.
        disable({ratesTab, accountsTab}, inserting());
        // The condition is tested again as the type changes, so the tabs come back if the user
        // picks another type before saving.
        setWhen({ratesTab, accountsTab}, Hidden, [this] { return editing() && isActivity(); });
    }

private:
    void PRIMEFIELDS() override
    {
        MFCC.SiteID = GLO.CURRENTSITEID;
        MFCC.EntityID = GLO.CURRENTENTITYID;
    }

    Result INIT() override
    {
        nameRecordInTitle(*this, MFCC.Description());
        currency = homeCurrency();
        // These two must be taken before the user can edit, as they stand for the code as it was
        // stored.
        idAtOpening = MFCC.CostID();
        wasActivity = isActivity();
        // Filtering by the id at opening keeps the rows in view while a new id is typed but not
        // yet saved.
        rates.setFilter(MFCCD.CostID == idAtOpening);
        accounts.setFilter(MFCA.CostID == idAtOpening);
        return ResultContinue;
    }

    // Labor changed to Activity gives true. A new activity gives false, having no rows to lose,
    // and so does an activity that stays one.
    [[nodiscard]] bool becomesActivity() const { return changing() && isActivity() && !wasActivity; }

    Result TAKECOMPLETED() override
    {
        // This only informs; the rows themselves are deleted later, in saveRecord().
        if (becomesActivity())
            message("Changing type into Activity will delete actual cost accounts and rate", "Information",
                    Icon::Information);
        return UpdateForm::TAKECOMPLETED();
    }

    void saveRecord() override
    {
        if (becomesActivity()) {
            // The detail rows are found by the old id: when id and type change in one edit, from
            // A1 to A2, the rows still carry A1 at this point.
            deleteFrom(MFCA, MFCA.CostID == idAtOpening);
            deleteFrom(MFCCD, MFCCD.CostID == idAtOpening);
        }
        storeRecord();
    }

    // The rate list reads this through a lambda when it needs the value. The list is built before
    // INIT() sets the currency, so a copy taken then would be empty.
    std::string currency;
    std::string idAtOpening;
    bool wasActivity = false;

    Entry id{"Cost Code ID:", MFCC.CostID, "@s10", Required};
    Entry description{"Description:", MFCC.Description, "@s50", Required};
    DropList type{"Type:",
                  MFCC.Type_,
                  {{"Labor", CostCodeType::Labor},
                   {"Machine", CostCodeType::Machine},
                   {"Work Center", CostCodeType::WorkCenter},
                   {"Activity", CostCodeType::Activity}}};
    Reference account{"Cost Account:",
                      MFCC.CostAccount,
                      GLC7.Code,
                      GLC7.LongDesc,
                      [] { SelectCostAccount(WorkInProcessAccounts); },
                      RestoreWhenUnknown,
                      Required};

    KWBSQL1 rates{
        {.from = from(MFCCD),
         .columns = {{"Version No", MFCCD.VersionNo, "@n-14"},
                     {"Start Date", MFCCD.StartDate, "@d6-"},
                     {"End Date", MFCCD.EndDate, "@d6-"},
                     ListColumn{"Currency", [this](const Record&) { return currency; }, "@s3"}.under("Rate in Hour"),
                     ListColumn{"Rate", MFCCD.Rate, "@n10.2"}.under("Rate in Hour")},
         .form = FCostCodeDtl,
         .buttons = ButtonStyle::Detail,
         .lines = 5}};
    // The row holds just the account's id, so code and description come from the ledger through
    // the join.
    KWBSQL1 accounts{
        {.from = from(MFCA).join(GLC7, GLC7.COAID == MFCA.ActualCOAID),
         .columns = {ListColumn{"COA Code", GLC7.Code, "@s100"}.width(20), {"Description", GLC7.LongDesc, "@s100"}},
         .form = fCostCodeAct,
         .buttons = ButtonStyle::Detail,
         .lines = 5}};
    // The tabs must stay below the two lists, whose controls and buttons they take on
    // construction.
    Tab ratesTab{"Rate", rates, rates.buttons()};
    Tab accountsTab{"Actual Cost", accounts, accounts.buttons()};
};

} // namespace

void FCostCode()
{
    // Runs under the right of TCostCode itself, whereas the rate and account forms count as a
    // change of it.
    CostCodeForm().actsFor({{"TCostCode"}}).RUN();
}

} // namespace korva
