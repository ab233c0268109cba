// Reading a script into its steps.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace korva::script {

using Words = std::vector<std::string>;

struct Step {
    std::string place; ///< "file:line"
    std::string text;  ///< as it was written
    Words words;       ///< never empty; the whole statement of an `sql` step is one word
};

/// With the steps of included files in their places; "-" is standard input. Throws Failure.
[[nodiscard]] std::vector<Step> readScript(const std::filesystem::path& file);

/// Throws Failure unless the word is a whole number.
[[nodiscard]] std::int64_t numberOf(const std::string& word);

} // namespace korva::script
