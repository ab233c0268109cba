/*
 * Converts a quantity in Decimal arithmetic through DBA::Unit_Conv; a conversion without a result
 * becomes 0.
 */
#include "platform/routines/units.h"
#include "platform/siblings.h"

namespace korva {

double INGETCONVUNIT(std::string_view unitSet, std::string_view fromUnit, std::string_view toUnit, double quantity)
{
    return DBA::Unit_Conv(unitSet, fromUnit, toUnit, Decimal::fromDouble(quantity)).value_or(0).toDouble();
}

} // namespace korva
