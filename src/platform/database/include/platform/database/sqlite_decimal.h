// Exact decimals on SQLite, which has none: they are stored as text, and compared and summed by our own code.
#pragma once

#include "platform/runtime/decimal.h"

struct sqlite3;

namespace korva {

/// Adds the collation `decimal` and replaces `sum`. Answers SQLite's result code.
[[nodiscard]] int installDecimals(sqlite3* database);

/// The number as a REAL, if SQLite would turn that back into the same digits.
[[nodiscard]] std::optional<double> exactReal(Decimal number);
[[nodiscard]] std::optional<std::int64_t> exactInteger(Decimal number);

} // namespace korva
