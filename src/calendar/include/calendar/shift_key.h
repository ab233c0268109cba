// What tells the entries of the shift log apart, and what machine usage refers to them by.
#pragma once

#include "platform/database/table.h"

namespace korva {

/// Date, machine, shift type and labour cost code.
[[nodiscard]] Columns shiftKey();

/// Whether machine usage refers to the entry, in which case these have told the user so. Both throw DatabaseError.
[[nodiscard]] bool refusesDelete(const Record& entry);
[[nodiscard]] bool refusesNewKey(const Record& entry);

} // namespace korva
