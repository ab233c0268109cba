// Making a user the signed-in one, by setting the suite's globals. All throw DatabaseError.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korva {

/// The entities that the login may work in, by id: those listed for it, or all of the plant's when none is.
[[nodiscard]] std::vector<std::string> entitiesOf(std::string_view login);

/// Sets every suite global and loads the user's stored settings; the period settings that it has to complete, it
/// stores. The caller has checked the password.
/// Refuses an unknown login, and an entity other than those listed for it.
void signIn(std::string_view login, std::string_view site, std::string_view entity);

/// Gives the period settings that name no usable period their defaults: today's period as the current one (else the
/// nearest granted one, else 0), and last year's and this year's periods as the range. Signing in does this; call it
/// again after a window has reloaded the stored settings, which may be none.
void completePeriodSettings();

} // namespace korva
