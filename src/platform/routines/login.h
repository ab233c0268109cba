// On whose behalf the database works, for the triggers, which cannot be told by an argument.
#pragma once

#include <string>

namespace korva::DBA {

/// Declared as a constant by the layer that knows who is signed in.
struct LoginSource {
    explicit LoginSource(std::string (*login)());
};

[[nodiscard]] std::string currentLogin();

} // namespace korva::DBA
