// From a report's id to its report object, by what the database has registered for that id.
#pragma once

#include "platform/reports/report.h"

namespace korva {

/// With its parameters set; expressions read this thread's record buffers ("INIIS:LaNo") and the suite's globals.
/// Nothing when the report is not registered or its file does not load. Throws DatabaseError.
[[nodiscard]] std::optional<CRYSTALRPT> loadRegisteredReport(const std::string& reportId,
                                                             const ReportFolders& folders = reportFolders());

} // namespace korva
