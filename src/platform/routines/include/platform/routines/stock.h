// How much of an item a location holds.
#pragma once

#include "platform/database/connection.h"

namespace korva {

/// In the item's inventory unit, over all approved transactions that are not void. Fails for a line whose unit cannot
/// be converted.
[[nodiscard]] Decimal stockOnHand(std::string_view itemID, std::string_view locationID);

/// Inside a transaction: whoever takes stock away calls this first, so that what it then reads stays true.
void holdStock(std::string_view itemID);

} // namespace korva
