/*
 * Builds the two-line text of a failed step and throws it when two values differ.
 */
#include "driver/failure.h"

#include <iomanip>
#include <sstream>

namespace korva::script {

Failure::Failure(const std::string& expected, const std::string& seen)
    : std::runtime_error("expected: " + expected + "\n      seen: " + seen)
{
}

std::string inQuotes(const std::string& text)
{
    std::ostringstream result;
    // Quotes and backslashes inside the text are escaped, so a"b becomes "a\"b".
    result << std::quoted(text);
    return result.str();
}

std::string inQuotes(const std::vector<std::string>& texts)
{
    std::string result;
    for (const std::string& text : texts)
        result += (result.empty() ? "" : " ") + inQuotes(text);
    // A list with one empty text gives "" and can so be told from an empty list.
    return result.empty() ? "nothing" : result;
}

void requireEqual(const std::string& expected, const std::string& seen)
{
    if (expected != seen)
        throw Failure(inQuotes(expected), inQuotes(seen));
}

void requireEqual(const std::vector<std::string>& expected, const std::vector<std::string>& seen)
{
    if (expected != seen)
        throw Failure(inQuotes(expected), inQuotes(seen));
}

} // namespace korva::script
