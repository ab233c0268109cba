#include "platform/reports/report.h"

#include "platform/runtime/paths.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/runtime/window.h"

#include <kainjow/mustache.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <regex>

namespace korva {

namespace {

namespace mustache = kainjow::mustache;

/// Finds names in any case, since the engines do not agree on that of a column.
class AnyCaseContext : public mustache::context<std::string> {
public:
    using context::context;

    const mustache::data* get(const std::string& name) const override { return context::get(lowerCase(name)); }
};

/// A blank value prints nothing and skips a section of its name.
mustache::data shown(const Value& value)
{
    if (value.isBlank())
        return false;
    return std::holds_alternative<Date>(value.content()) ? format(value, "@d6-") : value.text();
}

/// A column may carry a picture in its name: "Qty @n-25.4".
mustache::data rowsOf(const ResultSet& result)
{
    mustache::list rows(result.rows.size());
    for (std::size_t column = 0; column < result.names.size(); ++column) {
        const std::string& heading = result.names[column];
        const auto at = heading.find('@');
        const std::string name = lowerCase(trimmed(heading.substr(0, at)));
        const auto picture = at == std::string::npos ? std::nullopt : std::optional(Picture(heading.substr(at)));
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const Value& value = result.rows[row][column];
            rows[row].set(name, shown(picture ? Value(trimmed(picture->format(value))) : value));
        }
    }
    return rows;
}

std::string asHtml(const std::string& text)
{
    return joined(split(mustache::html_escape(text), '\n'), "<br>");
}

std::string rendered(const std::string& layout, const mustache::data& values,
                     const mustache::mustache::escape_handler& escape)
{
    mustache::mustache engine(layout);
    engine.set_custom_escape(escape);
    AnyCaseContext context(&values);
    return engine.render(context);
}

/// The text of HTML without its tags and entities, with one blank wherever there was space.
std::string plainText(std::string_view html)
{
    static const std::vector<std::pair<std::string_view, char>> entities{
        {"&nbsp;", ' '},  {"&lt;", '<'},   {"&gt;", '>'}, {"&quot;", '"'},
        {"&apos;", '\''}, {"&#39;", '\''}, {"&amp;", '&'}};
    std::string text;
    const auto put = [&text](char c) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            text += c;
        else if (!text.empty() && text.back() != ' ')
            text += ' ';
    };
    for (std::size_t at = 0; at < html.size();) {
        if (html[at] == '<') {
            const std::size_t end = html.find('>', at);
            at = end == std::string_view::npos ? html.size() : end + 1;
            put(' ');
            continue;
        }
        const auto entity = std::ranges::find_if(
            entities, [&](const auto& known) { return html[at] == '&' && html.substr(at).starts_with(known.first); });
        put(entity == entities.end() ? html[at] : entity->second);
        at += entity == entities.end() ? 1 : entity->first.size();
    }
    return trimmed(text);
}

/// The text of each element of the class "stamp", once, in the order they come: what the document is, which every
/// page repeats beside its number.
std::vector<std::string> stampsOf(const std::string& html)
{
    static const std::regex stampTag(R"re(^<(\w+)\b[^>]*\bclass\s*=\s*("|')(?:[^"']*\s)?stamp(?:\s[^"']*)?\2)re",
                                     std::regex::icase);
    std::vector<std::string> stamps;
    for (std::size_t found = html.find("stamp"); found != std::string::npos; found = html.find("stamp", found + 1)) {
        const std::size_t open = html.rfind('<', found);
        const std::size_t close = html.find('>', found);
        if (open == std::string::npos || close == std::string::npos || html.find('>', open) != close)
            continue;
        std::smatch tag;
        const std::string opening = html.substr(open, close + 1 - open);
        if (!std::regex_search(opening, tag, stampTag))
            continue;
        const std::size_t end = html.find("</" + tag.str(1), close);
        if (end == std::string::npos)
            continue;
        std::string text = plainText(std::string_view(html).substr(close + 1, end - close - 1));
        if (!text.empty() && std::ranges::find(stamps, text) == stamps.end())
            stamps.push_back(std::move(text));
        found = close;
    }
    return stamps;
}

/// The engine tells where its tags went wrong in the file with its pieces included: "Unclosed section "lines" at 812".
/// The first of the files that is wrong by itself is named instead, with the line, for whoever edits it.
std::string whereTagsFail(const ReportFile& file, const std::string& told)
{
    static const std::regex place(R"( at \d+$)");
    for (const std::filesystem::path& path : file.files) {
        const std::string layout = layoutOfFile(path);
        const mustache::mustache tags(layout);
        std::smatch at;
        const std::string& error = tags.error_message();
        if (tags.is_valid() || !std::regex_search(error, at, place))
            continue;
        const auto offset = std::min<std::size_t>(std::stoull(at.str().substr(4)), layout.size());
        const auto line = 1 + std::count(layout.begin(), layout.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
        return at.prefix().str() + " on line " + std::to_string(line) + " of " + path.string();
    }
    return told;
}

} // namespace

ReportFolders reportFolders()
{
    const auto variable = [](const char* name, std::string fallback) {
        const char* set = std::getenv(name);
        return set && *set ? std::string(set) : fallback;
    };
    const char* home = std::getenv("HOME");
    std::vector<std::filesystem::path> folders;
    const std::filesystem::path own = variable("XDG_CONFIG_HOME", home ? std::string(home) + "/.config" : "");
    if (own.is_absolute())
        folders.push_back(own / "korva" / "reports");
    for (const std::filesystem::path folder : split(variable("XDG_CONFIG_DIRS", "/etc/xdg"), ':')) {
        if (folder.is_absolute())
            folders.push_back(folder / "korva" / "reports");
    }
    folders.push_back(sharedFolder() / "reports");
    return folders;
}

bool CRYSTALRPT::ReportLoad(const std::string& file, const ReportFolders& folders)
{
    try {
        ReportFile read = readReportFile(folders, file);
        for (const std::string* layout : {&read.title, &read.body})
            if (const mustache::mustache tags(*layout); !tags.is_valid())
                throw UnreadableReport(whereTagsFail(read, tags.error_message()));
        file_ = std::move(read);
        fileName_ = file;
        return true;
    } catch (const UnreadableReport& failure) {
        loadFailure_ = named(file) + ": " + failure.what();
        std::cerr << loadFailure_ + "\n" << std::flush;
        return false;
    }
}

void CRYSTALRPT::ReportSetText(const std::string& name, const std::string& text)
{
    parameters_[lowerCase(name)] = text;
}

void CRYSTALRPT::ReportSetDate(const std::string& name, Date date)
{
    parameters_[lowerCase(name)] = date;
}

void CRYSTALRPT::ReportSetNumber(const std::string& name, double number)
{
    // PostgreSQL uses the index of a whole-number key only for a whole number.
    const bool whole = number == std::trunc(number) && std::abs(number) < 1e15;
    parameters_[lowerCase(name)] = whole ? Value(static_cast<std::int64_t>(number)) : Value(number);
}

/// "120", or "0.5".
std::string secondsIn(std::chrono::milliseconds wait)
{
    std::string text = std::to_string(wait.count() / 1000);
    if (const long long rest = wait.count() % 1000; rest != 0) {
        std::string thousandths = std::to_string(1000 + rest).substr(1);
        text += '.' + thousandths.substr(0, thousandths.find_last_not_of('0') + 1);
    }
    return text;
}

/// Why a query was stopped, and how a workstation lets queries run longer.
std::string stoppedAfter(std::chrono::milliseconds wait)
{
    constexpr std::chrono::seconds Longest(86'400);
    const std::string stopped = "it was stopped after " + secondsIn(wait) + " seconds, the ";
    if (wait >= Longest)
        return stopped + "longest wait that KORVA_REPORT_WAIT allows.";
    const auto longer = std::min<long long>(
        Longest.count(), std::max<long long>(600, 4 * std::chrono::ceil<std::chrono::seconds>(wait).count()));
    return stopped + "wait that KORVA_REPORT_WAIT allows. To wait longer, start the program with the variable set to "
           + "more seconds, such as KORVA_REPORT_WAIT=" + std::to_string(longer) + " korva.";
}

std::string CRYSTALRPT::named(const std::string& file) const
{
    return "Report " + (reportId_.empty() ? file : reportId_ + " (" + file + ")");
}

PrintJob CRYSTALRPT::filled(const std::string& title) const
{
    mustache::data values;
    values.set("title", title);
    for (const auto& [name, value] : parameters_)
        values.set(name, shown(value));

    // A query that never ends must not hold its window for ever.
    const std::chrono::milliseconds wait = waitFromEnvironment("KORVA_REPORT_WAIT", std::chrono::minutes(2));
    const StatementLimit bounded(wait);
    const Transaction snapshot(Transaction::ReadOnly);
    readAsReportRole();
    for (const ReportQuery& query : file_.queries) {
        try {
            values.set(lowerCase(query.name), rowsOf(execute(query.bound(parameters_))));
        } catch (const DatabaseError& failure) {
            const std::string why =
                failure.cause() == DatabaseError::Cause::TimedOut ? stoppedAfter(wait) : failure.what();
            throw DatabaseError(named(fileName_) + ", query \"" + query.name + "\": " + why, failure.cause());
        }
    }

    std::string html = rendered(file_.body, values, asHtml);
    std::vector<std::string> stamps = stampsOf(html);
    return {.title = file_.title.empty() ? title : trimmed(rendered(file_.title, values, std::identity())),
            .html = std::move(html),
            .stamps = std::move(stamps),
            .landscape = file_.landscape};
}

void VQ_CRPREVIEWPRINT(const CRYSTALRPT& report, const std::string& title, const std::string& documentType,
                       const std::string& documentNumber, int documentKey, PrintMode mode)
{
    if (mode != PrintMode::Print && mode != PrintMode::Preview)
        return;
    PrintJob job = report.filled(title);
    job.previewFirst = mode == PrintMode::Preview;
    job.parent = Window::presentFrontmost();
    job.document = {.type = documentType, .number = documentNumber, .key = documentKey};
    if (display().print(job))
        DBA::MarkDocumentPrinted(documentType, documentNumber, documentKey);
}

} // namespace korva
