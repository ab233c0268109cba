#include "frame/ledger.h"

#include "platform/schema/finance.h"

namespace korva {

Condition isWipAccount()
{
    return GLC7.SystemAcc_ == SystemAccount::WorkInProcess && isClear(GLC7.Blocked);
}

} // namespace korva
