/*
 * Loads the report registered under the given id, flags it as a preview and hands it to the
 * previewer; without a loaded report nothing happens.
 */
#include "platform/reports/registered_report.h"
#include "platform/siblings.h"

namespace korva {

void MFPREVIEWBUTTON(const std::string& reportId, const std::string& title, const std::string& documentNumber,
                     int documentKey)
{
    auto report = loadRegisteredReport(reportId);
    if (!report)
        return;
    report->ReportSetText("Preview", "1");
    VQ_CRPREVIEWPRINT(*report, title, "", documentNumber, documentKey, PrintMode::Preview);
}

} // namespace korva
