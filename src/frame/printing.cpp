#include "frame/printing.h"

#include "platform/harbu.h"
#include "platform/reports/registered_report.h"
#include "platform/rights.h"
#include "platform/routines/claims.h"
#include "platform/schema/system.h"

namespace korva {

namespace {

void nameUser(CRYSTALRPT& report)
{
    if (configured("RPT_ShowUser").integer() != 1)
        return;
    if (const auto byName = findRow(VQC1, {"RPT_ShowUserName", "G", "G"}))
        report.ReportSetText("User_", byName->value(VQC1.Value).integer() == 1 ? ds_CurrentName() : GLO.CURRENTLOGIN());
}

PrintMode permittedMode(const PrintOrder& order)
{
    if (!order.asksPermission)
        return order.mode;
    return DBA::VQ_PermissionReportID(order.reportId, order.documentNumber,
                                      order.permissionType.value_or(order.documentType), order.mode);
}

} // namespace

void PrintWithReportParameters(const PrintOrder& order)
{
    if (order.mode == PrintMode::Print) {
        try {
            DBA::refuseIfPrintedIsClaimed(order.documentType, order.documentNumber, order.documentKey);
        } catch (const DocumentClaimed& claimed) {
            LibraryErrors().REPORT(claimed);
            return;
        }
    }
    RunPassThroughSql([&] {
        auto report = loadRegisteredReport(order.reportId);
        if (!report)
            return;
        if (order.namesUser)
            nameUser(*report);
        VQ_CRPREVIEWPRINT(*report, order.title, order.documentType, order.documentNumber, order.documentKey,
                          permittedMode(order));
    });
}

} // namespace korva
