#include "platform/reports/report_file.h"

#include "platform/runtime/text.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace korva {

namespace {

/// Stops a file that includes itself.
constexpr int DeepestInclusion = 4;

/// The file of that name in the first folder that has one.
std::filesystem::path located(const ReportFolders& folders, const std::filesystem::path& name)
{
    // The name may come from the database, which must not be able to print any file of this machine.
    if (name.has_root_path() || std::ranges::count(name, std::filesystem::path("..")) > 0)
        throw UnreadableReport("the file " + name.string() + " lies outside " + folders.searched.back().string());
    for (const std::filesystem::path& folder : folders.searched) {
        if (std::error_code error; std::filesystem::is_regular_file(folder / name, error))
            return folder / name;
    }
    // Named in the last folder, the shipped one, where a file of the program's own would be.
    std::string missing = "there is no file " + (folders.searched.back() / name).string();
    if (folders.searched.size() > 1) {
        std::vector<std::string> before;
        for (auto folder = folders.searched.begin(); folder + 1 != folders.searched.end(); ++folder)
            before.push_back(folder->string());
        missing += ", nor in " + joined(before, ", ");
    }
    throw UnreadableReport(missing);
}

std::string textOfFile(const std::filesystem::path& path)
{
    std::ostringstream text;
    if (!(text << std::ifstream(path).rdbuf()))
        throw UnreadableReport("the file " + path.string() + " cannot be read");
    return text.str();
}

std::string attributeText(const std::string& text)
{
    std::string escaped;
    for (const char c : text)
        escaped += c == '&' ? "&amp;" : c == '"' ? "&quot;" : std::string(1, c);
    return escaped;
}

/// Relative images are found as report files are, since the layout is drawn far from its folder.
std::string withImagesFound(const ReportFolders& folders, const std::string& text)
{
    static const std::regex image(R"re((<img\b[^>]*?\bsrc\s*=\s*)(?:"([^"]*)"|'([^']*)'))re", std::regex::icase);
    static const std::regex kept(R"(^(\w[\w+.-]*:|/|\{\{|$))");
    std::string found;
    auto rest = text.begin();
    for (std::smatch match; std::regex_search(rest, text.end(), match, image); rest = match[0].second) {
        const std::string source = match[2].matched ? match.str(2) : match.str(3);
        found += match.prefix().str() + match.str(1);
        found += std::regex_search(source, kept) ? match.str().substr(match.length(1))
                                                 : '"' + attributeText(located(folders, source).string()) + '"';
    }
    return found.append(rest, text.end());
}

/// Replaces each piece that runs from `opening` to `closing` by the `replacement` of what stands between them.
template <typename Replacement>
void replaceEach(std::string& text, std::string_view opening, std::string_view closing, Replacement replacement)
{
    for (auto start = text.find(opening); start != std::string::npos; start = text.find(opening, start)) {
        const auto inside = start + opening.size();
        const auto end = text.find(closing, inside);
        if (end == std::string::npos)
            throw UnreadableReport(std::string(opening) + " is not closed by " + std::string(closing));
        const std::string replaced = replacement(text.substr(inside, end - inside));
        text.replace(start, end + closing.size() - start, replaced);
        start += replaced.size();
    }
}

/// `left` is what the layout may still grow by, and shrinks by what is read.
std::string textOfFile(const std::filesystem::path& path, std::size_t& left)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > left)
        throw UnreadableReport("with what it includes, it comes to more than "
                               + std::to_string(LongestReportLayout >> 20) + " MB");
    left -= error ? 0 : static_cast<std::size_t>(size);
    return textOfFile(path);
}

/// Partials are included here rather than while rendering, so that they can bring queries of their own. `files` gets
/// each file read, in order.
std::string withPartials(const ReportFolders& folders, const std::string& name,
                         std::vector<std::filesystem::path>& files, std::size_t& left, int depth = 0)
{
    if (depth > DeepestInclusion)
        throw UnreadableReport("the inclusions of " + name + " go too deep");
    files.push_back(located(folders, name));
    std::string text = textOfFile(files.back(), left);
    replaceEach(text, "{{>", "}}", [&](const std::string& partial) {
        return withPartials(folders, trimmed(partial) + ".html", files, left, depth + 1);
    });
    return text;
}

/// From `lines">SELECT ...`.
ReportQuery queryOf(const std::string& element)
{
    constexpr std::string_view NameEnd = "\">";
    const auto end = element.find(NameEnd);
    if (end == std::string::npos)
        throw UnreadableReport("a query has no name");
    return {element.substr(0, end), element.substr(end + NameEnd.size())};
}

} // namespace

std::string layoutOfFile(const std::filesystem::path& path)
{
    std::string text = textOfFile(path);
    const auto blank = [&text](std::string_view opening, std::string_view closing) {
        for (auto start = text.find(opening); start != std::string::npos; start = text.find(opening, start)) {
            const auto close = text.find(closing, start + opening.size());
            const auto end = close == std::string::npos ? text.size() : close + closing.size();
            std::replace_if(
                text.begin() + static_cast<std::ptrdiff_t>(start), text.begin() + static_cast<std::ptrdiff_t>(end),
                [](char c) { return c != '\n'; }, ' ');
            start = end;
        }
    };
    blank("<!--", "-->");
    blank("<query name=\"", "</query>");
    return text;
}

Sql ReportQuery::bound(const ReportParameters& parameters) const
{
    // Any other statement could end the read-only transaction in which the queries run.
    static const std::regex select(R"(^\s*(SELECT|WITH)\b)", std::regex::icase);
    if (!std::regex_search(text, select))
        throw DatabaseError("The query does not begin with SELECT or WITH.");

    static const std::regex token(R"('[^']*'|"[^"]*"|--.*|::|:(\w+))");
    Sql sql;
    auto rest = text.begin();
    for (std::smatch found; std::regex_search(rest, text.end(), found, token); rest = found[0].second) {
        sql.text += found.prefix().str() + (found[1].matched ? "?" : found.str());
        if (found[1].matched) {
            const auto parameter = parameters.find(lowerCase(found.str(1)));
            sql.values.push_back(parameter == parameters.end() ? Value() : parameter->second);
        }
    }
    sql.text.append(rest, text.end());
    return sql;
}

ReportFile readReportFile(const ReportFolders& folders, const std::string& name)
{
    std::size_t left = LongestReportLayout;
    ReportFile file;
    file.body = withPartials(folders, name, file.files, left);
    replaceEach(file.body, "<!--", "-->", [](const std::string&) { return ""; });
    file.body = withImagesFound(folders, file.body);
    replaceEach(file.body, "<query name=\"", "</query>", [&](const std::string& element) {
        file.queries.push_back(queryOf(element));
        return "";
    });
    replaceEach(file.body, "<title>", "</title>", [&](const std::string& title) {
        file.title = title;
        return "";
    });
    file.landscape = file.body.find(R"(<meta name="orientation" content="landscape">)") != std::string::npos;
    return file;
}

} // namespace korva
