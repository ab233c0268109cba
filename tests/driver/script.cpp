/*
 * Turns a script into plays, one for each of its cases. The text is read whole and gone through
 * several times: casesOf first collects the names and values, then readSteps goes through it once
 * for each case, fills in the values, splits the lines into words and follows the includes. Errors
 * carry the file and line where they arose. Both passes read through nextLine and wordsOfLine, so
 * they agree on what a line is.
 */
#include "driver/script.h"

#include "driver/failure.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <utility>

namespace korva::script {
namespace {

// Ends a circle of includes, which would otherwise never stop; the script itself has depth 0.
constexpr int DeepestInclude = 16;

/// Splits as a shell does: at blanks, but not within quotes or after a backslash, and up to a word that starts with #.
Words wordsOf(const std::string& line, const std::string& place)
{
    Words words;
    bool inWord = false;
    char quote = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char character = line[at];
        if (!quote && (character == ' ' || character == '\t')) {
            inWord = false;
            continue;
        }
        if (!inWord && character == '#')
            break;
        // A word begins before its first character is looked at, so a pair of quotes with nothing
        // between them gives an empty word. Quotes within a word do not end it: a"b c"d is the one
        // word ab cd.
        if (!std::exchange(inWord, true))
            words.emplace_back();

        // At the last character this reads the terminating null, which a std::string allows.
        const char next = line[at + 1];
        // Within single quotes a backslash is an ordinary character; within double quotes it
        // escapes only a double quote or another backslash.
        if (character == '\\' && (!quote || (quote == '"' && (next == '"' || next == '\\'))))
            words.back() += line[++at];
        else if (quote && character == quote)
            quote = 0;
        else if (!quote && (character == '"' || character == '\''))
            quote = character;
        else
            words.back() += character;
    }
    if (quote)
        throw Failure(place + ": a quote is not closed");
    return words;
}

/// The next line, joined with those that a final backslash continues it on.
std::optional<std::string> nextLine(std::istream& input, int& linesRead)
{
    std::optional<std::string> whole;
    for (std::string line; std::getline(input, line);) {
        ++linesRead;
        whole = whole.value_or("") + trimmed(line);
        if (!whole->ends_with('\\'))
            break;
        whole->pop_back();
    }
    return whole;
}

std::string textOf(const std::filesystem::path& file, const std::string& askedAt)
{
    if (file == "-")
        return {std::istreambuf_iterator(std::cin), {}};
    std::ifstream opened(file);
    // A directory can be opened as a stream on Linux without an error, so it is ruled out
    // separately.
    if (!opened || std::filesystem::is_directory(file))
        throw Failure(askedAt + ": cannot read " + file.string());
    return {std::istreambuf_iterator(opened), {}};
}

/// The names of a script's cases and the values of one of them.
struct Case {
    Words names;
    Words values;
};

/// With each $NAME of the case replaced by its value.
std::string filledIn(const std::string& line, const Case& values, const std::string& place)
{
    // A script without cases may use $ freely. With cases, every $ must begin a known name, even
    // in a comment, because the line is filled in before it is split.
    if (values.names.empty())
        return line;
    std::string filled;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] != '$') {
            filled += line[at];
            continue;
        }
        std::size_t end = at + 1;
        // The longest run of letters, digits and underscores is the name: with SIZE as 5, $SIZE-x
        // gives 5-x, but $SIZEx asks for SIZEx.
        while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_'))
            ++end;
        const std::string name = line.substr(at + 1, end - at - 1);
        const auto found = std::ranges::find(values.names, name);
        if (found == values.names.end())
            throw Failure(place + ": the cases name no $" + name);
        // casesOf has made sure that there are as many values as names. The value is not searched
        // for further names, but its blanks split words unless the line quotes it.
        filled += values.values[found - values.names.begin()];
        at = end - 1;
    }
    return filled;
}

/// The whole statement of an `sql` line is one word.
Words wordsOfLine(const std::string& line, const std::string& place)
{
    // Not split, so that the quotes and # signs of the statement stay as written.
    return line.starts_with("sql ") ? Words{"sql", line.substr(4)} : wordsOf(line, place);
}

bool namesCases(const Words& words)
{
    return !words.empty() && (words[0] == "cases" || words[0] == "case");
}

/// Whether the steps after an `only` line are the case's: those of the cases whose first value it names, or of all
/// cases when it names none.
bool isOwnPart(const Words& only, const Case& values, const std::string& place)
{
    if (values.values.empty())
        throw Failure(place + ": only a script with cases has parts of its own for some");
    // A bare only has one word and opens the part to all cases again.
    return only.size() == 1 || std::ranges::find(only.begin() + 1, only.end(), values.values[0]) != only.end();
}

void readSteps(const std::filesystem::path& file, const std::string& text, const Case& values, int depth,
               std::vector<Step>& steps)
{
    std::istringstream input(text);
    bool ownPart = true;
    for (int linesRead = 0;;) {
        // Taken before the line is read, so a continued line is known by its first part.
        const std::string place = file.string() + ":" + std::to_string(linesRead + 1);
        const std::optional<std::string> read = nextLine(input, linesRead);
        if (!read)
            return;
        const std::string line = filledIn(*read, values, place);
        Words words = wordsOfLine(line, place);
        const bool only = !words.empty() && words[0] == "only";
        // Cases are gathered from the script alone, so these lines in an included file would have
        // no effect and are refused.
        if ((namesCases(words) || only) && depth > 0)
            throw Failure(place + ": only the script itself has cases");
        if (only)
            ownPart = isOwnPart(words, values, place);
        // An include in another case's part is passed over here, before its file is opened.
        if (only || !ownPart)
            continue;
        if (words.size() == 2 && words[0] == "include") {
            // Relative to the folder of the file that includes it, not to the working directory.
            const std::filesystem::path included = (file.parent_path() / words[1]).lexically_normal();
            if (depth >= DeepestInclude)
                throw Failure(place + ": " + included.string() + " includes itself");
            const std::string includedText = textOf(included, place);
            if (included.extension() == ".sql")
                steps.push_back({place, included.string(), {"sql", includedText}});
            else
                readSteps(included, includedText, values, depth + 1, steps);
        } else if (!words.empty() && !namesCases(words)) {
            steps.push_back({place, line, std::move(words)});
        }
    }
}

/// The `cases` line of the script and each of its `case` lines; a script without them has one case of no names.
std::vector<Case> casesOf(const std::filesystem::path& file, const std::string& text)
{
    Words names;
    std::vector<Words> rows;
    std::istringstream input(text);
    for (int linesRead = 0;;) {
        const std::string place = file.string() + ":" + std::to_string(linesRead + 1);
        const std::optional<std::string> line = nextLine(input, linesRead);
        if (!line)
            break;
        Words words = wordsOfLine(*line, place);
        if (!namesCases(words))
            continue;
        const bool naming = words[0] == "cases";
        words.erase(words.begin());
        // Naming fails when it is done twice or names nothing; a case fails when its count
        // differs. After "cases SIZE COLOUR", "case 5 red" fits and "case 5" does not.
        if (naming ? !names.empty() || words.empty() : words.size() != names.size())
            throw Failure(place + ": a script names its cases once, and then gives each a value for every name");
        if (naming)
            names = std::move(words);
        else
            rows.push_back(std::move(words));
    }
    if (!names.empty() && rows.empty())
        throw Failure(file.string() + ": the cases are named, but there is none");
    if (rows.empty())
        return {{}};
    std::vector<Case> cases;
    for (Words& row : rows)
        cases.push_back({names, std::move(row)});
    return cases;
}

} // namespace

std::vector<Play> readScript(const std::filesystem::path& file)
{
    // Read once and handed to both passes, as standard input cannot be read a second time.
    const std::string text = textOf(file, "korva-script");
    if (file.extension() == ".sql")
        return {{"", {{"korva-script", file.string(), {"sql", text}}}}};
    std::vector<Play> plays;
    for (const Case& each : casesOf(file, text)) {
        Play& play = plays.emplace_back();
        // Named after the first value, the same one that only lines go by.
        if (!each.names.empty())
            play.name = each.names.front() + "=" + inQuotes(each.values.front());
        readSteps(file, text, each, 0, play.steps);
    }
    return plays;
}

std::int64_t numberOf(const std::string& word)
{
    std::int64_t number = 0;
    const char* const end = word.data() + word.size();
    // The whole word must be the number: 12x stops early, and an empty word, a leading plus or a
    // value beyond 64 bits fails as well.
    if (const auto [stop, error] = std::from_chars(word.data(), end, number); error != std::errc() || stop != end)
        throw Failure("a whole number", inQuotes(word));
    return number;
}

} // namespace korva::script
