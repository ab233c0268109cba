// Playing one script from beginning to end.
#pragma once

#include <filesystem>
#include <string>

namespace korva::script {

struct Options {
    std::string server; ///< the URL of a PostgreSQL server; empty for SQLite
    bool demo = false;
    std::string workstation; ///< a role that the plant, once made, is granted to and worked in as
    bool desktop = false;
    std::filesystem::path shots;
};

/// On a fresh database and in an empty working directory; says on standard error why it failed. It leaves its
/// traces in the globals, so a process plays only one.
[[nodiscard]] bool playScript(const std::filesystem::path& file, const Options& options);

} // namespace korva::script
