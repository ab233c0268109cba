// INI files. Sections, keys and file names compare without regard to case, and "\" in a name separates folders.
#pragma once

#include <string>
#include <string_view>

namespace korva {

/// `fallback` when the file, the section or the key is missing.
[[nodiscard]] std::string GETINI(std::string_view section, std::string_view key, std::string_view fallback,
                                 std::string_view file);

/// Rewrites the file under a lock and by atomic replace, keeping whatever else it holds.
/// Throws std::system_error naming the file and the cause, also for a text that would not stay on its line. The first
/// failure to write a file also tells so on standard error, since its callers may go on without it.
void PUTINI(std::string_view section, std::string_view key, std::string_view value, std::string_view file);

} // namespace korva
