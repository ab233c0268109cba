/*
 * Edits one work center, held in the record MFW, and checks what its fields may refer to.
 * FWorkCenter builds the form and runs it; INIT then proposes the company calendar for a new
 * record, or prepares the WIP account of an existing one. The record keeps that account as an ID
 * while the person types a code, so INIT turns the ID into the code and takeAccount turns an
 * accepted code back into the ID. Lookups and conditions share MFW and read its site and entity at
 * the moment they run.
 */
#include "frame/ledger.h"
#include "frame/windows.h"
#include "platform/harbu.h"
#include "platform/harbu/settings.h"
#include "platform/schema/finance.h"
#include "platform/schema/inventory.h"
#include "platform/schema/orders.h"
#include "workcenter/references.h"
#include "workcenter/windows.h"

#include <algorithm>

namespace korva {

namespace {

// Asks the table behind each listed column in turn and stops at the first that names the work
// center. Another table that refers to work centers needs only its column in this list.
bool isUsedInProduction(const std::string& workCenter)
{
    const Columns uses{MFOD.WCID, MFPTO.WCID, MFRPO.WCID, MFRPD.WCID, MFRPM.WCID};
    return std::ranges::any_of(uses, [&](ColumnRef use) { return from(use->table()).where(*use == workCenter).any(); });
}

bool mayUseAccountsOf(const std::string& entity)
{
    // A setting of 0 lets everyone use the accounts of any entity. Otherwise VQLE must hold a row
    // that pairs the entity with the current login.
    if (configured("QRT_CounterAcc_UserLimited").integer() == 0)
        return true;
    const Query grant = from(VQLE).where(VQLE.EntityID == entity && VQLE.LoginID == GLO.CURRENTLOGIN);
    return RunPassThroughSql([&] { return grant.any(); }).value;
}

// Takes the cost code type once and uses it twice, in the lookup and in the condition on MFCC, so
// a typed code is held to the same type as a picked one.
class RateReference : public Reference {
public:
    RateReference(std::string prompt, const Column& field, CostCodeType type)
        : Reference(
            std::move(prompt), field, MFCC.CostID, MFCC.Description,
            [type] { SelectCostCode2(static_cast<int>(type)); }, RestoreWhenUnknown)
    {
        where([type] { return MFCC.Type_ == type; });
    }
};

class WorkCenterForm : public UpdateForm {
public:
    WorkCenterForm() : UpdateForm(MFW, "Update Work Center")
    {
        layout(Tabs{Tab{"General", Form{id, site, entity, description, calendar, location, account, dayCapacity,
                                        weekCapacity, laborRate, workCenterRate, type, remarks}}},
               Buttons{ok, cancel});
        withoutHistory({site});
        // These fields can be filled in only while the record is new.
        disable({id, site, entity}, changing());
        if (!editing())
            leaveUndescribed({&calendar, &location, &laborRate, &workCenterRate, &type});

        // The conditions are functions so that site and entity are read when a value is checked; a
        // ready-made condition would keep those from when the form was built.
        location.where([] { return isWipLocationOf(MFW.SiteID(), MFW.EntityID()); });
        type.where([] { return isOrderTypeOf(MFW.SiteID(), MFW.EntityID()); });
        account.setWidth(20);
        account.where([] { return isWipAccount() && between(GLC7.EntityID, GLO.ENTITY1, GLO.ENTITY2); });
        account.onAccepted([this] { return takeAccount(); });
    }

private:
    Result INIT() override
    {
        const std::string companyCalendar = loadCompanyCalendar();
        // The calendar is proposed only if MFC1 has it, so a new work center does not start with a
        // calendar that does not exist.
        if (inserting() && findRow(MFC1, {companyCalendar}))
            MFW.CalID = companyCalendar;
        if (changing()) {
            accountCode = from(GLC7).where(GLC7.COAID == MFW.WIP_Acc()).value(GLC7.Code);
            // Work in process may stand on the account unless production is known not to have used the work center.
            account.enable(RunPassThroughSql([] { return !isUsedInProduction(MFW.WCID()); }).value);
        }
        return ResultContinue;
    }

    // Stores the ID of the account only if the code matched a row and the user may use its entity.
    // In the other cases it stores 0 and empties the field, so no code stays on screen without an
    // account behind it.
    Result takeAccount()
    {
        const std::optional<Record> chosen = account.row();
        const bool allowed = chosen && mayUseAccountsOf((*chosen)[GLC7.EntityID]);
        MFW.WIP_Acc = allowed ? (*chosen)[GLC7.COAID] : 0;
        return allowed ? account.select() : account.clearAndSelect();
    }

    // Must stand before the account entry, which is built on it, as members are initialized in the
    // order of their declaration.
    std::string accountCode;

    Entry id{"Work Center ID:", MFW.WCID, "@s10", Required};
    FILEDROPCLASS site{"Site ID:", MFW.SiteID, [] { return from(VQS1); }, VQS1.Description, VQS1.SiteID};
    FILEDROPCLASS entity{"Entity ID:", MFW.EntityID, [] { return from(VQE); }, VQE.Description, VQE.EntityID};
    Entry description{"Description:", MFW.Description, "@s50"};
    Reference calendar{"Calendar ID:", MFW.CalID, MFC1.CalID, MFC1.Description, Select_CalendarID, ClearWhenUnknown};
    Reference location{"Location WIP:",
                       MFW.LocationID,
                       INL.LocationID,
                       INL.Description,
                       [] { SelectLocationWIP(MFW.SiteID(), MFW.EntityID()); },
                       RestoreWhenUnknown};
    Reference account{"WIP Account:", accountCode, GLC7.Code, GLC7.LongDesc, SelectWIPAccount, KeepWhenUnknown};
    Entry dayCapacity{"Day Capacity in Hour:", MFW.CapDay, "@n-15.2"};
    Entry weekCapacity{"Week Capacity in Hour:", MFW.CapWeek, "@n-15.2"};
    RateReference laborRate{"Labor Rate Code:", MFW.LbRateID, CostCodeType::Labor};
    RateReference workCenterRate{"Work Center Rate Code:", MFW.WCRateID, CostCodeType::WorkCenter};
    Reference type{"Transaction Type:",
                   MFW.TrType,
                   MFTT.TrType,
                   MFTT.TrName,
                   [] { Select_MFTRType(MFW.SiteID(), MFW.EntityID()); },
                   ClearWhenUnknown,
                   Required};
    TextBox remarks{"Remarks", MFW.Remarks};
};

} // namespace

void FWorkCenter()
{
    WorkCenterForm().actsFor({{"TWorkCenter"}}).RUN();
}

} // namespace korva
