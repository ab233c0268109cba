// On whose behalf the database works, for the triggers, which cannot be told by an argument.
#pragma once

#include <string>

namespace korva::DBA {

/// Set as the library starts, by the layer that knows who is signed in.
void setLoginSource(std::string (*login)());

[[nodiscard]] std::string currentLogin();

} // namespace korva::DBA
