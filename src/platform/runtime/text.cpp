/*
 * Treats text as UTF-8 and walks it one code point at a time. The walking functions rest on
 * firstCharacter, which decodes the front of the text and tells how many bytes to drop, never
 * fewer than one, so their loops end on malformed input too. mapped decodes, converts and encodes
 * again, and carries validUtf8 and both case conversions. Trimming and splitting search bytes
 * directly.
 */
#include "platform/runtime/text.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <stdexcept>

namespace korva {
namespace {

constexpr char32_t Replacement = 0xFFFD;

struct Character {
    char32_t code;
    std::size_t bytes;
};

/// The first character of a text that is not empty. A byte that starts none counts as one U+FFFD.
Character firstCharacter(std::string_view text)
{
    constexpr Character Malformed{Replacement, 1};
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {lead, 1};
    // The lead byte gives the length. 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could
    // only start an overlong form, and above 0xF4 lies nothing up to U+10FFFF. A sequence cut off
    // by the end of the text is malformed too.
    const std::size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < bytes)
        return Malformed;

    // The mask keeps the payload of the lead byte: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. C3 A9
    // gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x7F >> bytes);
    for (const char byte : text.substr(1, bytes - 1)) {
        if ((byte & 0xC0) != 0x80)
            return Malformed;
        code = code << 6 | (byte & 0x3F);
    }
    const bool overlong = (bytes == 3 && code < 0x800) || (bytes == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? Malformed : Character{code, bytes};
}

void append(std::string& text, char32_t code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    int following = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The low byte of the shifted 0xFF80 is the length mark: C0, E0 or F0. U+20AC has two
    // following bytes and becomes E2 82 AC.
    text += static_cast<char>(0xFF80 >> following | code >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

template <typename Mapping>
std::string mapped(std::string_view text, Mapping mapping)
{
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const Character character = firstCharacter(text);
        append(result, mapping(character.code));
        text.remove_prefix(character.bytes);
    }
    return result;
}

/// Case follows Unicode on every workstation, whatever language it is set to.
locale_t unicodeLocale()
{
    // Created once and kept for the life of the process. A failure is kept as well, so each later
    // call throws again.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (!locale)
        throw std::runtime_error("The locale C.UTF-8 is not installed.");
    return locale;
}

} // namespace

std::size_t lengthOf(std::string_view text)
{
    std::size_t length = 0;
    for (; !text.empty(); ++length)
        text.remove_prefix(firstCharacter(text).bytes);
    return length;
}

std::string leftOf(std::string_view text, std::size_t characters)
{
    // A character takes at least one byte, so a text with no more bytes than this cannot have too
    // many characters.
    if (text.size() <= characters)
        return std::string(text);
    std::size_t end = 0;
    for (; characters > 0 && end < text.size(); --characters)
        end += firstCharacter(text.substr(end)).bytes;
    return std::string(text.substr(0, end));
}

std::vector<std::string> charactersOf(std::string_view text)
{
    std::vector<std::string> characters;
    while (!text.empty()) {
        characters.emplace_back(text.substr(0, firstCharacter(text).bytes));
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

std::string validUtf8(std::string_view text)
{
    // U+0000 is valid UTF-8 but is replaced as well, so the result holds no zero byte.
    return mapped(text, [](char32_t code) { return code == 0 ? Replacement : code; });
}

std::string clipped(std::string_view text)
{
    // For a text of blanks only, npos + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string trimmed(std::string_view text)
{
    return clipped(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string upperCase(std::string_view text)
{
    return mapped(text, [locale = unicodeLocale()](char32_t code) { return towupper_l(code, locale); });
}

std::string lowerCase(std::string_view text)
{
    return mapped(text, [locale = unicodeLocale()](char32_t code) { return towlower_l(code, locale); });
}

bool isDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; });
}

std::string paddedLeft(std::string_view text, std::size_t width, char filler)
{
    // The min keeps the unsigned subtraction from wrapping: a text wider than the width comes back
    // whole.
    return std::string(width - std::min(width, lengthOf(text)), filler).append(text);
}

bool equalIgnoringCase(std::string_view left, std::string_view right)
{
    return left == right || upperCase(left) == upperCase(right);
}

// There is one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string joined(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

} // namespace korva
