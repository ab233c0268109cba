// Whether an item's routings and bills of material can be costed on a day.
//
// Two of the checks leave their findings in a scratch table under `session`. The caller draws that number, checks,
// reads and deletes the rows in one transaction, so that no two users share a number and a failure leaves nothing. Both
// refuse an item that contains itself.
#pragma once

#include "platform/runtime/value.h"

namespace korva {

/// From harmless to worst; also the Status_ of an item's rows in MF_TempRoutingExpired.
enum class RoutingFault { None = 0, SomeOperationsExpired = 1, NoEffectiveOperation = 2, NoRouting = 3 };

namespace DBA {

/// The worst fault of the item and of the made items in it, each for the quantity that is needed of it.
[[nodiscard]] RoutingFault MF_CheckRoutingExpired(int session, const std::string& item, int routing, Decimal quantity,
                                                  Date day);

/// Whether a position has no effective row; MF_TempBOMExpired gets those.
[[nodiscard]] bool MF_CheckBOMExpired(int session, const std::string& item, int bill, Date day);

/// Whether the bills name more than one site, counting `site` unless that is blank.
[[nodiscard]] bool MF_CheckBOMCrossSite(const std::string& site, const std::string& item, int bill);

} // namespace DBA

} // namespace korva
