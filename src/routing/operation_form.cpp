// The form of one revision of a routing's operation.
#include "frame/windows.h"
#include "platform/harbu.h"
#include "platform/routines/routings.h"
#include "platform/schema/finance.h"
#include "platform/schema/items.h"
#include "platform/schema/partners.h"
#include "platform/schema/routing.h"
#include "routing/revision_dialogs.h"
#include "routing/routing_rights.h"
#include "routing/windows.h"

namespace korva {

namespace {

bool isSubcontracted()
{
    return MFR2.Tasktype.as<TaskType>() == TaskType::Subcontract;
}

// Puts the subcontract fields back to neutral values. The factor becomes 1 and not 0, so that it
// leaves a rate multiplied by it unchanged.
void dropSubcontract()
{
    MFR2.SubConSuppID.clear();
    MFR2.SubConItemID.clear();
    MFR2.SubConCurrID.clear();
    MFR2.SubConResultType = SubcontractResult::FixedAmount;
    MFR2.SubConRate = 0;
    MFR2.RateFactor = 1;
}

class OperationForm : public UpdateForm {
public:
    OperationForm() : UpdateForm(MFR2, "Update the MF_RoutingDtl File")
    {
        layout(Tabs{Tab{"General", Form{number, description, revision, effective, expired, task, workCenter}},
                    subcontract},
               Buttons{ok, cancel});
        // The tab is open only for subcontracted operations. Since its entries are out of reach
        // for other task types, changing the task has to clear them, or the old supplier and rate
        // would be stored with the operation.
        subcontract.disableWhen([] { return !isSubcontracted(); });
        service.where([] { return INI26.ItemType == ItemType::Service && isClear(INI26.Blocked); });
        task.onAccepted([] {
            if (!isSubcontracted())
                dropSubcontract();
        });
    }

private:
    void PRIMEFIELDS() override
    {
        // Attaches the new operation to the routing in the MFR1 buffer, which the list has to have
        // loaded.
        MFR2.Sys = MFR1.sys;
        MFR2.Tasktype = TaskType::Machine;
    }

    Result TAKECOMPLETED() override
    {
        // saveRecord below reports a conflict by throwing, which abandons the save before anything
        // is stored. Here it becomes a message, and the form stays open on the entry at fault if
        // the user chooses Ok.
        try {
            return UpdateForm::TAKECOMPLETED();
        } catch (const RevisionConflict& conflict) {
            return refuseRevision(*this, conflict.text, entryOf(conflict.culprit));
        }
    }

    /// Checks under the routing's lock, so that two users cannot each add the next revision.
    void saveRecord() override
    {
        // Comes before the revisions are read; a list read earlier could be out of date by the
        // time the lock is held.
        DBA::lockRouting(MFR2.Sys());
        const Revision own{MFR2.Rev(), {MFR2.Date_Effective(), MFR2.Date_Expired()}};
        // The record's own Sys2 is left out, so that a changed revision is not found to overlap
        // with its own stored days.
        const Revisions others = revisionsOf(MFR2.Sys(), MFR2.OperNo(), MFR2.Sys2());
        // A new revision must follow all others in number and days. A changed one may lie between
        // two others and is checked against both neighbours. With revisions 1, 2 and 3, a change
        // to 2 has to start after the days claimed by 1 and end before 3 begins.
        if (const auto conflict = inserting() ? conflictOfNew(own, others) : conflictOfChanged(own, others))
            throw *conflict;
        storeRecord();
        // Has to follow storeRecord, since it works from the row as stored. It runs under the same
        // lock, so the previous revision cannot change between the check and this step.
        DBA::closePreviousRevision(*stored());
    }

    [[nodiscard]] Entry& entryOf(RevisionConflict::Culprit culprit)
    {
        // Any culprit other than the number and the effective date leads to the expiry date; a
        // culprit added later needs its own case here.
        return culprit == RevisionConflict::Number      ? revision
               : culprit == RevisionConflict::Effective ? effective
                                                        : expired;
    }

    Entry number{"Operation No:", MFR2.OperNo, "@n-14"};
    Entry description{"Description:", MFR2.Description, "@s50"};
    Entry revision{"Revision Number:", MFR2.Rev, "@n-14"};
    Entry effective{"Date Effective:", MFR2.Date_Effective, "@d6-"};
    Entry expired{"Date Expired:", MFR2.Date_Expired, "@d6-"};
    DropList task{"Task type:",
                  MFR2.Tasktype,
                  {{"Machine", TaskType::Machine},
                   {"Non-machine", TaskType::NonMachine},
                   {"Absence+Repair", TaskType::AbsenceAndRepair},
                   {"Subcontract", TaskType::Subcontract}}};
    // The lookup and the check of a typed id both go by MFW, and an unknown work center is
    // cleared.
    Reference workCenter{"Work Center ID:", MFR2.WCID, MFW.WCID, MFW.Description, SelectMFWorkCenter, ClearWhenUnknown};

    Reference supplier{"Supplier ID:", MFR2.SubConSuppID, APS4.SuppID,
                       APS4.SuppName,  SelectSupplier_MF, ClearWhenUnknown};
    Reference service{"Item ID:",        MFR2.SubConItemID,     INI26.ItemID,
                      INI26.Description, SelectMFINItemService, ClearWhenUnknown};
    DropList resultType{
        "Result Type:",
        MFR2.SubConResultType,
        {{"Fixed Amount", SubcontractResult::FixedAmount}, {"Qty Product", SubcontractResult::QtyProduct}}};
    Reference currency{"Currency ID:",  MFR2.SubConCurrID, VQC.CurrencyID,
                       VQC.Description, SelectMFCurrency,  ClearWhenUnknown};
    Entry rate{"Rate:", MFR2.SubConRate, "@n-20.4"};
    Entry rateFactor{"Rate Factor:", MFR2.RateFactor, "@n-14"};
    // Built from the entries above, so it must stay declared after them: members are initialised
    // in the order of their declaration.
    Tab subcontract{"Sub Contractor", Form{supplier, service, resultType, currency, rate, rateFactor}};
};

} // namespace

void FMFRoutingDtl()
{
    OperationForm().actsFor({RoutingRights, "Insert|Insert2", "Change|Change2", "Delete|Delete2"}).RUN();
}

} // namespace korva
