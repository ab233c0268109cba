// The one way in which a window prints. docs/reports.md tells how a report is made and registered.
//
//     list.fetchCurrent();
//     PrintWithReportParameters({.reportId = "8001204", .mode = PrintMode::Print, .title = "Inspection Sheet",
//                                .documentType = "MFS", .documentNumber = INIIS.LaNo()});
//     RESET();
#pragma once

#include "platform/routines/reports.h"

#include <optional>

namespace korva {

struct PrintOrder {
    std::string reportId;
    PrintMode mode = PrintMode::Preview;
    std::string title;

    // The document that a finished print marks as printed; see DBA::MarkDocumentPrinted.
    std::string documentType;
    std::string documentNumber;
    int documentKey = 0;
    /// The type for which the permission is asked, when it is not the document's own.
    std::optional<std::string> permissionType;

    bool asksPermission = true; ///< the database has the last word on the mode
    bool namesUser = false;     ///< sets the parameter "User_", as far as the configuration wants it
};

/// The report's parameters are read from the record buffers, which must hold the document. A report that does not
/// load prints nothing, silently; a failure of the database is shown, and the caller carries on. A list reloads
/// afterwards, since its row may now be marked as printed.
void PrintWithReportParameters(const PrintOrder& order);

} // namespace korva
