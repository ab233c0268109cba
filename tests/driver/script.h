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

/// One playing of a script: a case of its `cases`, or the script itself where it has none.
struct Play {
    std::string name; ///< the case's names and values; empty for a script without cases
    std::vector<Step> steps;
};

/// One for each case, with the steps of included files in their places; "-" is standard input. Throws Failure.
[[nodiscard]] std::vector<Play> readScript(const std::filesystem::path& file);

/// Throws Failure unless the word is a whole number.
[[nodiscard]] std::int64_t numberOf(const std::string& word);

} // namespace korva::script
