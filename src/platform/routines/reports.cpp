#include "platform/routines/reports.h"

#include "platform/database/write.h"
#include "platform/schema/certificate.h"
#include "platform/schema/inspection.h"
#include "platform/schema/precalc.h"
#include "platform/schema/reports.h"

#include <mutex>

namespace korva::DBA {

namespace {

std::mutex lastRequestMutex;
PermissionRequest lastRequest;

Query registration(const std::string& reportId)
{
    return from(VQPBR).where(VQPBR.ReportID == reportId);
}

} // namespace

std::string VQ_CallReportID(const std::string& reportId)
{
    return registration(reportId).value(VQPBR.ReportFile);
}

std::string VQ_LabelReportID(const std::string& reportId)
{
    return registration(reportId).value(VQPBR.Label);
}

PrintMode VQ_PermissionReportID(const std::string& reportId, const std::string& documentNumber,
                                const std::string& documentType, PrintMode requested)
{
    {
        const std::lock_guard lock(lastRequestMutex);
        lastRequest = {reportId, documentNumber, documentType};
    }
    return registration(reportId).any() ? requested : PrintMode::None;
}

PermissionRequest lastPermissionRequest()
{
    const std::lock_guard lock(lastRequestMutex);
    return lastRequest;
}

void MarkDocumentPrinted(const std::string& documentType, const std::string& documentNumber, int documentKey)
{
    if (documentType == "MFS")
        update(INIIS, {{INIIS.Printed, 1}}, INIIS.LaNo == documentNumber);
    else if (documentType == "MFC")
        update(INICAH, {{INICAH.Printed, 1}}, INICAH.CaNo == documentKey);
    else if (documentType == "INPC")
        update(INPC, {{INPC.Printed, 1}}, INPC.SiteID == documentNumber && INPC.Sys == documentKey);
}

} // namespace korva::DBA
