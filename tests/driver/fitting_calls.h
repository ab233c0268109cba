// Opening any exported window as its callers would: with a request, arguments and record buffers that fit it.
#pragma once

#include "driver/exported_windows.h"

#include <functional>

namespace korva::script {

/// Answers a number below `count`. Always answering 0 changes the first row there is.
using Chooser = std::function<std::size_t(std::size_t count)>;

/// Takes the rows from the current database, and answers the call in words. Nothing, with no window opened, when the
/// database lacks a row that the window works on.
[[nodiscard]] std::optional<std::string> openFittingly(ExportedWindows& windows, const std::string& name,
                                                       const Chooser& choose);

} // namespace korva::script
