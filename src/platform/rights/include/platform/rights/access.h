// What the signed-in user may do in a window, and the editor in which that is granted.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace korva {

/// How a window guards itself. Windows of one security name share their rights.
struct Security {
    std::string_view name;
    /// Up to 32 slots separated by "|", of which some may be empty. Rights are stored by position.
    std::string_view rights = "Access|Insert|Change|Delete";

    /// Throws std::logic_error for a right that is not in the list.
    [[nodiscard]] std::uint32_t bitOf(std::string_view right) const;
};

/// The top level holds every right but those called "Restrict ...", which take an ability away.
[[nodiscard]] std::uint32_t ds_Allowed(const Security& security);

/// Reads the signed-in user, their level and their rights as they stand now, for an action that is about to write.
/// Shows why not and answers false when the user no longer signs in, or lacks Access or any of `rights` (names
/// separated by "|"; none asks for Access only).
[[nodiscard]] bool allowedNow(const Security& security, std::string_view rights = {});

/// Tells `observer` of every security that a window reads its rights under, on that window's thread; for the document
/// that lists them. Set it before any window opens.
void observeSecurities(std::function<void(const Security&)> observer);

/// Opens the rights editor, for users of the top level only.
void ds_SetAccess(const Security& security);

enum SecurityMessage { AccessRestricted, SignInWithdrawn };
void ds_SecwinMessage(SecurityMessage key);

} // namespace korva
