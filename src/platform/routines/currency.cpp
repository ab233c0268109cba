/*
 * Reads the home currency from the VQS row whose SetupNo is 1.
 */
#include "platform/routines/currency.h"

#include "platform/database/query.h"
#include "platform/schema/system.h"

namespace korva {

std::string homeCurrency()
{
    return from(VQS).where(VQS.SetupNo == 1).value(VQS.Currency1);
}

} // namespace korva
