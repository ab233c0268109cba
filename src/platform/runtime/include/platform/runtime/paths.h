// Where the program's own files are.
#pragma once

#include <filesystem>

namespace korva {

/// share/korva of the installation, or of the build tree, that the platform library was loaded from.
[[nodiscard]] std::filesystem::path sharedFolder();

/// The installed documents: `documentFolder() / "docs/plant.md"`.
[[nodiscard]] std::filesystem::path documentFolder();

} // namespace korva
