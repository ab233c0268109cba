// The form of one production transaction type. Its transaction code decides which fields it has.
#include "frame/windows.h"
#include "platform/harbu.h"
#include "platform/harbu/approval_set_lookup.h"
#include "platform/routines/numbering.h"
#include "platform/schema/approval.h"
#include "platform/schema/finance.h"
#include "platform/schema/inventory.h"
#include "platform/schema/workcenter.h"

#include <algorithm>

namespace korva {

namespace {

bool isKind(Transcode kind)
{
    return MFTT.Transcode.as<Transcode>() == kind;
}

bool isManual()
{
    return MFTT.Numbering.as<Numbering>() == Numbering::Manual;
}

void showOnlyFor(const Controls& controls, const std::vector<Transcode>& kinds)
{
    setWhen(controls, Hidden, [kinds] { return std::ranges::none_of(kinds, isKind); });
}

void hideFor(Control& control, const std::vector<Transcode>& kinds)
{
    control.hideWhen([kinds] { return std::ranges::any_of(kinds, isKind); });
}

// A machine usage makes its own documents, so only types that number themselves will do.

Query hoursTypes()
{
    return from(vMF).where(vMF.Transcode == Transcode::HoursAccounting && vMF.Numbering > Numbering::Manual);
}

Query inventoryTypes(InventoryTranscode kind)
{
    return from(VQT).where(VQT.TransCode == kind && VQT.Numbering != "1");
}

Condition isUsableTransferType()
{
    return VQT.TransCode == InventoryTranscode::LocationTransfer && isClear(VQT.RO_);
}

Condition takesPassedGoods()
{
    return isClear(INL.QA_) && isClear(INL.Blocked);
}

bool namesRow(const Column& field, const Column& key, const Condition& acceptable = {})
{
    return from(key.table()).where(key == field.value() && acceptable).any();
}

/// What a stored type names may since have been deleted or blocked, and must then be chosen again.
void clearStaleReferences()
{
    if (!namesRow(MFTT.ApprovalSet, VQA.ID))
        MFTT.ApprovalSet.clear();
    if (!isKind(Transcode::InspectionSheet))
        return;
    if (!namesRow(MFTT.RCP_Create, VQT.TrType, isUsableTransferType()))
        MFTT.RCP_Create.clear();
    if (!namesRow(MFTT.ISS_Create, INL.LocationID, takesPassedGoods()))
        MFTT.ISS_Create.clear();
}

class TypeForm : public UpdateForm {
public:
    TypeForm() : UpdateForm(MFTT, "Update the MF_TRType File")
    {
        usersTab.add(users, users.buttons());
        layout(Tabs{Tab{"General", Form{code,          name,        site,        entity,         numbering,
                                        counterLength, transcode,   approvalSet, hoursType,      createTransfer,
                                        transferType,  receiptType, issueType,   passedLocation, rateType,
                                        workCenter,    useProject,  useOrder,    backFlush,      usePreviousRequest}},
                    usersTab},
               Buttons{ok, cancel});
        withoutHistory({entity, hoursType, receiptType, issueType, rateType});
        disable({code, transcode}, !inserting());
        usersTab.disable(inserting());

        ApplyTranscodeLayout();
        counterLength.disableWhen(isManual);
        useOrder.disableWhen([this] { return usePreviousRequest.ticked(); });
        usePreviousRequest.disableWhen([this] { return useOrder.ticked(); });

        numbering.onAccepted([this] { dropUnusedCounterLength(); });
        counterLength.onAccepted([this] { return checkCounterLength(); });
        // Again with OK, as the code or the numbering may have changed since.
        counterLength.onAcceptAll([this] { return checkCounterLength(); });
        transcode.onAccepted([] { MFTT.CreateLocTrf_ = isKind(Transcode::InspectionSheet); });
        approvalSet.onAcceptAll([this] { return replaceVanishedApprovalSet(); });
        transferType.where(isUsableTransferType);
        passedLocation.where(takesPassedGoods);
        ok.beforeAccepted([this] { return editing() ? selectMissingChoice() : ResultContinue; });
    }

private:
    void ApplyTranscodeLayout()
    {
        using enum Transcode;
        showOnlyFor({hoursType, receiptType, issueType, workCenter}, {MachineUsage});
        showOnlyFor({createTransfer, transferType, passedLocation}, {InspectionSheet});
        setWhen({transferType, passedLocation}, Hidden, [this] { return !createTransfer.ticked(); });
        hideFor(rateType, {InspectionSheet});
        hideFor(useProject, {CertificateOfAnalysis, InspectionSheet});
        hideFor(useOrder, {ProductionOrder, CertificateOfAnalysis, InspectionSheet});
        showOnlyFor({backFlush}, {ProductionOrder});
        showOnlyFor({usePreviousRequest}, {ProductionRequest});
    }

    void PRIMEFIELDS() override
    {
        MFTT.SiteID = GLO.CURRENTSITEID;
        MFTT.EntityID = GLO.CURRENTENTITYID;
        MFTT.Numbering = Numbering::Manual;
        MFTT.Transcode = Transcode::ProductionOrder;
    }

    Result INIT() override
    {
        if (editing())
            setTitle(inserting() ? "New Transaction Type" : "Change Transaction Type");
        usePreviousRequest.hide(configured("MF_HideUsePrevPR") == 1);
        users.setFilter(inserting() ? Condition::never() : MFTU.TrType == MFTT.TrType());
        if (!isKind(Transcode::InspectionSheet))
            MFTT.CreateLocTrf_ = 0;
        dropUnusedCounterLength();
        clearStaleReferences();
        return ResultContinue;
    }

    void dropUnusedCounterLength()
    {
        if (isManual())
            MFTT.CL = 0;
    }

    Result checkCounterLength()
    {
        const int most = MaxCounterLength(MFTT.TrType(), MFTT.Numbering.as<Numbering>());
        if (isManual() || MFTT.CL() <= most)
            return ResultContinue;
        message("Maximum Counter Length = " + std::to_string(most), "Warning", Icon::Question);
        return counterLength.select();
    }

    Result selectMissingChoice()
    {
        for (ValueControl* choice : std::vector<ValueControl*>{&hoursType, &receiptType, &issueType, &approvalSet}) {
            if (choice->visible() && choice->blank())
                return choice->select();
        }
        return ResultContinue;
    }

    Result replaceVanishedApprovalSet()
    {
        if (namesRow(MFTT.ApprovalSet, VQA.ID))
            return ResultContinue;
        const std::optional<Value> chosen = lookUp(SELECTVQAPPROVALSET, VQA.ID, MFTT.ApprovalSet());
        if (!chosen)
            return approvalSet.select();
        MFTT.ApprovalSet = *chosen;
        return ResultContinue;
    }

    Entry code{"Type :", MFTT.TrType, "@s5", Required};
    Entry name{"Description:", MFTT.TrName, "@s50", Required};
    Entry site{"Site ID :", MFTT.SiteID, "@s10", ReadOnly | Skip};
    FILEDROPCLASS entity{"Entity :", MFTT.EntityID, [] { return from(VQE); }, VQE.Description, VQE.EntityID};
    DropList numbering{"Numbering :",
                       MFTT.Numbering,
                       {{"Manual", Numbering::Manual},
                        {"Continuous", Numbering::Continuous},
                        {"Periodic", Numbering::Periodic},
                        {"YYMM", Numbering::YYMM},
                        {"YYYY", Numbering::YYYY}}};
    Entry counterLength{"Counter Length :", MFTT.CL, "@n3", Required};
    DropList transcode{"Transcode :",
                       MFTT.Transcode,
                       {{"Production Order", Transcode::ProductionOrder},
                        {"Service Order", Transcode::ServiceOrder},
                        {"Production Request", Transcode::ProductionRequest},
                        {"Hours Accounting", Transcode::HoursAccounting},
                        {"Machine Usage", Transcode::MachineUsage},
                        {"Tools Refurbishing", Transcode::ToolsRefurbishing},
                        {"Cost Pre-Calculation", Transcode::CostPreCalculation},
                        {"Certificate Of Analysis", Transcode::CertificateOfAnalysis},
                        {"Production Planning", Transcode::ProductionPlanning},
                        {"Inspection Sheet", Transcode::InspectionSheet}}};
    Reference approvalSet{"Approval Set :", MFTT.ApprovalSet,    VQA.ID,
                          VQA.Description,  SELECTVQAPPROVALSET, ClearWhenUnknown};

    FILEDROPCLASS hoursType{"Hour Accounting Type :", MFTT.HATrType, hoursTypes, vMF.TrName, vMF.TrType};
    FILEDROPCLASS receiptType{"Receipt Type :", MFTT.RCP_Create,
                              [] { return inventoryTypes(InventoryTranscode::FinishedGoodsReceipt); }, VQT.Description,
                              VQT.TrType};
    FILEDROPCLASS issueType{"Issue Type :", MFTT.ISS_Create, [] { return inventoryTypes(InventoryTranscode::Issue); },
                            VQT.Description, VQT.TrType};
    Reference workCenter{"Work Center ID :", MFTT.WCID,        MFW.WCID, MFW.Description,
                         SelectMFWorkCenter, ClearWhenUnknown, Required};

    CheckBox createTransfer{"Create Location Transfer with qty accepted when approve Inspection Sheet",
                            MFTT.CreateLocTrf_};
    Reference transferType{"Location Transfer Type :", MFTT.RCP_Create,  VQT.TrType, VQT.Description,
                           SelectLocationTransferType, ClearWhenUnknown, Required};
    Reference passedLocation{"QC Passed Location ID :", MFTT.ISS_Create,  INL.LocationID, INL.Description,
                             SelectLocationNonQA,       ClearWhenUnknown, Required};

    FILEDROPCLASS rateType{"XR Type :", MFTT.XRType, [] { return from(VQXT).where(isSet(VQXT.XRType)); },
                           VQXT.Description, VQXT.XRType};
    CheckBox useProject{"Use Project", MFTT.UseProject};
    CheckBox useOrder{"Use Order", MFTT.UseOrder};
    CheckBox backFlush{"Back Flush", MFTT.BackFlush};
    CheckBox usePreviousRequest{"Use Previous Request", MFTT.UsePrevReq};

    Tab usersTab{"Users"};
    KWBSQL1 users{{.from = from(MFTU),
                   .columns = {{"LoginID", MFTU.LoginID, "@s12"}},
                   .form = FTMFTRTypeUsers,
                   .buttons = ButtonStyle::Detail,
                   .lines = 8}};
};

} // namespace

void FTMFTRType()
{
    TypeForm().actsFor({{"TMFTRType"}}).RUN();
}

} // namespace korva
