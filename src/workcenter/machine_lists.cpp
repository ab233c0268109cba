// The list of all machines, and that of the machines of one work center.
#include "platform/harbu.h"
#include "platform/schema/routing.h"
#include "workcenter/routing_use.h"
#include "workcenter/windows.h"

namespace korva {

namespace {

// The filter takes the work center's id once, while the window is being built, so MFW must hold
// the wanted record before that. The heading fields and FMachine1 read the same buffer, which
// keeps list, heading and new machines on one work center.
class WorkCenterMachineList : public ListWindow {
public:
    WorkCenterMachineList()
        : ListWindow({"TCABanks"}, {.title = "Machine",
                                    .from = from(MFM),
                                    .where = MFM.WCID == MFW.WCID(),
                                    .columns = {{"Machine ID", MFM.McID, "@s10"},
                                                {"Description", MFM.Description, "@s50"},
                                                {"Day Capacity in hour", MFM.CapDay, "@n-15.2"},
                                                {"Week Capacity in hour", MFM.CapWeek, "@n-15.2"},
                                                {"Setup Rate", MFM.SetupRateID, "@s10"},
                                                {"Machine Rate", MFM.McRateID, "@s10"}},
                                    .sortBy = {{"Machine ID", MFM.McID},
                                               {"Description", MFM.Description},
                                               {"Day Capacity in Hour", MFM.CapDay},
                                               {"Week Capacity in Hour", MFM.CapWeek},
                                               {"Setup Rate", MFM.SetupRateID},
                                               {"Machine Rate", MFM.McRateID}},
                                    .form = FMachine1})
    {
        layout(locator, Row{workCenter, workCenterName}, list, buttonBar(substitutes));
        workCenterName.setTip("Work Center ID Description");
        // MFR3 is the table searched for the machine's id; one row there is enough to stop the
        // delete.
        keepWhileInRouting(list, MFM.McID, MFR3.McID, "machine");
        // Given as a condition and not as a fixed state, because the list can become empty or gain
        // its first machine while the window is open.
        substitutes.disableWhen([this] { return list.empty(); });
        substitutes.onAccepted([this] { showSubstitutes(); });
    }

private:
    void showSubstitutes()
    {
        // Loads the highlighted machine into MFM, from which the call below takes both ids.
        // Without it the ids could belong to a row read earlier. If no row can be fetched, no
        // window opens.
        if (!list.fetchCurrent())
            return;
        call([] { TMachineSub(MFM.McID(), MFM.WCID()); });
        // The lookup behind the substitutes' form browses MFM as well, so this window is refreshed
        // once the user comes back.
        RESET();
    }

    Text workCenter{"Work Center ID:", MFW.WCID, "@s10"};
    Text workCenterName{MFW.Description, "@s50"};
    Button substitutes{"Substitutes"};
};

} // namespace

// Call it with the work center in the record buffer of MFW; it has no parameter to name one.
void TMachineinWC()
{
    WorkCenterMachineList().RUN();
}

void TMachine()
{
    // There is no `where`, so machines of all work centers appear together, which is why the work
    // center is a column and a sort order here. The form is FMachine, the one in which a machine
    // can be given another work center.
    runList({"TCABanks"}, {.title = "Machine",
                           .from = from(MFM),
                           .columns = {{"Machine ID", MFM.McID, "@s10"},
                                       {"Description", MFM.Description, "@s50"},
                                       {"Work Center ID", MFM.WCID, "@s10"},
                                       {"Day Capacity in hour", MFM.CapDay, "@n-15.2"},
                                       {"Week Capacity in hour", MFM.CapWeek, "@n-15.2"},
                                       {"Setup/Queue Rate Code", MFM.SetupRateID, "@s10"},
                                       {"Machine Rate Code", MFM.McRateID, "@s10"}},
                           .sortBy = {{"Machine ID", MFM.McID},
                                      {"Description", MFM.Description},
                                      {"Work Center ID", MFM.WCID},
                                      {"Day Capacity in Hour", MFM.CapDay},
                                      {"Week Capacity in Hour", MFM.CapWeek},
                                      {"Setup/Queue Rate Code", MFM.SetupRateID},
                                      {"Machine Rate Code", MFM.McRateID}},
                           .form = FMachine});
}

} // namespace korva
