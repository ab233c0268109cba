// The four optional list columns that describe the base components of a production order or request.
#pragma once

#include "platform/harbu/browse_list.h"

namespace korva {

/// Joins the items that the four fields name, and adds a column for each after those so far.
[[nodiscard]] Browse withBaseComponents(Browse browse, const Columns& components);

/// For INIT: hides the columns that the plant has not switched on.
void showUsedBaseComponents(KWBSQL1& list);

} // namespace korva
