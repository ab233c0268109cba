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
};

/// Why a report file cannot be read: it or a file that it includes is missing or lies outside the folder, or an
/// element is not closed.
struct UnreadableReport : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Throws UnreadableReport.
[[nodiscard]] ReportFile readReportFile(const std::filesystem::path& folder, const std::string& name);

} // namespace korva
