// Reads what costing needs, in the same few queries however large the structure is.
#pragma once

#include "platform/database/query.h"
#include "platform/routines/cost_rollup.h"

namespace korva::costing {

/// The column names the item, or one that goes into it by any revision of the bills of that id.
[[nodiscard]] Condition isInStructure(const Column& column, const std::string& item, int bill);

[[nodiscard]] Structure loadStructure(const std::string& item, int bill);

/// For a row of INCostPreCalc.
[[nodiscard]] Tariff loadTariff(const Record& document, int bill);

} // namespace korva::costing
