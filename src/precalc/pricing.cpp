/*
 * Converts between costs, discounts, margins and unit prices, keeping no state. Each division goes
 * through quotient(), which rounds to four places and gives 0 for a zero divisor. Percentages
 * worked out from amounts also pass asPercentOf(), which yields nullopt when they do not fit.
 */
#include "precalc/pricing.h"

namespace korva {

namespace {

constexpr int Places = 4;
constexpr int PercentDigits = 7;

Decimal quotient(Decimal dividend, Decimal divisor)
{
    return divisor == 0 ? 0 : (dividend / divisor).rounded(Places);
}

// A part of 1 in a whole of 3 gives 33.3333. A zero whole gives 0, not nullopt.
std::optional<Decimal> asPercentOf(Decimal part, Decimal whole)
{
    const Decimal percent = quotient(part * 100, whole);
    return percent.fits(PercentDigits, Places) ? std::optional(percent) : std::nullopt;
}

} // namespace

Discount discountByPercent(Decimal cost, Decimal percent)
{
    const Decimal amount = quotient(cost * percent, 100);
    return {percent, amount, cost - amount};
}

std::optional<Discount> discountByAmount(Decimal cost, Decimal amount)
{
    const std::optional<Decimal> percent = asPercentOf(amount, cost);
    return percent ? std::optional(Discount{*percent, amount, cost - amount}) : std::nullopt;
}

Decimal perUnit(Decimal total, Decimal quantity)
{
    return quotient(total, quantity);
}

// The margin is a share of the cost, not of the price: cost 80 at margin 25 gives 80 * 125 / 100 =
// 100.
Decimal priceAtMargin(Decimal unitCost, Decimal margin)
{
    return quotient(unitCost * (100 + margin), 100);
}

std::optional<Decimal> marginAtPrice(Decimal unitCost, Decimal price)
{
    return asPercentOf(price - unitCost, unitCost);
}

} // namespace korva
