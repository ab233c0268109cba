// The currency in which the plant keeps its costs.
#pragma once

#include <string>

namespace korva {

/// Blank while the suite is not set up.
[[nodiscard]] std::string homeCurrency();

} // namespace korva
