#include "platform/reports/report.h"

#include "platform/runtime/paths.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/runtime/window.h"

#include <kainjow/mustache.hpp>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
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

/// A query's rows as the database gave them. The layout sees each as a mark, one small value, and asks for the values
/// of its columns only as it puts them out; so a long report holds no more than its rows while it is filled, where a
/// whole object of values for each would take many times their size.
class Rows {
public:
    explicit Rows(ResultSet result) : result_(std::move(result))
    {
        // A column may carry a picture in its name: "Qty @n-25.4".
        for (std::size_t column = 0; column < result_.names.size(); ++column) {
            const std::string& heading = result_.names[column];
            const auto at = heading.find('@');
            const auto picture = at == std::string::npos ? std::nullopt : std::optional(Picture(heading.substr(at)));
            columns_.try_emplace(lowerCase(trimmed(heading.substr(0, at))), column, picture);
        }
    }

    /// As many marks as rows, to stand in the layout's values.
    [[nodiscard]] mustache::data marks() const { return mustache::list(result_.rows.size(), mustache::data(true)); }

    /// The marks as they stand in the layout's values, for `of` to know them.
    void markedBy(const mustache::list& marks) { marks_ = marks.empty() ? nullptr : marks.data(); }

    /// The row of the mark, if it is one of these.
    [[nodiscard]] std::optional<std::size_t> rowOf(const mustache::data* mark) const
    {
        if (marks_ == nullptr || std::less<>()(mark, marks_) || !std::less<>()(mark, marks_ + result_.rows.size()))
            return std::nullopt;
        return static_cast<std::size_t>(mark - marks_);
    }

    /// The value of the row's column, if it has one of that name, in lower case.
    [[nodiscard]] std::optional<mustache::data> value(std::size_t row, const std::string& name) const
    {
        const auto column = columns_.find(name);
        if (column == columns_.end())
            return std::nullopt;
        const auto& [index, picture] = column->second;
        const Value& value = result_.rows[row][index];
        return shown(picture ? Value(trimmed(picture->format(value))) : value);
    }

private:
    ResultSet result_;
    std::map<std::string, std::pair<std::size_t, std::optional<Picture>>, std::less<>> columns_;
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

/// The text as it is put out, in parts that are joined at the end: a string that grew by itself would hold up to
/// twice its length, and three times while it moved.
class Parts {
public:
    Parts& operator<<(const std::string& text)
    {
        constexpr std::size_t Part = 1 << 20;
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
};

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
        for (const std::string* layout : {&read.title, &read.body})
            if (const mustache::mustache tags(*layout); !tags.is_valid())
                throw UnreadableReport(tags.error_message());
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
    std::vector<std::unique_ptr<Rows>> rows;
    {
        const StatementLimit bounded(wait);
        const Transaction snapshot(Transaction::ReadOnly);
        readAsReportRole();
        for (const ReportQuery& query : file_.queries) {
            try {
                rows.push_back(std::make_unique<Rows>(execute(query.bound(parameters_))));
                values.set(lowerCase(query.name), rows.back()->marks());
            } catch (const DatabaseError& failure) {
                const std::string why =
                    failure.cause() == DatabaseError::Cause::TimedOut
                        ? "it was stopped after " + secondsIn(wait) + " seconds, the wait that KORVA_REPORT_WAIT allows"
                        : failure.what();
                throw DatabaseError(named(fileName_) + ", query \"" + query.name + "\": " + why, failure.cause());
            }
        }
    }
    // A later query of the same name stands in the values in place of the earlier.
    std::set<std::string> named;
    for (std::size_t query = rows.size(); query-- > 0;)
        if (const std::string name = lowerCase(file_.queries[query].name); named.insert(name).second)
            rows[query]->markedBy(values.get(name)->list_value());

    PrintJob job{.title = file_.title.empty() ? title
                                              : trimmed(rendered(file_.title, values, rows, std::identity()).joined()),
                 .landscape = file_.landscape};
    Parts body = rendered(file_.body, values, rows, asHtml);
    // The rows are let go before the parts are joined, which for a moment holds the text twice.
    rows.clear();
    values = mustache::data();
    job.html = std::move(body).joined();
    return job;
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
