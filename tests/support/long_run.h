// The endurance tests are short unless KORVA_LONG_RUN=1 asks for the long ones.
#pragma once

#include <cstdlib>
#include <string_view>

namespace korva {

[[nodiscard]] inline bool isLongRun()
{
    const char* value = std::getenv("KORVA_LONG_RUN");
    return value && std::string_view(value) == "1";
}

} // namespace korva
