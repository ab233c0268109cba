// The suite's users and their sign-ins. All throw DatabaseError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

constexpr int TopAccessLevel = 3;
/// The fewest characters of a password.
constexpr int ShortestPassword = 8;

struct User {
    std::string login;
    std::string name;
    std::string group;
    int level = 1;
};

/// The new user has no password, and so cannot sign in until one is set. Refuses a blank or over-long login, one with
/// a blank of any kind at either end or an invisible or control character anywhere, one that would look like a taken
/// one (the same after Unicode case folding and compatibility normalisation, NFKC, or of the same confusable skeleton),
/// and one that mixes scripts or kinds of digits, or has a combining mark on no letter.
void addUser(const User& user);
/// Keeps only an Argon2id hash. Refuses an unknown login, and a password that is shorter than ShortestPassword or holds
/// a control character.
void setPassword(std::string_view login, std::string_view password);

/// Whether the text holds a control character (U+0000 to U+001F, U+007F to U+009F) or a byte of no character.
[[nodiscard]] bool hasControlCharacter(std::string_view text);
/// Whether the text begins or ends with a blank of any kind (such as U+00A0 or U+3000) or an invisible character.
[[nodiscard]] bool hasOuterBlank(std::string_view text);
/// Whether the text holds a character that shows nothing by itself: U+200B, a direction mark, U+FEFF and the like.
[[nodiscard]] bool hasInvisibleCharacter(std::string_view text);
/// Nothing for an unknown login or a wrong password, and in about the same time.
[[nodiscard]] std::optional<User> authenticate(std::string_view login, std::string_view password);
[[nodiscard]] std::optional<User> findUser(std::string_view login);
/// By login.
[[nodiscard]] std::vector<User> ds_UsersEx();

/// Whether the signed-in user may still work as they stand now: they exist and can sign in, which without a password is
/// only so in a plant where nobody has one. Deleting a user or blanking their password keeps them from writing more.
[[nodiscard]] bool ds_StillSignedIn();
/// Whether no user of the plant has a password.
[[nodiscard]] bool nobodyHasPassword();

/// Of the user whose login is GLO.CURRENTLOGIN; 0 and "" when there is none.
[[nodiscard]] int ds_CurrentLevel();
[[nodiscard]] std::string ds_CurrentName();

/// The rights stored for a login under a security name: slot n is bit 2^(n-1). No row means no rights.
[[nodiscard]] std::uint32_t storedRights(std::string_view login, std::string_view securityName);
void storeRights(std::string_view login, std::string_view securityName, std::uint32_t mask);

} // namespace korva
