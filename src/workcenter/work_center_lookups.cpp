// The lookups of the types, accounts and rates that work centers and machines name.
#include "frame/ledger.h"
#include "platform/harbu.h"
#include "platform/schema/finance.h"
#include "platform/schema/workcenter.h"
#include "workcenter/references.h"
#include "workcenter/windows.h"

namespace korva {

namespace {

// The table is a parameter because the callers work on different records, MFCC and MFCC1. The
// condition and the columns must come from the same one that the query reads.
Browse costCodes(const char* title, const MF_CostCode& codes, CostCodeType type)
{
    return {
        .title = title,
        .from = from(codes),
        .where = codes.Type_ == type,
        .columns = {{"Cost ID", codes.CostID, "@s10", Sortable}, {"Description", codes.Description, "@s50", Sortable}},
    };
}

} // namespace

// Uses the same condition as the transaction type field of the work center form, so the list
// offers what that field accepts.
void Select_MFTRType(const std::string& site, const std::string& entity)
{
    runLookup({"TCABanks"}, {.title = "Select Transaction Type",
                             .from = from(MFTT),
                             .where = isOrderTypeOf(site, entity),
                             .columns = {{"Type", MFTT.TrType, "@s5", Sortable},
                                         {"Description", MFTT.TrName, "@s25", Sortable},
                                         {"Numbering", MFTT.Numbering, "@n3", Sortable},
                                         {"Counter Length", MFTT.CL, "@n3", Sortable},
                                         {"Approval Set", MFTT.ApprovalSet, "@s10", Sortable}}});
}

// Offers the WIP accounts of all entities. The work center form applies its entity range and the
// user's grants itself.
void SelectWIPAccount()
{
    runLookup({
        .title = "Select Cost Account",
        .from = from(GLC7),
        .where = isWipAccount(),
        .columns = {ListColumn("Code", GLC7.Code, "@s100", Sortable).width(16),
                    {"Description", GLC7.LongDesc, "@s100", Sortable},
                    {"Currency ID", GLC7.CurrencyID, "@s3", Sortable}},
    });
}

void SelectCostCode2(int type)
{
    // The cast does not check the number, so callers must pass the value of a CostCodeType, as
    // RateReference does.
    runLookup(costCodes("Select Cost Code Rate", MFCC, static_cast<CostCodeType>(type)));
}

// Needs no argument because the type is fixed, and reads through MFCC1, which leaves the record
// MFCC alone.
void SelectMFCostCode()
{
    runLookup(costCodes("Select Cost Code", MFCC1, CostCodeType::Machine));
}

} // namespace korva
