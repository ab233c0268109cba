/*
 * Converts a quantity between two units of a set by way of their factors.
 */
#include "platform/routines/units.h"

#include "platform/database/query.h"
#include "platform/schema/items.h"

namespace korva::DBA {

namespace {

/// 0 for a unit that is not in the set.
Decimal factorOf(std::string_view unitSet, std::string_view unit)
{
    return from(INU3).where(INU3.UnitSetID == unitSet && INU3.UnitID == unit).value(INU3.Factor);
}

} // namespace

std::optional<Decimal> Unit_Conv(std::string_view unitSet, std::string_view fromUnit, std::string_view toUnit,
                                 Decimal quantity)
{
    // Needs no lookup, so even a unit missing from the set converts to itself.
    if (fromUnit == toUnit)
        return quantity;
    const Decimal fromFactor = factorOf(unitSet, fromUnit);
    const Decimal toFactor = factorOf(unitSet, toUnit);
    if (fromFactor == 0 || toFactor == 0)
        return std::nullopt;
    // With factors 12 and 1, a quantity of 3 becomes 36. The check above rules out division by
    // zero.
    return quantity * fromFactor / toFactor;
}

} // namespace korva::DBA
