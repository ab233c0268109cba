// The window in which a person signs in. It runs on a window thread, like any other.
#pragma once

#include <optional>
#include <string>

namespace korva {

constexpr int LongestPassword = 100;

/// Who has signed in and where, in words. The ids are in the suite's globals.
struct Welcome {
    std::string user;
    std::string site;
    std::string entity;
    bool demo = false;
};

/// Nothing when the person gives up. In the demo plant a user is picked, without a password.
[[nodiscard]] std::optional<Welcome> askToSignIn();

} // namespace korva
