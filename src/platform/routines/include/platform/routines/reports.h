// What the database knows about reports: their files, their buttons, and which documents have been printed.
#pragma once

#include <string>

namespace korva {

enum class PrintMode { None = 0, Print = 2, Preview = 3 };

namespace DBA {

/// The report's file; empty for a report that is not registered.
[[nodiscard]] std::string VQ_CallReportID(const std::string& reportId);

/// The text of the report's button; empty for a report that is not registered.
[[nodiscard]] std::string VQ_LabelReportID(const std::string& reportId);

/// The mode in which the document may be put out: the requested one for a registered report, else None.
/// The document's number and type decide nothing; they are kept for its callers' signature.
[[nodiscard]] PrintMode VQ_PermissionReportID(const std::string& reportId, const std::string& documentNumber,
                                              const std::string& documentType, PrintMode requested);

/// Sets `Printed` of an inspection sheet ("MFS", by its number), a certificate ("MFC", by its key) or a
/// pre-calculation ("INPC", by its site as the number and its key). Other types of document keep no such mark.
void MarkDocumentPrinted(const std::string& documentType, const std::string& documentNumber, int documentKey);
/// Before printing: throws DocumentClaimed when another form is changing the document that the print would mark.
void refuseIfPrintedIsClaimed(const std::string& documentType, const std::string& documentNumber, int documentKey);

} // namespace DBA
} // namespace korva
