// The list of cost codes, and the trail of one of them.
#include "platform/harbu.h"
#include "platform/schema/costcode.h"
#include "routing/windows.h"

namespace korva {

namespace {

class CostCodeList : public ListWindow {
public:
    CostCodeList()
        : ListWindow({"TCostCode"},
                     {.title = "Cost Code",
                      .from = from(MFCC),
                      .columns = {{"Cost ID", MFCC.CostID, "@s10", Sortable},
                                  {"Description", MFCC.Description, "@s50", Sortable},
                                  {"Type", MFCC.Type_, "@n-7", Sortable},
                                  ListColumn{"Cost Account", MFCC.CostAccount, "@s100", Sortable}.width(20)},
                      .form = FCostCode})
    {
        layout(locator, list, buttonBar(copyRates, trail));
        // The id is read when the window is called, not when the button is set up, so it belongs
        // to the row chosen at that time.
        copyRates.onAccepted([this] { show([] { PreCopyRateVesion(MFCC.CostID()); }); });
        trail.onAccepted([this] { show(TCostCodeTrail); });
    }

private:
    // Shared by the extra buttons: the list is reset once the window has closed, so it does not go
    // on showing rows read before.
    void show(const Procedure& window)
    {
        call(window);
        RESET();
    }

    // Not offered as long as its window copies nothing.
    Button copyRates{"&Copy Rate Version", Icon::Copy, Hidden | Disabled};
    Button trail{"&Trail", Icon::History};
};

} // namespace

void TCostCode()
{
    CostCodeList().RUN();
}

// Takes the cost code from the current MFCC record, so that must be the row whose trail is wanted.
// No form is given, so entries can be read but not opened for editing.
void TCostCodeTrail()
{
    runList({
        .title = "Cost Code Trail",
        .from = from(MFCT),
        .where = MFCT.CostID == MFCC.CostID(),
        .columns = {{"Cost ID", MFCT.CostID, "@s10", Sortable},
                    {"Description", MFCT.Description, "@s50", Sortable},
                    {"User ID", MFCT.UserID, "@s15", Sortable},
                    {"Date", MFCT.DateTime_DATE, "@d6-", Sortable},
                    {"Time", MFCT.DateTime_TIME, "@t1", Sortable},
                    {"Action", MFCT.Action, "@n3", Sortable}},
    });
}

} // namespace korva
