// A window in words.
#pragma once

#include "platform/runtime/view.h"

namespace korva::script {

/// A few lines on what is in sight, for the report of a failure.
[[nodiscard]] std::string summaryOf(const WindowView& window);
/// Title, controls, states, columns and rows.
[[nodiscard]] std::string jsonOf(const WindowView& window);

} // namespace korva::script
