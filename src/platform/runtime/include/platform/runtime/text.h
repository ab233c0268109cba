// UTF-8 text, counted in characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korva {

[[nodiscard]] std::size_t lengthOf(std::string_view text);
/// The first `characters` characters.
[[nodiscard]] std::string leftOf(std::string_view text, std::size_t characters);
/// Each character on its own.
[[nodiscard]] std::vector<std::string> charactersOf(std::string_view text);
/// With every NUL and every byte that is not part of a well-formed character replaced by U+FFFD.
[[nodiscard]] std::string validUtf8(std::string_view text);

/// Without trailing blanks.
[[nodiscard]] std::string clipped(std::string_view text);
/// Without leading and trailing blanks.
[[nodiscard]] std::string trimmed(std::string_view text);
[[nodiscard]] std::string upperCase(std::string_view text);
[[nodiscard]] std::string lowerCase(std::string_view text);
/// One or more of "0" to "9", and nothing else.
[[nodiscard]] bool isDigits(std::string_view text);
/// Filled up at the left to `width` characters.
[[nodiscard]] std::string paddedLeft(std::string_view text, std::size_t width, char filler);
[[nodiscard]] bool equalIgnoringCase(std::string_view left, std::string_view right);
/// Empty pieces are kept.
[[nodiscard]] std::vector<std::string> split(std::string_view text, char separator);
[[nodiscard]] std::string joined(const std::vector<std::string>& pieces, std::string_view separator);

} // namespace korva
