// The lookups of production orders and requests, which a calling procedure may narrow further.
#pragma once

#include "platform/harbu/list_window.h"

namespace korva {

/// Any other number is no filter.
enum class OrderFilter {
    WorkCenter = 1,             ///< orders with an operation in the work center
    WorkCenterAndOwnTypes = 99, ///< those of them whose type the signed-in user is registered for
};

/// The approved, open orders in the user's ranges; the one chosen is left in MFOH2. `withoutFilter` narrows the list
/// only when `filter` does not.
void runProductionOrderLookup(OrderFilter filter, const std::string& workCenter, const Condition& withoutFilter = {},
                              Caller procedure = Caller::current());

/// The approved requests that an order not yet closed was made from; the one chosen is left in vMFPR.
void runProductionRequestLookup(const Condition& also = {}, Caller procedure = Caller::current());

} // namespace korva
