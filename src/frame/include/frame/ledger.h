// What work centers and cost codes need to know of the suite's ledger.
#pragma once

#include "platform/database/query.h"

namespace korva {

/// Over GLCOA: a work-in-process account that is not blocked.
[[nodiscard]] Condition isWipAccount();

} // namespace korva
