// The windows of the business folders, which the frame reaches only by name, through the library's registry.
#pragma once

#include "platform/harbu/request.h"

#include <string_view>

namespace korva {

/// The window whose procedure has that name. Throws when the registry has none.
[[nodiscard]] Procedure registeredWindow(std::string_view name);

/// For the registry, as the library loads.
void registerWindow(std::string_view name, Procedure procedure);

} // namespace korva
