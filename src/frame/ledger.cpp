#include "frame/ledger.h"

#include "platform/schema/finance.h"
#include "platform/schema/system.h"

namespace korva {

Condition isWipAccount()
{
    return GLC7.SystemAcc_ == SystemAccount::WorkInProcess && isClear(GLC7.Blocked);
}

std::string homeCurrency()
{
    return from(VQS).where(VQS.SetupNo == 1).value(VQS.Currency1);
}

} // namespace korva
