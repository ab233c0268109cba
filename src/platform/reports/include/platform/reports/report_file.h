// A report's file, taken apart into its queries and its layout. docs/reports.md describes the format.
#pragma once

#include "platform/database/connection.h"

#include <filesystem>
#include <map>

namespace korva {

/// By their names in lower case.
using ReportParameters = std::map<std::string, Value>;

struct ReportQuery {
    std::string name;
    std::string text;

    /// With each :Name bound to that parameter, or to null. Throws DatabaseError unless the query is a select.
    [[nodiscard]] Sql bound(const ReportParameters& parameters) const;
};

struct ReportFile {
    std::vector<ReportQuery> queries;
    std::string title; ///< a template, like the body; may be empty
    std::string body;
    bool landscape = false;
    std::vector<std::filesystem::path> files; ///< the file and those it includes, in the order of their inclusion
};

/// Where report files are looked for, in order. Each file, piece and image is taken from the first folder that has
/// one of its name, so that a plant's own files hide the shipped ones of the same name.
struct ReportFolders {
    ReportFolders(std::filesystem::path folder) : searched{std::move(folder)} {} ///< one folder alone
    ReportFolders(std::vector<std::filesystem::path> folders) : searched(std::move(folders)) {}

    std::vector<std::filesystem::path> searched;
};

/// What a report's file may come to with all that it includes, so that files which include each other over and over
/// are stopped before they fill the memory.
constexpr std::size_t LongestReportLayout = 1 << 20;
/// How deep its sections may nest; far deeper ones would overflow the stack of the renderer.
constexpr int DeepestReportSection = 32;
/// The most that a report may print, filled with the rows of its queries: some ten times what the cost report of a
/// pre-calculation with 100,000 result rows comes to.
constexpr std::size_t LargestReport = 256 << 20;

/// Why a report file cannot be read: it, a file that it includes or an image that it shows is missing or lies outside
/// the folders, an element is not closed, or it comes to more than LongestReportLayout.
struct UnreadableReport : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The text of a report file or piece as its tags see it, with its comments and queries blanked out, so that a place
/// in it is the same place in the file.
[[nodiscard]] std::string layoutOfFile(const std::filesystem::path& path);

/// An image of a relative name (`<img src="logo.png">`) is given the whole path of the file that it names.
/// Throws UnreadableReport.
[[nodiscard]] ReportFile readReportFile(const ReportFolders& folders, const std::string& name);

} // namespace korva
