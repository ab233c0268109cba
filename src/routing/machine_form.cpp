// The form of a machine that does a share of an operation.
#include "platform/harbu.h"
#include "platform/schema/routing.h"
#include "routing/routing_rights.h"
#include "routing/windows.h"
#include "workcenter/windows.h"

namespace korva {

namespace {

constexpr double MinutesPerHour = 60;
constexpr int AllOfIt = 100; // percent

/// What the operation's other machines leave of it.
Decimal freeWeight()
{
    // The sum passes over the record being edited, known by its Sys3, so that its own stored share
    // does not count against it. If the other machines hold 30 and 45.5, then 24.5 is left. With
    // no other machines the whole 100 is free.
    return AllOfIt
           - from(MFR3).where(MFR3.Sys2 == MFR3.Sys2() && MFR3.Sys3 != MFR3.Sys3()).sum(MFR3.WeightF).rounded(4);
}

void deriveCycleTime()
{
    // The rate is per hour and the cycle time in minutes, so a rate of 240 gives 0.25. The test
    // for a blank rate keeps the division from meeting a zero. With a fixed lead time the cycle
    // time stays as entered.
    if (MFR3.FixedLT.isBlank() && !MFR3.ProdRate.isBlank())
        MFR3.CycleTime = MinutesPerHour / MFR3.ProdRate();
}

class OperationMachineForm : public UpdateForm {
public:
    OperationMachineForm() : UpdateForm(MFR3, "Update the MF_RoutingDtlMch File")
    {
        layout(Tabs{Tab{"General", Form{machine, rate, cycleTime, setupTime, waitTime, transfersLots, transferLot,
                                        yield, machines, men, fixedLeadTime, weight, toolkit}}},
               Buttons{ok, cancel});
        // The condition reads the work center when it is evaluated, not when the form is built,
        // because INIT fills it in only later.
        machine.where([this] { return MFM.WCID == CurrentOperationWCID; });
        // Picking a machine proposes the remaining weight on insert only; on a change it would
        // overwrite the share already agreed.
        machine.onAccepted([this] {
            if (inserting() && machine.row())
                MFR3.WeightF = freeWeight();
        });
        rate.onAccepted(deriveCycleTime);
        transferLot.disableWhen([this] { return !transfersLots.ticked(); });
        // Unticking also disables the quantity entry, so a figure left there could no longer be
        // cleared by hand.
        transfersLots.onAccepted([this] {
            if (!transfersLots.ticked())
                MFR3.TrfLotQty = 0;
        });
        weight.onAccepted([this] { return checkWeight(); });
    }

private:
    void PRIMEFIELDS() override
    {
        // Ties the new machine to the operation in the MFR2 buffer. INIT and freeWeight both
        // search by this key.
        MFR3.Sys2 = MFR2.Sys2;
        MFR3.Yield = AllOfIt;
        MFR3.QtyMch = 1;
        MFR3.QtyMan = 1;
    }

    Result INIT() override
    {
        // If the operation is not found, a blank record stands in, so the reads below need no
        // check of their own.
        const Record operation = findRow(MFR2, {MFR3.Sys2()}).value_or(Record(MFR2));
        CurrentOperationWCID = operation[MFR2.WCID];
        operationNumber = operation[MFR2.OperNo];
        disable({machine, machines}, inserting() && operation.value(MFR2.Tasktype) == TaskType::NonMachine);
        return ResultContinue;
    }

    Result checkWeight()
    {
        // Taking exactly what is left is allowed: with 60 given to others, 40 passes and 40.01 is
        // refused. Both sides are rounded to four places so that finer digits cannot decide.
        if (weight.value().decimal().rounded(4) <= freeWeight())
            return ResultContinue;
        message("Weight Factor in operation " + std::to_string(operationNumber) + " more than 100%", "Warning!",
                Icon::Stop);
        return weight.clearAndSelect();
    }

    Result TAKECOMPLETED() override
    {
        if (weight.blank()) {
            message("Weight Factor can not be 0", "Warning", Icon::Warning);
            return weight.select();
        }
        if (!fixedLeadTime.ticked() && rate.blank()) {
            message("Production Rate can not 0", "Warning", Icon::Warning);
            return rate.select();
        }
        // Accepting the rate is the only other trigger. If the rate was entered while the lead
        // time was fixed and the box was unticked afterwards, the cycle time is derived here.
        deriveCycleTime();
        return UpdateForm::TAKECOMPLETED();
    }

    std::string CurrentOperationWCID;
    int operationNumber = 0;

    Reference machine{
        "Machine ID:",   MFR3.McID, MFM.McID, MFM.Description, [this] { SelectMFMachine(CurrentOperationWCID); },
        ClearWhenUnknown};
    Entry rate{"Production Rate (hour):", MFR3.ProdRate, "@n18.4"};
    Entry cycleTime{"Cycle Time (minute):", MFR3.CycleTime, "@n18.7"};
    Entry setupTime{"Setup/Queue Time (minute):", MFR3.SetTime, "@n18.2"};
    Entry waitTime{"Wait/Move Time (in minute):", MFR3.WaitTime, "@n18.2"};
    CheckBox transfersLots{"Transfer Lot", MFR3.TrfLot};
    Entry transferLot{"Transfer Lot Qty:", MFR3.TrfLotQty, "@n18.2"};
    Entry yield{"Yield %:", MFR3.Yield, "@n10.2"};
    Entry machines{"Qty of Machine:", MFR3.QtyMch, "@n10.2"};
    Entry men{"Qty of Man/Labor:", MFR3.QtyMan, "@n10.2"};
    CheckBox fixedLeadTime{"Fixed Lead Time", MFR3.FixedLT};
    Entry weight{"Weight Factor :", MFR3.WeightF, "@n10.2"};
    Reference toolkit{"Toolkit ID:",    MFR3.ToolkitID,  MFTK.ToolKitID,
                      MFTK.Description, SelectMFToolkit, ClearWhenUnknown};
};

} // namespace

void FMFRoutingDtlMch()
{
    OperationMachineForm().actsFor({RoutingRights, "Insert|Insert3", "Change|Change3", "Delete|Delete3"}).RUN();
}

} // namespace korva
