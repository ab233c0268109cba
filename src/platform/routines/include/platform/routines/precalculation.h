// Giving a cost pre-calculation its routing line, and its costs. Both routines refuse a document that has an approval
// or is not one for that item.
#pragma once

#include "platform/database/query.h"

namespace korva {

/// The costs of a pre-calculation's header, all of which IN_CostPreCalc fills.
[[nodiscard]] const Columns& preCalculationCosts();

/// The row of MF_Routing by which that quantity of the item is costed.
[[nodiscard]] std::optional<Record> findRoutingFor(const std::string& item, int routing, Decimal quantity);

namespace DBA {

/// Replaces the document's lines by one for the item; by none, when that has no routing for the quantity.
/// `bill` is kept for its callers' signature: the line names only a routing.
void IN_InsCostPreCalcDtl(const std::string& site, int sys, const std::string& item, Decimal quantity, int bill,
                          int routing);

/// Replaces the document's result rows and costs. A document that goes by the price list fails when an item is not on
/// it: the rows are stored without costs, and the first such item is the answer, which is blank otherwise. The
/// configuration value MF_ItemPrecalc_NoPL gets it too, but only until anyone's next run.
/// `session` is kept for its callers' signature: the calculation works in memory and keeps no rows under it.
[[nodiscard]] std::string IN_CostPreCalc(const std::string& site, int sys, const std::string& item, int bill,
                                         int routing, int session);

} // namespace DBA

} // namespace korva
