// A range filter for a list that is read a page at a time, in the order of another column.
#pragma once

#include "platform/database/query.h"

namespace korva {

/// Holds where `between` does, for an indexed column. SQLite would always fetch the whole range by that index and sort
/// it for every page; this looks how full the range is now, and has a full one read in the list's order instead.
[[nodiscard]] Condition pagedRange(const Column& column, int low, int high);

} // namespace korva
