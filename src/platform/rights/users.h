// The suite's users and their sign-ins. All throw DatabaseError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

constexpr int TopAccessLevel = 3;

struct User {
    std::string login;
    std::string name;
    std::string group;
    int level = 1;
};

/// The new user has no password, and so cannot sign in until one is set. Refuses a blank, over-long or taken login.
void addUser(const User& user);
/// Keeps only an Argon2id hash. Refuses an unknown login and an empty password.
void setPassword(std::string_view login, std::string_view password);
/// Nothing for an unknown login or a wrong password, and in about the same time.
[[nodiscard]] std::optional<User> authenticate(std::string_view login, std::string_view password);
[[nodiscard]] std::optional<User> findUser(std::string_view login);
/// By login.
[[nodiscard]] std::vector<User> ds_UsersEx();

/// Of the user whose login is GLO.CURRENTLOGIN; 0 and "" when there is none.
[[nodiscard]] int ds_CurrentLevel();
[[nodiscard]] std::string ds_CurrentName();

/// The rights stored for a login under a security name: slot n is bit 2^(n-1). No row means no rights.
[[nodiscard]] std::uint32_t storedRights(std::string_view login, std::string_view securityName);
void storeRights(std::string_view login, std::string_view securityName, std::uint32_t mask);

} // namespace korva
