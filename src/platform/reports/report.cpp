#include "platform/reports/report.h"

#include "platform/runtime/paths.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/runtime/window.h"

#include <kainjow/mustache.hpp>

#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <regex>
#include <set>

namespace korva {

namespace {

namespace mustache = kainjow::mustache;

/// A blank value prints nothing and skips a section of its name.
mustache::data shown(const Value& value)
{
    if (value.isBlank())
        return false;
    return std::holds_alternative<Date>(value.content()) ? format(value, "@d6-") : value.text();
}

/// What each name of a report's values can print at most, and how often a section of that name repeats, so that
/// what a layout prints is known before it is rendered.
class Extent {
public:
    /// Escaped, a text is longest; unescaped, as in the title, it is no longer.
    void note(const std::string& name, std::size_t printed)
    {
        std::size_t& longest = longest_[name];
        longest = std::max(longest, printed);
    }

    void noteRows(const std::string& name, std::size_t count) { rows_[name] = std::max(rows_[name], count); }

    /// Of a tag's name, which may be dotted ("sheet.LaNo") or "." for the current value.
    [[nodiscard]] std::size_t longest(const std::string& tag) const
    {
        if (trimmed(tag) == ".") {
            std::size_t longestOfAll = 0;
            for (const auto& [name, longest] : longest_)
                longestOfAll = std::max(longestOfAll, longest);
            return longestOfAll;
        }
        const auto found = longest_.find(lastName(tag));
        return found == longest_.end() ? 0 : found->second;
    }

    /// Only a query's rows repeat a section; any other value shows it once or not at all.
    [[nodiscard]] std::size_t repeats(const std::string& tag) const
    {
        const auto found = rows_.find(lastName(tag));
        return found == rows_.end() ? 1 : found->second;
    }

private:
    static std::string lastName(const std::string& tag)
    {
        const std::string name = lowerCase(trimmed(tag));
        return name.substr(name.find_last_of('.') + 1);
    }

    std::map<std::string, std::size_t> longest_;
    std::map<std::string, std::size_t> rows_;
};

/// That of the text as the layout puts it out, escaped.
std::size_t escapedSize(std::string_view text)
{
    std::size_t size = 0;
    for (const char c : text)
        size += c == '&' ? 5 : c == '<' || c == '>' ? 4 : c == '"' || c == '\'' ? 6 : c == '\n' ? 4 : 1;
    return size;
}

/// Without a copy of a text, since a long report measures every value of its rows.
std::size_t printedSize(const Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value.content()))
        return escapedSize(*text);
    if (value.isBlank())
        return 0;
    return escapedSize(std::holds_alternative<Date>(value.content()) ? format(value, "@d6-") : value.text());
}

/// A query's rows, each value as the layout prints it, in one text. The layout sees each row as a mark, one small
/// value, and asks for the values of its columns only as it puts them out. The rows that the database gave are let go
/// one by one as they are read: a value of its own for each would take several times what the report prints.
class Rows {
public:
    explicit Rows(ResultSet result) : count_(result.rows.size()), width_(result.names.size())
    {
        // A column may carry a picture in its name: "Qty @n-25.4".
        std::vector<std::optional<Picture>> pictures(width_);
        for (std::size_t column = 0; column < width_; ++column) {
            const std::string& heading = result.names[column];
            const auto at = heading.find('@');
            if (at != std::string::npos)
                pictures[column] = Picture(heading.substr(at));
            columns_.try_emplace(lowerCase(trimmed(heading.substr(0, at))), column);
        }
        // What each column prints at most: a number's or a date's picture its width, else the longest value.
        longest_.resize(width_);
        for (std::size_t column = 0; column < width_; ++column)
            if (pictures[column] && pictures[column]->kind() != Kind::Text)
                longest_[column] = static_cast<std::size_t>(pictures[column]->width()) + 2;
        ends_.reserve(count_ * width_ + 1);
        ends_.push_back(0);
        for (std::vector<Value>& row : result.rows) {
            for (std::size_t column = 0; column < width_; ++column) {
                const Value& value = row[column];
                const std::optional<Picture>& picture = pictures[column];
                if (!picture || picture->kind() == Kind::Text)
                    longest_[column] = std::max(longest_[column], printedSize(value));
                // A blank value prints nothing, and any other prints something: none is kept of a blank one.
                const Value printed = picture ? Value(trimmed(picture->format(value))) : Value();
                const Value& shownValue = picture ? printed : value;
                if (!shownValue.isBlank())
                    texts_ += std::holds_alternative<Date>(shownValue.content()) ? format(shownValue, "@d6-")
                                                                                 : shownValue.text();
                ends_.push_back(texts_.size());
            }
            std::vector<Value>().swap(row);
        }
        texts_.shrink_to_fit();
    }

    /// Notes what each column prints at most.
    void measure(Extent& extent) const
    {
        for (const auto& [name, column] : columns_)
            extent.note(name, longest_[column]);
    }

    [[nodiscard]] std::size_t count() const { return count_; }

    /// As many marks as rows, to stand in the layout's values.
    [[nodiscard]] mustache::data marks() const { return mustache::list(count_, mustache::data(true)); }

    /// The marks as they stand in the layout's values, for `of` to know them.
    void markedBy(const mustache::list& marks) { marks_ = marks.empty() ? nullptr : marks.data(); }

    /// The row of the mark, if it is one of these.
    [[nodiscard]] std::optional<std::size_t> rowOf(const mustache::data* mark) const
    {
        if (marks_ == nullptr || std::less<>()(mark, marks_) || !std::less<>()(mark, marks_ + count_))
            return std::nullopt;
        return static_cast<std::size_t>(mark - marks_);
    }

    /// The value of the row's column, if it has one of that name, in lower case.
    [[nodiscard]] std::optional<mustache::data> value(std::size_t row, const std::string& name) const
    {
        const auto column = columns_.find(name);
        if (column == columns_.end())
            return std::nullopt;
        const std::size_t cell = row * width_ + column->second;
        if (ends_[cell] == ends_[cell + 1])
            return mustache::data(false);
        return mustache::data(texts_.substr(ends_[cell], ends_[cell + 1] - ends_[cell]));
    }

private:
    std::size_t count_;
    std::size_t width_;
    std::map<std::string, std::size_t, std::less<>> columns_;
    std::vector<std::size_t> longest_; ///< of each column
    std::string texts_;                ///< of all values, row after row
    std::vector<std::size_t> ends_;    ///< of each value in `texts_`, after a 0
    const mustache::data* marks_ = nullptr;
};

/// Finds names in any case, since the engines do not agree on that of a column, and the values of the rows of
/// queries when their marks are asked.
class ReportContext : public mustache::basic_context<std::string> {
public:
    ReportContext(const mustache::data& values, const std::vector<std::unique_ptr<Rows>>& rows) : rows_(rows)
    {
        push(&values);
    }

    void push(const mustache::data* data) override
    {
        items_.push_back(data);
        made_.emplace_back();
    }

    /// The values made while the item was the innermost go with it; none is in use beyond its section.
    void pop() override
    {
        items_.pop_back();
        made_.pop_back();
    }

    const mustache::data* get(const std::string& name) const override
    {
        if (name == ".")
            return items_.back();
        const std::vector<std::string> path = split(lowerCase(name), '.');
        const mustache::data* found = nullptr;
        for (auto item = items_.rbegin(); item != items_.rend() && found == nullptr; ++item)
            found = member(*item, path.front());
        for (std::size_t step = 1; step < path.size() && found != nullptr; ++step)
            found = member(found, path[step]);
        return found;
    }

    const mustache::data* get_partial(const std::string& name) const override { return get(name); }

private:
    [[nodiscard]] const mustache::data* member(const mustache::data* item, const std::string& name) const
    {
        for (const std::unique_ptr<Rows>& rows : rows_)
            if (const auto row = rows->rowOf(item)) {
                std::optional<mustache::data> value = rows->value(*row, name);
                if (!value)
                    return nullptr;
                made_.back().push_back(std::make_unique<mustache::data>(std::move(*value)));
                return made_.back().back().get();
            }
        return item->get(name);
    }

    const std::vector<std::unique_ptr<Rows>>& rows_;
    std::vector<const mustache::data*> items_; ///< the innermost last
    mutable std::vector<std::vector<std::unique_ptr<mustache::data>>> made_;
};

/// Thrown when what a report puts out passes LargestReport.
struct TooLarge {};

/// The text as it is put out, in parts that are joined at the end: a string that grew by itself would hold up to
/// twice its length, and three times while it moved. Sections nested over the rows could make far more than any
/// printer takes, or the memory holds: past LargestReport it throws TooLarge.
class Parts {
public:
    Parts& operator<<(const std::string& text)
    {
        constexpr std::size_t Part = 1 << 20;
        if ((size_ += text.size()) > LargestReport)
            throw TooLarge();
        if (parts_.empty() || parts_.back().size() + text.size() > parts_.back().capacity()) {
            parts_.emplace_back();
            parts_.back().reserve(std::max(Part, text.size()));
        }
        parts_.back() += text;
        return *this;
    }

    [[nodiscard]] std::string joined() &&
    {
        std::size_t size = 0;
        for (const std::string& part : parts_)
            size += part.size();
        std::string text;
        text.reserve(size);
        for (std::string& part : parts_) {
            text += part;
            std::string().swap(part);
        }
        return text;
    }

private:
    std::vector<std::string> parts_;
    std::size_t size_ = 0;
};

/// A layout's tags, as the renderer reads them, with the text before each: "{{#lines}}", "{{No_}}", "{{/lines}}".
struct Tag {
    enum Kind { Value, Section, End, Other } kind;
    std::string name;
    std::size_t textBefore;
};

std::vector<Tag> tagsOf(const std::string& layout)
{
    std::vector<Tag> tags;
    std::string opening = "{{";
    std::string closing = "}}";
    std::size_t at = 0;
    for (auto start = layout.find(opening); start != std::string::npos; start = layout.find(opening, at)) {
        auto inside = start + opening.size();
        const bool triple = opening == "{{" && layout.compare(inside, 1, "{") == 0;
        const auto end = layout.find(triple ? "}}}" : closing, inside += triple ? 1 : 0);
        if (end == std::string::npos)
            break; // the renderer refuses it
        const std::string text = trimmed(layout.substr(inside, end - inside));
        Tag tag{Tag::Other, "", start - at};
        at = end + (triple ? 3 : closing.size());
        if (triple || text.empty())
            tag = {Tag::Value, text, tag.textBefore};
        else if (text.size() > 2 && text.front() == '=' && text.back() == '=') {
            const std::vector<std::string> delimiters = split(trimmed(text.substr(1, text.size() - 2)), ' ');
            if (delimiters.size() >= 2) {
                opening = delimiters.front();
                closing = delimiters.back();
            }
        } else if (text.front() == '#' || text.front() == '^')
            tag = {Tag::Section, trimmed(text.substr(1)), tag.textBefore};
        else if (text.front() == '/')
            tag = {Tag::End, trimmed(text.substr(1)), tag.textBefore};
        else if (text.front() == '&')
            tag = {Tag::Value, trimmed(text.substr(1)), tag.textBefore};
        else if (text.front() != '!' && text.front() != '>')
            tag = {Tag::Value, text, tag.textBefore};
        tags.push_back(std::move(tag));
    }
    tags.push_back({Tag::Other, "", layout.size() - at});
    return tags;
}

int deepestSection(const std::string& layout)
{
    int depth = 0;
    int deepest = 0;
    for (const Tag& tag : tagsOf(layout)) {
        if (tag.kind == Tag::Section)
            deepest = std::max(deepest, ++depth);
        else if (tag.kind == Tag::End)
            --depth;
    }
    return deepest;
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

/// At least as much as the layout prints, and more than `most` only when it would print more.
std::size_t mostPrinted(const std::string& layout, const Extent& extent, std::size_t most)
{
    const auto sum = [most](std::size_t a, std::size_t b) { return std::min(most + 1, a + b); };
    const auto product = [most](std::size_t a, std::size_t b) {
        return a == 0 || b == 0 ? 0 : b > (most + 1) / a ? most + 1 : a * b;
    };
    std::vector<std::size_t> printed{0};
    std::vector<std::string> sections;
    for (const Tag& tag : tagsOf(layout)) {
        printed.back() = sum(printed.back(), tag.textBefore);
        if (tag.kind == Tag::Value)
            printed.back() = sum(printed.back(), extent.longest(tag.name));
        else if (tag.kind == Tag::Section) {
            printed.push_back(0);
            sections.push_back(tag.name);
        } else if (tag.kind == Tag::End && !sections.empty()) {
            const std::size_t inside = product(printed.back(), extent.repeats(sections.back()));
            printed.pop_back();
            sections.pop_back();
            printed.back() = sum(printed.back(), inside);
        }
    }
    return std::accumulate(printed.begin(), printed.end(), std::size_t(0), sum);
}

std::string asHtml(const std::string& text)
{
    return joined(split(mustache::html_escape(text), '\n'), "<br>");
}

Parts rendered(const std::string& layout, const mustache::data& values, const std::vector<std::unique_ptr<Rows>>& rows,
               const mustache::mustache::escape_handler& escape)
{
    mustache::mustache engine(layout);
    engine.set_custom_escape(escape);
    ReportContext context(values, rows);
    Parts parts;
    engine.render(context, parts);
    return parts;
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
        for (const std::string* layout : {&read.title, &read.body}) {
            if (deepestSection(*layout) > DeepestReportSection)
                throw UnreadableReport("its sections nest more than " + std::to_string(DeepestReportSection) + " deep");
            if (const mustache::mustache tags(*layout); !tags.is_valid())
                throw UnreadableReport(whereTagsFail(read, tags.error_message()));
        }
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
    Extent extent;
    values.set("title", title);
    extent.note("title", escapedSize(title));
    for (const auto& [name, value] : parameters_) {
        values.set(name, shown(value));
        extent.note(name, printedSize(value));
    }

    // A query that never ends must not hold its window for ever.
    const std::chrono::milliseconds wait = waitFromEnvironment("KORVA_REPORT_WAIT", std::chrono::minutes(2));
    std::vector<std::unique_ptr<Rows>> rows;
    {
        const StatementLimit bounded(wait);
        const Transaction snapshot(Transaction::ReadOnly);
        readAsReportRole();
        for (const ReportQuery& query : file_.queries) {
            try {
                rows.push_back(std::make_unique<Rows>(execute(query.bound(parameters_))));
                values.set(lowerCase(query.name), rows.back()->marks());
                rows.back()->measure(extent);
                extent.noteRows(lowerCase(query.name), rows.back()->count());
            } catch (const DatabaseError& failure) {
                const std::string why =
                    failure.cause() == DatabaseError::Cause::TimedOut ? stoppedAfter(wait) : failure.what();
                throw DatabaseError(named(fileName_) + ", query \"" + query.name + "\": " + why, failure.cause());
            }
        }
    }
    // The values that the database gave for the rows are free now, but stay with the process until it gives them
    // back; the text would otherwise be made on top of them. The sanitizers' allocators keep memory of their own,
    // which glibc's trim must not walk: it reads arenas that are not there.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    malloc_trim(0);
#endif

    // A later query of the same name stands in the values in place of the earlier.
    std::set<std::string> seen;
    for (std::size_t query = rows.size(); query-- > 0;)
        if (const std::string name = lowerCase(file_.queries[query].name); seen.insert(name).second)
            rows[query]->markedBy(values.get(name)->list_value());

    // Sections nested over the rows could make far more than any printer takes, or the memory holds.
    if (mostPrinted(file_.title, extent, LargestReport) + mostPrinted(file_.body, extent, LargestReport)
        > LargestReport)
        throw DatabaseError(named(fileName_) + ": filled with the rows of its queries, it would come to more than "
                            + std::to_string(LargestReport >> 20) + " MB");
    try {
        PrintJob job{.title = file_.title.empty()
                                  ? title
                                  : trimmed(rendered(file_.title, values, rows, std::identity()).joined()),
                     .landscape = file_.landscape};
        Parts body = rendered(file_.body, values, rows, asHtml);
        // The rows are let go before the parts are joined, which for a moment holds the text twice.
        rows.clear();
        values = mustache::data();
        job.html = std::move(body).joined();
        job.stamps = stampsOf(job.html);
        return job;
    } catch (const TooLarge&) {
        throw DatabaseError(named(fileName_) + ": filled with the rows of its queries, it would come to more than "
                            + std::to_string(LargestReport >> 20) + " MB");
    }
}

void VQ_CRPREVIEWPRINT(const CRYSTALRPT& report, const std::string& title, const std::string& documentType,
                       const std::string& documentNumber, int documentKey, PrintMode mode)
{
    if (mode != PrintMode::Print && mode != PrintMode::Preview)
        return;
    PrintJob job = report.filled(title);
    job.report = report.reportId();
    job.previewFirst = mode == PrintMode::Preview;
    job.parent = Window::presentFrontmost();
    job.document = {.type = documentType, .number = documentNumber, .key = documentKey};
    if (display().print(job))
        DBA::MarkDocumentPrinted(documentType, documentNumber, documentKey);
}

} // namespace korva
