#include "driver/script.h"

#include "driver/failure.h"
#include "platform/runtime/text.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <utility>

namespace korva::script {
namespace {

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
        if (!std::exchange(inWord, true))
            words.emplace_back();

        const char next = line[at + 1];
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

void readSteps(const std::filesystem::path& file, const std::string& askedAt, int depth, std::vector<Step>& steps)
{
    std::ifstream opened(file);
    if (file != "-" && (!opened || std::filesystem::is_directory(file)))
        throw Failure(askedAt + ": cannot read " + file.string());
    if (depth > DeepestInclude)
        throw Failure(askedAt + ": " + file.string() + " includes itself");
    std::istream& input = file == "-" ? std::cin : opened;
    if (file.extension() == ".sql")
        return steps.push_back({askedAt, file.string(), {"sql", {std::istreambuf_iterator(input), {}}}});

    for (int linesRead = 0;;) {
        const std::string place = file.string() + ":" + std::to_string(linesRead + 1);
        const std::optional<std::string> line = nextLine(input, linesRead);
        if (!line)
            return;
        Words words = line->starts_with("sql ") ? Words{"sql", line->substr(4)} : wordsOf(*line, place);
        if (words.size() == 2 && words[0] == "include")
            readSteps((file.parent_path() / words[1]).lexically_normal(), place, depth + 1, steps);
        else if (!words.empty())
            steps.push_back({place, *line, std::move(words)});
    }
}

} // namespace

std::vector<Step> readScript(const std::filesystem::path& file)
{
    std::vector<Step> steps;
    readSteps(file, "korva-script", 0, steps);
    return steps;
}

std::int64_t numberOf(const std::string& word)
{
    std::int64_t number = 0;
    const char* const end = word.data() + word.size();
    if (const auto [stop, error] = std::from_chars(word.data(), end, number); error != std::errc() || stop != end)
        throw Failure("a whole number", inQuotes(word));
    return number;
}

} // namespace korva::script
