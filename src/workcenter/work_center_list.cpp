/*
 * Lists the work centers, opens FWorkCenter to edit one, and leads from the current one to its
 * machines. The constructor ties the list to the routings and to the machine button; pressing that
 * button runs showMachines, which fetches the current row before it calls the next window.
 */
#include "platform/harbu.h"
#include "platform/schema/routing.h"
#include "workcenter/routing_use.h"
#include "workcenter/windows.h"

namespace korva {

namespace {

class WorkCenterList : public ListWindow {
public:
    WorkCenterList()
        : ListWindow({"TWorkCenter"}, {.title = "Work Center",
                                       .from = from(MFW),
                                       .columns = {{"Work Center ID", MFW.WCID, "@s10", Sortable},
                                                   ListColumn("Site ID", MFW.SiteID, "@s10").width(6),
                                                   {"Description", MFW.Description, "@s50", Sortable},
                                                   {"Calendar ID", MFW.CalID, "@s10", Sortable},
                                                   {"Day Capacity in Hour", MFW.CapDay, "@n-15.2", Sortable},
                                                   {"Week Capacity in Hour", MFW.CapWeek, "@n-15.2", Sortable},
                                                   {"Location WIP", MFW.LocationID, "@s10", Sortable},
                                                   {"Labor Rate", MFW.LbRateID, "@s10", Sortable},
                                                   {"Work Center Rate", MFW.WCRateID, "@s10", Sortable},
                                                   {"Transaction Type", MFW.TrType, "@s5", Sortable},
                                                   ListColumn("Entity ID", MFW.EntityID, "@s10").width(6)},
                                       .form = FWorkCenter})
    {
        layout(locator, list, buttonBar(machines));
        // Links MFW.WCID to MFR2.WCID, so that a work center stays as long as a routing names it.
        keepWhileInRouting(list, MFW.WCID, MFR2.WCID, "workcenter");
        // Without rows there is no current work center whose machines could be shown.
        machines.disableWhen([this] { return list.empty(); });
        machines.onAccepted([this] { showMachines(); });
    }

private:
    void showMachines()
    {
        // TMachineinWC is given no argument, so the work center has to be fetched first. If that
        // fails, the window is not opened.
        if (!list.fetchCurrent())
            return;
        call(TMachineinWC);
        RESET();
    }

    Button machines{"Machine"};
};

} // namespace

void TWorkCenter()
{
    WorkCenterList().RUN();
}

} // namespace korva
