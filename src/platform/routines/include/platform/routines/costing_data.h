// Reads what costing needs, in two queries for each level of a structure and a few more.
#pragma once

#include "platform/database/query.h"
#include "platform/routines/cost_rollup.h"

namespace korva::costing {

/// The item and all that goes into it by any revision of the bills of that id.
[[nodiscard]] Structure loadStructure(const std::string& item, int bill);

/// For a row of INCostPreCalc, with the prices of the items in the structure.
[[nodiscard]] Tariff loadTariff(const Record& document, const Structure& structure);

} // namespace korva::costing
