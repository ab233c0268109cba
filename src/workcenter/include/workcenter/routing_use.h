// The warning with which a list keeps what a routing uses from being deleted.
#pragma once

#include "platform/harbu/browse_list.h"

namespace korva {

/// The list's delete stops short of the form while some row has the current row's `id` in `use`.
void keepWhileInRouting(KWBSQL1& list, const Column& id, const Column& use, std::string_view noun);

} // namespace korva
