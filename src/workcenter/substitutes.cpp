// The machines that can stand in for a machine: their list, form and lookup.
#include "platform/harbu.h"
#include "platform/schema/workcenter.h"
#include "workcenter/machine_groups.h"
#include "workcenter/references.h"
#include "workcenter/windows.h"

namespace korva {

namespace {

// A machine cannot replace itself, and its substitute must come from the same work center. For M1
// in work center A, M2 in A qualifies, while M1 itself and M3 in B do not. The form's field and
// SelectMachine2 both use this condition, so a machine picked in the lookup is also accepted by
// the field.
Condition canStandInFor(const std::string& machine, const std::string& workCenter)
{
    return MFM.McID != machine && MFM.WCID == workCenter;
}

class SubstituteList : public ListWindow {
public:
    // The list is filtered by the machine alone; the work center is only handed on to the form.
    // The lambda copies both ids, since it runs later, whenever a row is added or opened.
    SubstituteList(const std::string& machine, const std::string& workCenter)
        : ListWindow({.title = "Machine Substitute",
                      .from = from(MFMS),
                      .where = MFMS.McID == machine,
                      .columns = {{"No", MFMS.No, "@n-14", Sortable},
                                  ListColumn("Substitute ID", MFMS.McSubID, "@s30", Sortable).width(14),
                                  {"Description", MFMS.Description, "@s50", Sortable},
                                  {"Equivalence (%)", MFMS.Equivalence, "@n-7", Sortable}},
                      .form = [machine, workCenter] { UpdateMF_MchSubstitute(machine, workCenter); }})
    {
        layout(locator, list, buttonBar());
    }

private:
    Result INIT() override
    {
        // When planning goes by machine groups, substitutes play no part in it, so the list can
        // still be read but not changed.
        disable(list.updateButtons(), plansByMachineGroups());
        return ResultContinue;
    }
};

class SubstituteForm : public UpdateForm {
public:
    // Both ids are kept as members because the field's condition and its lookup read them through
    // `this` long after the constructor has returned.
    SubstituteForm(std::string machineID, std::string workCenterID)
        : UpdateForm(MFMS, "Form MF_MchSubstitute"), machine(std::move(machineID)), workCenter(std::move(workCenterID))
    {
        layout(Tabs{Tab{"General", Form{number, substitute, equivalence}}}, Buttons{ok, cancel});
        setHistoryKey(CtrlH);
        ok.setCaption("&OK");
        ok.setTip("Accept data and close the window");
        cancel.setCaption("&Cancel");
        cancel.setTip("Cancel operation");
        // When the record is not open for editing, the stored id is shown without a search for its
        // machine.
        if (!editing())
            leaveUndescribed({&substitute});

        substitute.setWidth(14);
        // The field takes more characters than a machine's id has.
        substitute.beforeAccepted([] { MFMS.McSubID = MFMS.McSubID.value().storedAs(MFM.McID.type()); });
        substitute.where([this] { return canStandInFor(machine, workCenter); });
        substitute.onAccepted([this] { takeSubstitute(); });
    }

private:
    void PRIMEFIELDS() override
    {
        MFMS.McID = machine;
        // A provisional number, one above the highest for this machine: after 1, 2 and 5 the form
        // shows 6. Nothing is reserved yet, so saveRecord checks it again.
        MFMS.No = from(MFMS).where(MFMS.McID == machine).max(MFMS.No) + 1;
        MFMS.Equivalence = 100;
    }

    // Copies the description into the substitute's own row, where the list reads it without
    // joining MFM. If the field has no row, what was stored before stays.
    void takeSubstitute()
    {
        if (const std::optional<Record>& row = substitute.row()) {
            MFMS.Description = (*row)[MFM.Description];
            MFMS.WCID = workCenter;
        }
    }

    void saveRecord() override
    {
        if (inserting()) {
            // Drawn first, because from then on nobody else can take the number that the form shows.
            const int next = nextNumber(MFMS.No, MFMS.McID == machine);
            // The number shown is kept if it is still free. If the form shows 6 and another user
            // has stored a 6 for this machine in the meantime, that row is found and the drawn
            // number is stored instead.
            if (findRow(MFMS, {machine, MFMS.No()}))
                MFMS.No = next;
        }
        storeRecord();
    }

    std::string machine;
    std::string workCenter;

    Entry number{"No:", MFMS.No, "@n-14", Disabled};
    // An id that does not meet the condition is cleared, and because the field is required, the
    // record cannot then be accepted without a valid substitute.
    Reference substitute{
        "Substitute ID:", MFMS.McSubID, MFM.McID, MFM.Description, [this] { SelectMachine2(machine, workCenter); },
        ClearWhenUnknown, Required};
    Entry equivalence{"Equivalence (%):", MFMS.Equivalence, "@n-7", Required};
};

} // namespace

// `machine` is the one to be replaced. `workCenter` does not narrow the list; it limits which
// machines can be added to it.
void TMachineSub(const std::string& machine, const std::string& workCenter)
{
    SubstituteList(machine, workCenter).RUN();
}

void UpdateMF_MchSubstitute(const std::string& machine, const std::string& workCenter)
{
    SubstituteForm(machine, workCenter).RUN();
}

void SelectMachine2(const std::string& machine, const std::string& workCenter)
{
    runLookup({
        .title = "Select Machine",
        .from = from(MFM),
        .where = canStandInFor(machine, workCenter),
        .columns = {{"Machine ID", MFM.McID, "@s10", Sortable},
                    {"Description", MFM.Description, "@s50", Sortable},
                    {"Day Capacity", MFM.CapDay, "@n-10.2", Sortable},
                    {"Week Capacity", MFM.CapWeek, "@n-10.2", Sortable}},
    });
}

} // namespace korva
