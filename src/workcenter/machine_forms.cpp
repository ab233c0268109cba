// The two forms of a machine: the simple one, which can rename and move it, and the one within its work center, which
// can block it.
#include "frame/windows.h"
#include "platform/harbu.h"
#include "platform/routines/exception_log.h"
#include "platform/schema/workcenter.h"
#include "workcenter/machine_groups.h"
#include "workcenter/windows.h"

namespace korva {

namespace {

// Overwrites both capacities in the machine's record buffer without asking, so the callers decide
// when the work center's values may replace typed ones.
void takeCapacitiesOf(const Record& workCenter)
{
    MFM.CapDay = workCenter[MFW.CapDay];
    MFM.CapWeek = workCenter[MFW.CapWeek];
}

// Any value that is not blank counts as blocked.
bool isBlocked()
{
    return !MFM.Blocked_.isBlank();
}

// Takes the state and both ids from the record buffer, so MFM must still hold the machine being
// saved.
void logBlockedState()
{
    const std::string text = "User: " + GLO.CURRENTLOGIN() + (isBlocked() ? " blocked" : " Unblock")
                             + ", Machine ID: " + MFM.McID() + ", Work Center ID: " + MFM.WCID();
    DBA::VQInsert_VQExceptionLog(0, text, "MF", "Master", "Work Center & Machine");
}

// Holds the fields that both forms share. It makes no layout: each derived form places these
// fields among its own work center and rate fields.
class MachineForm : public UpdateForm {
protected:
    MachineForm() : UpdateForm(MFM, "Update Machine") {}

    Entry id{"Machine ID:", MFM.McID, "@s10", Required};
    Entry description{"Description:", MFM.Description, "@s50"};
    Entry dayCapacity{"Day Capacity in Hour:", MFM.CapDay, "@n-15.2"};
    Entry weekCapacity{"Week Capacity in Hour:", MFM.CapWeek, "@n-15.2"};
    TextBox remarks{"Remarks", MFM.Remarks};
};

class SimpleMachineForm : public MachineForm {
public:
    SimpleMachineForm()
    {
        layout(Tabs{Tab{"General",
                        Form{id, description, workCenter, dayCapacity, weekCapacity, setupRate, machineRate, remarks}}},
               Buttons{ok, cancel});
        withoutHistory({setupRate, machineRate});
        workCenter.onAccepted([this] { return takeWorkCenter(); });
        // OK insists on a known work center too, but leaves typed capacities alone.
        workCenter.onAcceptAll([this] { return isUnknown() ? chooseWorkCenter() : ResultContinue; });
    }

private:
    static Query machineRates() { return from(MFCC).where(MFCC.Type_ == CostCodeType::Machine); }

    // An empty field has no row either, so blank is tested apart. Without that test, a machine
    // with no work center would be sent to the lookup.
    [[nodiscard]] bool isUnknown() { return !workCenter.blank() && !workCenter.row(); }

    Result takeWorkCenter()
    {
        if (const std::optional<Record>& row = workCenter.row())
            takeCapacitiesOf(*row);
        // The lookup may already have run from the field itself. If it was cancelled, opening it
        // again here would bring back the window that the user has just closed.
        const bool lookupWasCancelled = event().posted;
        return isUnknown() && !lookupWasCancelled ? chooseWorkCenter() : ResultContinue;
    }

    Result chooseWorkCenter()
    {
        // The lookup starts from the id that was typed. Cancelling it yields no value, and the
        // user is put back on the field with that id unchanged.
        const std::optional<Value> chosen = lookUp(SelectMFWorkCenter, MFW.WCID, MFM.WCID());
        if (!chosen)
            return workCenter.select();
        MFM.WCID = *chosen;
        // Only the id comes back as the result of the lookup, so the capacities are read from the
        // row that it left in the buffer of MFW. Nothing may load another work center in between.
        takeCapacitiesOf(MFW.buffer().current);
        return ResultContinue;
    }

    // KeepWhenUnknown matters to isUnknown: if an unmatched id were cleared, the field would look
    // merely empty and pass the check on OK.
    Reference workCenter{"Work Center ID:", MFM.WCID, MFW.WCID, MFW.Description, SelectMFWorkCenter, KeepWhenUnknown};
    FILEDROPCLASS setupRate{"Setup/Queue Rate Code:", MFM.SetupRateID, machineRates, MFCC.Description, MFCC.CostID};
    FILEDROPCLASS machineRate{"Machine Rate Code:", MFM.McRateID, machineRates, MFCC.Description, MFCC.CostID};
};

/// A machine's rate code, with its description on a line of its own.
class RateLines : public Form {
public:
    // The event handler keeps `this`, so the object must stay where it is for as long as the
    // window lives. As a member of its form it does.
    RateLines(Window& window, const std::string& name, const Column& field)
        : code(name + " Code:", field, MFCC1.CostID, SelectMFCostCode, ClearWhenUnknown),
          description(name + " Description:", text, "@s50")
    {
        add(code, description);
        code.where([] { return MFCC1.Type_ == CostCodeType::Machine; });
        // Worked out anew after each event, so the description follows the code however it was
        // changed, and empties when the code has no row.
        window.afterEveryEvent([this] { text = code.row() ? (*code.row())[MFCC1.Description] : ""; });
    }

private:
    std::string text;
    Reference code;
    Text description;
};

class WorkCenterMachineForm : public MachineForm {
public:
    WorkCenterMachineForm()
    {
        layout(Tabs{Tab{"General", Form{Row{workCenter, workCenterDescription}, Row{id, blocked}, description,
                                        dayCapacity, weekCapacity, setupRate, machineRate, grouping, remarks}}},
               Buttons{ok, cancel});
        workCenterDescription.setTip("Work Center ID Description");
        guard({"FMachine1", "Access|Block Machine"});
        // The name must be the same as the one after "Access|" in the guard call above.
        govern("Block Machine", {blocked});
        // The id can be typed only for a new machine; this form never renames an existing one.
        id.disable(!inserting());
    }

private:
    // A new machine joins the work center in the record buffer, so MFW must hold the right one
    // before the form opens.
    void PRIMEFIELDS() override { MFM.WCID = MFW.WCID; }

    Result INIT() override
    {
        // Finds the work center by the machine's own id. Capacities are copied for a new machine
        // only; doing so for an existing one would replace its own figures whenever the form is
        // opened.
        if (const std::optional<Record> own = findRow(MFW, {MFM.WCID()})) {
            workCenterName = (*own)[MFW.Description];
            if (inserting())
                takeCapacitiesOf(*own);
        }
        grouping.show(plansByMachineGroups());
        // Kept for recordSaving, which compares against it to log a change of state and nothing
        // else.
        blockedAtOpening = isBlocked();
        return ResultContinue;
    }

    void saveRecord() override
    {
        // Capacity planning must not count on a blocked machine.
        if (isBlocked())
            MFM.MchGroupID.clear();
        storeRecord();
    }

    void recordSaving() override
    {
        // A new machine saved with the box ticked is logged too, because its state at opening was
        // not blocked. Saving a blocked machine that stays blocked writes no entry.
        if (isBlocked() != blockedAtOpening)
            logBlockedState();
    }

    std::string workCenterName;
    bool blockedAtOpening = false;

    Entry workCenter{"Work Center ID:", MFM.WCID, "@s10", Disabled};
    Text workCenterDescription{workCenterName, "@s50"};
    CheckBox blocked{"Blocked", MFM.Blocked_};
    RateLines setupRate{*this, "Setup/Queue Rate", MFM.SetupRateID};
    RateLines machineRate{*this, "Machine Rate", MFM.McRateID};
    Entry group{"Machine Group ID:", MFM.MchGroupID, "@s10"};
    Row grouping{group, Label{"(used in capacity planning only)"}};
};

} // namespace

void FMachine()
{
    SimpleMachineForm().actsFor({{"TCABanks"}}).RUN();
}

void FMachine1()
{
    WorkCenterMachineForm().actsFor({{"TCABanks"}}).RUN();
}

} // namespace korva
