// The planning scenarios and the blocks of periods that they are divided into: list, forms and lookup.
#include "calendar/windows.h"
#include "frame/master_detail_list.h"
#include "platform/harbu.h"
#include "platform/schema/calendar.h"

namespace korva {

namespace {

// The upper list of the window, one row per scenario. Start and end date share the heading "Info".
Browse scenarios()
{
    return {.title = "Scenario",
            .from = from(MFS1),
            .columns = {{"Closed", MFS1.Status, Icon::Void},
                        {"Scenario ID", MFS1.SceID, "@s10"},
                        {"Description", MFS1.Description, "@s50"},
                        ListColumn("Start Date", MFS1.Start_, "@d6-").under("Info"),
                        ListColumn("End Date", MFS1.End_, "@d6-").under("Info")},
            .form = FScenario,
            .buttons = ButtonStyle::Icons,
            .lines = 7};
}

// The lower list, the blocks of one scenario. It sets no filter of its own; ScenarioList names the
// column that ties the blocks to their scenario.
Browse planPeriods()
{
    return {.from = from(MFS2),
            .columns = {ListColumn("Sequence", MFS2.Seq, "@n-14").width(22),
                        ListColumn("Period Length", MFS2.LDays, "@n-14").width(22),
                        {"Number of Period", MFS2.PerNo, "@n-14"}},
            .form = FScenarioPlanPeriod,
            .buttons = ButtonStyle::Detail,
            .lines = 6,
            .tip = "KWB SQL Browse in action..."};
}

// Joins the two lists into one window: MFS2.SceID is the column by which the blocks follow the
// scenario.
class ScenarioList : public MasterDetailList {
public:
    ScenarioList() : MasterDetailList("TScenario", scenarios(), planPeriods(), MFS2.SceID)
    {
        layout(locator, list, list.buttons(), lines, lineButtons());
        // One locator serves both lists, so the blocks need none of their own in the layout.
        locator.share(lines);
    }
};

// Edits the header of a scenario. Its blocks are not shown here but are kept from the list window,
// through PlanPeriodForm.
class ScenarioForm : public UpdateForm {
public:
    ScenarioForm() : UpdateForm(MFS1, "Update Scenario")
    {
        layout(Tabs{Tab{"General", Form{site, id, description, start, end, closed}}}, Buttons{ok, cancel});
    }

private:
    // A scenario takes the site the user is working in; the form shows it as text, so it cannot be
    // typed over.
    void PRIMEFIELDS() override { MFS1.SiteID = GLO.CURRENTSITEID; }

    Text site{"Site ID:", MFS1.SiteID, "@s10"};
    Entry id{"Scenario ID:", MFS1.SceID, "@s10", Required};
    Entry description{"Description:", MFS1.Description, "@s50", Required};
    Entry start{"Start Date:", MFS1.Start_, "@d6-", Required};
    // Unlike the start, the end date is not required, so a scenario may be stored without one.
    Entry end{"End Date:", MFS1.End_, "@d6-"};
    CheckBox closed{"Close ", MFS1.Status};
};

// Edits one block: a sequence, the length of a period and the number of such periods.
class PlanPeriodForm : public UpdateForm {
public:
    PlanPeriodForm() : UpdateForm(MFS2, "Update the MF_ScenarioPlanPeriod File")
    {
        layout(Tabs{Tab{"General", Form{scenario, sequence, length, count}}}, Buttons{ok, cancel});
    }

private:
    // The scenario is read from the buffer of MFS1, which therefore has to hold the right row
    // before the form opens. The field itself is disabled, so a block cannot be moved to another
    // scenario here.
    void PRIMEFIELDS() override { MFS2.SceID = MFS1.SceID; }

    Entry scenario{"Scenario ID:", MFS2.SceID, "@s10", Disabled};
    Entry sequence{"Sequence:", MFS2.Seq, "@n-14"};
    Entry length{"Period Length:", MFS2.LDays, "@n-14"};
    Entry count{"Number of Period:", MFS2.PerNo, "@n-14"};
};

} // namespace

void TScenario()
{
    ScenarioList().RUN();
}

void FScenario()
{
    ScenarioForm().actsFor(recordsOf("TScenario")).RUN();
}

// Asks for the rights on lines of TScenario, where FScenario asks for those on its records.
void FScenarioPlanPeriod()
{
    PlanPeriodForm().actsFor(linesOf("TScenario")).RUN();
}

// Sets no condition on the rows, so closed scenarios are offered as well; the Status column is
// what tells them apart.
void Select_ScenarioID()
{
    runLookup({"TCABanks"},
              {.title = "Select Scenario",
               .from = from(MFS1),
               .columns = {{"Scenario ID", MFS1.SceID, "@s10", Sortable},
                           {"Description", MFS1.Description, "@s50", Sortable},
                           ListColumn("Start Date", MFS1.Start_, "@d6-", Sortable).under("Info"),
                           ListColumn("End Date", MFS1.End_, "@d6-", Sortable).under("Info"),
                           ListColumn("Status", MFS1.Status, "@n-7", Sortable).aligned(Alignment::Center)}});
}

} // namespace korva
