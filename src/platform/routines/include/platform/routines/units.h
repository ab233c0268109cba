// Conversion between the units of a unit set.
#pragma once

#include "platform/runtime/decimal.h"

namespace korva::DBA {

/// Not rounded to any field's places. A unit converts to itself whatever the set; otherwise nothing when the set lacks
/// either unit or its factor.
[[nodiscard]] std::optional<Decimal> Unit_Conv(std::string_view unitSet, std::string_view fromUnit,
                                               std::string_view toUnit, Decimal quantity);

} // namespace korva::DBA
