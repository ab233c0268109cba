// The lookups of ledger accounts and of labor codes.
#include "frame/ledger.h"
#include "platform/harbu.h"
#include "platform/schema/costcode.h"
#include "platform/schema/finance.h"
#include "routing/windows.h"

namespace korva {

// For work in process the condition is the one the cost code form puts on its account entry, so
// choosing and typing accept the same accounts. Any other mode, such as AllAccounts, lists those
// not blocked.
void SelectCostAccount(int mode)
{
    runLookup({
        .title = "Select Cost Account",
        .from = from(GLC7),
        .where = mode == WorkInProcessAccounts ? isWipAccount() : isClear(GLC7.Blocked),
        .columns = {ListColumn{"Code", GLC7.Code, "@s100", Sortable}.width(20),
                    {"Description", GLC7.LongDesc, "@s100", Sortable},
                    {"Currency ID", GLC7.CurrencyID, "@s3", Sortable}},
    });
}

// Offers labor codes alone; machine, work center and activity codes are left out.
void SelectCostCode()
{
    runLookup({
        .title = "Select Labor",
        .from = from(MFCC),
        .where = MFCC.Type_ == CostCodeType::Labor,
        .columns = {{"Cost ID", MFCC.CostID, "@s10", Sortable}, {"Description", MFCC.Description, "@s50", Sortable}},
    });
}

} // namespace korva
