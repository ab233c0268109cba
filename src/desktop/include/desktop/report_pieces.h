// A report's HTML taken apart where a page may begin, so that it can be laid out a few pages at a time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korva::desktop {

/// Rows of a table that is not inside another, which no cell spans beyond; or the text between such tables.
struct ReportPiece {
    std::string_view html;
    int table = -1; ///< into ReportPieces::heads; -1 for text
    int rows = 0;   ///< a table without rows below its heading has one piece of none
};

struct ReportPieces {
    std::vector<ReportPiece> pieces;
    /// Of each table, its own tag and everything before its first row below the heading, such as the heading.
    std::vector<std::string_view> heads;
    /// The style elements with the index of the piece that holds each.
    std::vector<std::pair<std::string_view, std::size_t>> styles;

    /// The pieces [first, end) as a document of their own, under the style elements that come before them. A table
    /// begins with its head wherever its first piece does, and is closed after its last.
    [[nodiscard]] std::string html(std::size_t first, std::size_t end) const;
};

/// The pieces refer to the text, which must outlive them.
[[nodiscard]] ReportPieces piecesOf(std::string_view html);

} // namespace korva::desktop
