// The routings, the operations of the current one, and the machines of its current operation.
#include "platform/harbu.h"
#include "platform/schema/routing.h"
#include "routing/routing_rights.h"
#include "routing/windows.h"

namespace korva {

namespace {

constexpr const char* DetailTip = "KWB SQL Browse in action...";

// Shows three lists, each depending on the one above. Moving in the routings changes the
// operations, and moving in those changes the machines. The forms and copy dialogs work on the
// record buffers, so the current row has to be loaded before one of them opens.
class RoutingList : public ListWindow {
public:
    RoutingList()
        : ListWindow(RoutingRights, {.title = "Routing",
                                     .from = from(MFR1),
                                     .columns = {ListColumn{"Rou. ID", MFR1.RouID, "@n-14"}.width(7),
                                                 {"Item ID", MFR1.ItemID, "@s30"},
                                                 {"Description", MFR1.Description, "@s50"},
                                                 {"Qty Routing", MFR1.QtyRou, "@n-20.4"},
                                                 ListColumn{"Up to Qty", MFR1.UptoQty, "@n-20.4"}.width(18),
                                                 {"MF Location ID", MFR1.MfLocationID, "@s10"}},
                                     .form = FMFRoutingHdr,
                                     .buttons = ButtonStyle::Icons,
                                     .lines = 6})
    {
        layout(locator, list, list.buttons(copyRouting), operations, operations.buttons(copyOperation), machines,
               lastButtons());
        // The operations shown are those whose Sys equals the current routing's sys.
        operations.follow(list, {MFR2.Sys}, {MFR1.sys});
        // The machines hang on the operation's Sys2 and not on the routing, so each revision of an
        // operation has machines of its own.
        machines.follow(operations, {MFR3.Sys2}, {MFR2.Sys2});
        // The digit is the ending of the rights for that level: Insert2, Change2 and Delete2 for
        // operations, and those with 3 for machines.
        addDetail(operations, "2");
        addDetail(machines, "3");
        addCopy(copyRouting, "CopyRouting", list, preCopyMFRouting);
        addCopy(copyOperation, "CopyRoutingDtl", operations, preCopyMFRoutingDtl);
    }

private:
    [[nodiscard]] Buttons lastButtons()
    {
        // The buttons for selecting and leaving share the row of the machines' buttons at the
        // bottom of the window.
        Buttons bar = machines.buttons();
        bar.add(selectButton, exitButton);
        return bar;
    }

    /// Its buttons need the routing's right as well as their own, whose name ends in `level`.
    void addDetail(KWBSQL1& detail, const std::string& level)
    {
        locator.share(detail);
        // Each button is governed twice. For the operations the first round asks for Insert,
        // Change and Delete, the second for Insert2, Change2 and Delete2.
        for (const std::string& suffix : {std::string(), level}) {
            govern("Insert" + suffix, {detail.insertButton});
            govern("Change" + suffix, {detail.changeButton});
            govern("Delete" + suffix, {detail.deleteButton});
        }
    }

    void addCopy(Button& button, std::string_view right, KWBSQL1& source, const Procedure& utility)
    {
        govern(right, {button});
        // A copy needs a row to start from, so the button is off while its list is empty.
        button.disableWhen([&source] { return source.empty(); });
        // The list is a member of the window and can be held by reference. The procedure is
        // captured as a copy, because the handler runs long after this call has returned.
        button.onAccepted([this, &source, utility] {
            // Loads the row into the buffer from which the copy dialog takes its source. If that
            // fails, the dialog is not opened, as it would work on whatever the buffer held
            // before.
            if (!source.fetchCurrent())
                return;
            call(utility);
            // Reads the list again so that the copied rows appear; it is done even if the dialog
            // was cancelled.
            source.RESET();
        });
    }

    // Each revision is a row of its own, so an operation number can appear several times, told
    // apart by Rev and the dates.
    KWBSQL1 operations{{.from = from(MFR2),
                        .columns = {{"Operation No", MFR2.OperNo, "@n-14"},
                                    {"Description", MFR2.Description, "@s50"},
                                    ListColumn{"Rev", MFR2.Rev, "@n-14"}.width(5),
                                    ListColumn{"Effective", MFR2.Date_Effective, "@d6-"}.under("Date"),
                                    ListColumn{"Expired", MFR2.Date_Expired, "@d6-"}.under("Date"),
                                    {"Tasktype", MFR2.Tasktype, "@n-7"},
                                    {"Work Center ID", MFR2.WCID, "@s10"}},
                        .form = FMFRoutingDtl,
                        .buttons = ButtonStyle::Detail,
                        .lines = 5,
                        .tip = DetailTip}};
    KWBSQL1 machines{{.from = from(MFR3),
                      .columns = {{"Machine ID", MFR3.McID, "@s10"},
                                  {"Prod. Rate", MFR3.ProdRate, "@n-18.4"},
                                  {"CycleTime", MFR3.CycleTime, "@n-18.8"},
                                  {"Set Time", MFR3.SetTime, "@n-12.2"},
                                  {"Wait Time", MFR3.WaitTime, "@n-12.2"},
                                  {"Toolkit ID", MFR3.ToolkitID, "@s30"}},
                      .form = FMFRoutingDtlMch,
                      .buttons = ButtonStyle::Detail,
                      .lines = 3,
                      .tip = DetailTip}};
    // The constructor's body already uses these two buttons, which works because all members are
    // built before it runs.
    Button copyRouting{"Copy Routing", Icon::Copy};
    Button copyOperation{"Copy Routing Detail", Icon::Copy};
};

} // namespace

void TMFRoutingHdr()
{
    RoutingList().RUN();
}

} // namespace korva
