// The report object: a report file with its parameters, filled from the database and put out through the display.
// Each print has an object of its own, so prints on several threads never mix.
#pragma once

#include "platform/reports/report_file.h"
#include "platform/routines/reports.h"
#include "platform/runtime/display.h"

namespace korva {

/// The plant's own report files, which an upgrade leaves alone, before the shipped ones: korva/reports in
/// $XDG_CONFIG_HOME (~/.config) for one user, then in each of $XDG_CONFIG_DIRS (/etc/xdg) for the workstation, and
/// last share/korva/reports of the installation.
[[nodiscard]] ReportFolders reportFolders();

class CRYSTALRPT {
public:
    /// The id names the report in what goes wrong with it.
    explicit CRYSTALRPT(std::string reportId = "") : reportId_(std::move(reportId)) {}
    /// The registered report it was loaded for; empty for a file loaded by itself.
    [[nodiscard]] const std::string& reportId() const { return reportId_; }

    /// False for a file that is missing, malformed or outside the folders, which a line on standard error then tells.
    [[nodiscard]] bool ReportLoad(const std::string& file, const ReportFolders& folders = reportFolders());
    /// That line, after a ReportLoad that failed.
    [[nodiscard]] const std::string& loadFailure() const { return loadFailure_; }

    // Names are the same in any case.
    void ReportSetText(const std::string& name, const std::string& text);
    void ReportSetDate(const std::string& name, Date date);
    void ReportSetNumber(const std::string& name, double number);

    /// Runs the queries on one read-only snapshot and fills the layout with their rows. Throws DatabaseError, which
    /// names the report, its file and the query.
    [[nodiscard]] PrintJob filled(const std::string& title) const;

private:
    /// "Report 8001301 (item_specification.html)"
    [[nodiscard]] std::string named(const std::string& file) const;

    std::string reportId_;
    std::string fileName_;
    std::string loadFailure_;
    ReportFile file_;
    ReportParameters parameters_;
};

/// Previews or prints the loaded report; any other mode puts out nothing. Once it has gone to a printer or into a
/// file, the document is marked as printed (DBA::MarkDocumentPrinted). Throws DatabaseError.
void VQ_CRPREVIEWPRINT(const CRYSTALRPT& report, const std::string& title, const std::string& documentType,
                       const std::string& documentNumber, int documentKey, PrintMode mode);

} // namespace korva
