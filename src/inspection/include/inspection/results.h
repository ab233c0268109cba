// The tests of an inspection sheet, with what was found in each sample.
#pragma once

#include "platform/harbu/browse_list.h"

namespace korva {

/// The list of result lines, whose form takes the template from the sheet in INIIS. It has no filter yet.
[[nodiscard]] Browse resultLines();

} // namespace korva
