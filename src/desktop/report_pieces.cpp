/*
 * Cuts the HTML of a report into pieces and joins a range of them back into HTML. One forward pass
 * over the tags does the cutting, without a document tree: text outside tables makes one kind of
 * piece, and a group of table rows that cell spans hold together makes the other. A row piece
 * refers by number to the opening part of its table, which is kept apart, so that a table cut
 * between two ranges can be opened and closed again in both.
 */
#include "desktop/report_pieces.h"

#include <algorithm>
#include <cctype>

namespace korva::desktop {
namespace {

constexpr auto Nowhere = std::string_view::npos;

char lower(char c)
{
    // The cast matters: a byte above 127 may be a negative char, for which tolower is undefined.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool isBlank(std::string_view text)
{
    // Empty text counts as blank too, so two tables that follow each other directly get no piece
    // between them.
    return std::ranges::all_of(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

/// Just after the '>' of the tag that begins at `at`, with no regard to one within quotes.
std::size_t tagEnd(std::string_view html, std::size_t at)
{
    // The quote that is open now, or 0. In `<td title="a>b">` the first '>' is passed over,
    // because the quote is still open there. A tag that never ends reaches to the end of the HTML.
    char quote = 0;
    for (std::size_t i = at + 1; i < html.size(); ++i) {
        if (quote != 0) {
            if (html[i] == quote)
                quote = 0;
        } else if (html[i] == '"' || html[i] == '\'')
            quote = html[i];
        else if (html[i] == '>')
            return i + 1;
    }
    return html.size();
}

/// Where `</name` begins from `at` on, in any case.
std::size_t closingTag(std::string_view html, std::string_view name, std::size_t at)
{
    // Only the letters of the HTML are lowered, so the name must come in lower case. Near the end
    // of the HTML `rest` is shorter than the name, and the comparison simply fails.
    for (at = html.find("</", at); at != Nowhere; at = html.find("</", at + 2)) {
        const std::string_view rest = html.substr(at + 2, name.size());
        if (std::ranges::equal(rest, name, [](char a, char b) { return lower(a) == b; }))
            return at;
    }
    return Nowhere;
}

struct Tag {
    std::string name; ///< in lower case; empty for a '<' that opens no tag
    bool closing = false;
    std::size_t end = 0;
};

Tag tagAt(std::string_view html, std::size_t at)
{
    Tag tag;
    std::size_t i = at + 1;
    if (i < html.size() && html[i] == '/') {
        tag.closing = true;
        ++i;
    }
    while (i < html.size() && std::isalnum(static_cast<unsigned char>(html[i])) != 0)
        tag.name += lower(html[i++]);
    // The end lies beyond `at` in either case, which keeps the loop in piecesOf moving. For "a <
    // 5" there is no name, and reading goes on just after the '<'.
    tag.end = tag.name.empty() ? at + 1 : tagEnd(html, at);
    return tag;
}

/// The rows that a cell's tag says it spans, 1 by default.
int rowSpanOf(std::string_view tag)
{
    std::string text(tag);
    std::ranges::transform(text, text.begin(), lower);
    std::size_t at = text.find("rowspan");
    if (at == Nowhere)
        return 1;
    // Steps over the 7 letters of the word, then over the equals sign, quotes and blanks:
    // `rowspan="3"` leaves `at` on the 3. If nothing follows, `at` is past the end and the loop
    // below does not run.
    at = text.find_first_not_of(" \t\r\n=\"'", at + 7);
    int span = 0;
    // The bound keeps the number from overflowing an int: the last digit is taken at 99999 at
    // most, which gives 999999.
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0 && span < 100'000)
        span = span * 10 + (text[at++] - '0');
    // A span of 0, or one without a number, counts as a single row.
    return std::max(span, 1);
}

} // namespace

std::string ReportPieces::html(std::size_t first, std::size_t end) const
{
    std::string html;
    // A style carries the number of the piece that was next when it was read. A range from 2 gets
    // the styles numbered 0 and 1 in front; one numbered 2 is not added, since a text piece 2 has
    // it in its own HTML.
    for (const auto& [style, piece] : styles)
        if (piece < first)
            html += style;
    for (std::size_t at = first; at < end; ++at) {
        const ReportPiece& piece = pieces[at];
        const bool inTable = piece.table >= 0;
        // The head goes in front of the first piece of each table, and again when the range starts
        // in the middle of one. Row pieces do not contain the closing tag, so it is added after
        // the last one.
        if (inTable && (at == first || pieces[at - 1].table != piece.table))
            html += heads[piece.table];
        html += piece.html;
        if (inTable && (at + 1 == end || pieces[at + 1].table != piece.table))
            html += "</table>";
    }
    return html;
}

ReportPieces piecesOf(std::string_view html)
{
    ReportPieces result;
    std::size_t text = 0; ///< where the text since the last table begins
    int depth = 0;        ///< of tables within tables
    std::size_t tableBegin = 0;
    bool inHead = false;
    bool hasRows = false;
    // The rows being read, which end where the next begin unless a cell spans beyond.
    std::size_t groupBegin = Nowhere;
    int groupRows = 0;
    int spanned = 0; ///< rows reached by the group's cells

    const auto endText = [&](std::size_t end) {
        if (const std::string_view piece = html.substr(text, end - text); !isBlank(piece))
            result.pieces.push_back({.html = piece});
    };
    const auto endGroup = [&](std::size_t end) {
        // Without an open group there is nothing to end, so this may be called at any tag that
        // could end one.
        if (groupBegin == Nowhere)
            return;
        result.pieces.push_back({.html = html.substr(groupBegin, end - groupBegin),
                                 .table = static_cast<int>(result.heads.size()) - 1,
                                 .rows = groupRows});
        groupBegin = Nowhere;
    };

    for (std::size_t at = html.find('<'); at != Nowhere; at = html.find('<', at)) {
        // A comment may contain tags, so it is skipped as a whole; one that is not closed takes
        // the rest of the HTML.
        if (html.substr(at, 4) == "<!--") {
            const std::size_t close = html.find("-->", at);
            at = close == Nowhere ? html.size() : close + 3;
            continue;
        }
        const Tag tag = tagAt(html, at);
        if (!tag.closing && (tag.name == "style" || tag.name == "script" || tag.name == "title")) {
            // Their text is not HTML.
            const std::size_t close = closingTag(html, tag.name, tag.end);
            const std::size_t end = close == Nowhere ? html.size() : tagEnd(html, close);
            if (tag.name == "style")
                result.styles.emplace_back(html.substr(at, end - at), result.pieces.size());
            at = end;
            continue;
        }
        // The count rises for nested tables as well, though only an outermost one starts a new
        // head. What lies at depth 2 or more matches none of the row and cell cases, and so stays
        // part of the outer row.
        if (tag.name == "table" && !tag.closing && depth++ == 0) {
            endText(at);
            tableBegin = at;
            result.heads.emplace_back();
            inHead = false;
            hasRows = false;
        } else if (tag.name == "table" && tag.closing && depth > 0 && --depth == 0) {
            endGroup(at);
            // A table with no rows outside its thead still needs a piece, or it would vanish. Its
            // whole content becomes the head, and the piece has no HTML of its own.
            if (!hasRows) {
                result.heads.back() = html.substr(tableBegin, at - tableBegin);
                result.pieces.push_back({.table = static_cast<int>(result.heads.size()) - 1});
            }
            text = tag.end;
        } else if (depth == 1 && tag.name == "thead")
            inHead = !tag.closing;
        else if (depth == 1 && tag.name == "tr" && !tag.closing && !inHead) {
            // The head is everything from the table tag to the first row outside thead, column
            // headings included.
            if (!hasRows) {
                hasRows = true;
                result.heads.back() = html.substr(tableBegin, at - tableBegin);
            }
            // Example: a first row with a cell of rowspan 3 sets `spanned` to 3. The next two rows
            // raise `groupRows` to 2 and 3 and stay in the group; the fourth finds 3 < 3 false and
            // starts a new one.
            if (groupBegin != Nowhere && groupRows < spanned)
                ++groupRows;
            else {
                endGroup(at);
                groupBegin = at;
                groupRows = 1;
                spanned = 1;
            }
        } else if (depth == 1 && (tag.name == "td" || tag.name == "th") && !tag.closing && groupBegin != Nowhere)
            spanned = std::max(spanned, groupRows - 1 + rowSpanOf(html.substr(at, tag.end - at)));
        else if (depth == 1 && (tag.name == "tbody" || tag.name == "tfoot"))
            endGroup(at);
        at = tag.end;
    }
    // The single piece holds all the HTML, its styles included, so none are listed beside it.
    if (depth != 0) // a table that is not closed is left to Qt as it is
        return {.pieces = {{.html = html}}};
    endText(html.size());
    return result;
}

} // namespace korva::desktop
