// How a step fails.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace korva::script {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
    Failure(const std::string& expected, const std::string& seen);
};

/// In double quotes, as a script would write it.
[[nodiscard]] std::string inQuotes(const std::string& text);
/// Each in double quotes, or "nothing".
[[nodiscard]] std::string inQuotes(const std::vector<std::string>& texts);

void requireEqual(const std::string& expected, const std::string& seen);
void requireEqual(const std::vector<std::string>& expected, const std::vector<std::string>& seen);

} // namespace korva::script
