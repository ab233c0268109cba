// From costs to a sales price: discounts and margin. Every result has four places, and a zero divisor gives 0.
#pragma once

#include "platform/runtime/decimal.h"

namespace korva {

struct Discount {
    Decimal percent;
    Decimal amount;
    Decimal net; ///< what is left of the cost
};

[[nodiscard]] Discount discountByPercent(Decimal cost, Decimal percent);
/// Nothing when the percentage is too large to be stored.
[[nodiscard]] std::optional<Discount> discountByAmount(Decimal cost, Decimal amount);

[[nodiscard]] Decimal perUnit(Decimal total, Decimal quantity);

/// The margin is a mark-up: a percentage of the cost, not of the price.
[[nodiscard]] Decimal priceAtMargin(Decimal unitCost, Decimal margin);
/// Nothing when the margin is too large to be stored.
[[nodiscard]] std::optional<Decimal> marginAtPrice(Decimal unitCost, Decimal price);

} // namespace korva
