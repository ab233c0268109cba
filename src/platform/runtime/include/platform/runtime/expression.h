// The expressions of filters and report parameters: `INIIS:LaNo & '/' & Glo:CurrentSiteID`, `Qty * 2 > 10 AND NOT
// Void_`.
//
// From the loosest binding to the tightest: OR, AND, NOT, the comparisons = <> < <= > >=, & (joins texts), + -, * /,
// a sign. Operands are exact numbers, 'texts' ('' is a quote), names and expressions in parentheses. A comparison
// answers 1 or 0, and whatever is not blank counts as true.
#pragma once

#include "platform/runtime/value.h"

#include <functional>

namespace korva {

struct ExpressionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The value of a name, as it is spelt in the expression; nothing for a name that is not bound.
using Names = std::function<std::optional<Value>(std::string_view name)>;

/// Throws ExpressionError for a malformed or too deeply nested expression, an unknown name, a division by zero and
/// a number that does not fit. Both sides of AND and OR are always evaluated.
[[nodiscard]] Value EVALUATE(std::string_view expression, const Names& names = {});

} // namespace korva
