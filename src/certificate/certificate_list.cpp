// The list of certificates of analysis, and giving one another number.
#include "certificate/windows.h"
#include "frame/document_list.h"
#include "frame/list_rights.h"
#include "frame/renumbering.h"
#include "platform/routines/reports.h"
#include "platform/schema/certificate.h"

namespace korva {

namespace {

constexpr const char* Title = "Certificate Of Analysis";
constexpr const char* ReprintLabel = "8001201R";

const Security& Rights = CertificateListRights;

Browse certificates()
{
    // Two joins lead away from the certificate. The manual reference is that of the production
    // order in OrderNo, whereas the form takes it from whichever source the certificate names. The
    // roll direction is reached through INI26, so that join has to stay ahead of the one to INISP.
    // The frozen count of 4 covers the three icon columns and Period; a column put in front of
    // Date shifts what it covers.
    return {.title = Title,
            .from = from(INICAH)
                        .join(MFOH2, MFOH2.TrNo == INICAH.OrderNo)
                        .join(INI26, INI26.ItemID == INICAH.ItemID)
                        .join(INISP, INISP.ItemID == INI26.ItemID),
            .columns = {{"V", INICAH.Void_, Icon::Void},
                        {"Pr", INICAH.Printed, Icon::Printed},
                        {"A", INICAH.Approved, Icon::Yes},
                        ListColumn("Period", INICAH.PeriodID, "@n-14").width(6),
                        {"Date", INICAH.Date_, "@d6-"},
                        {"Type", INICAH.TrType, "@s5"},
                        {"No", INICAH.TrNo, "@s15"},
                        ListColumn("Request No", INICAH.RequestNo, "@s20").width(13),
                        ListColumn("Order No", INICAH.OrderNo, "@s20").width(13),
                        ListColumn("Inventory No", INICAH.INNo, "@s15").width(14),
                        ListColumn("Manual Ref.", MFOH2.TrManualRef, "@s25").width(15),
                        ListColumn("Item ID", INICAH.ItemID, "@s30").width(12),
                        {"Description", INI26.Description, "@s50"},
                        {"Customer ID", INICAH.CustID, "@s10"},
                        {"Composition", INICAH.Comp, "@s100"},
                        ListColumn("Formula R & D", INICAH.FormulaRND, "@s100").width(14),
                        ListColumn("Roll Direction", INISP.RollDirection, "@s100").width(18)},
            .sortBy = {{"Date", INICAH.Date_},
                       {"Type", INICAH.TrType},
                       {"No", INICAH.TrNo},
                       {"Request No", INICAH.RequestNo},
                       {"Order No", INICAH.OrderNo},
                       {"Inventory No", INICAH.INNo},
                       {"ItemID", INICAH.ItemID},
                       {"Description", INI26.Description},
                       {"Customer ID", INICAH.CustID},
                       {"Void", INICAH.Void_},
                       {"Printed", INICAH.Printed}},
            .orderBy = &INICAH.TrNo,
            .form = FINItemCA,
            .frozen = 4};
}

std::string labelOf(const char* reportId)
{
    // Only the value of the answer is used. Success is not asked about, so a failed call does not
    // stop INIT; the caption is then whatever value the answer carries.
    return RunPassThroughSql([&] { return DBA::VQ_LabelReportID(reportId); }).value;
}

class CertificateList : public VoidableDocumentList {
public:
    // The base class gets all that is particular to certificates here: the document kind, the
    // rights, the rows and the function that renumbers.
    CertificateList() : VoidableDocumentList(DocumentKind::Certificate, Rights, certificates(), ChangeCANo) {}

private:
    Result INIT() override
    {
        // The print button is named after the report registered for this document kind, so another
        // report there changes the caption too. The reprint button has its own fixed id and does
        // not follow.
        printButton.setCaption(labelOf(handlingOf(DocumentKind::Certificate).report.reportId));
        reprintButton.setCaption(labelOf(ReprintLabel));
        return ResultContinue;
    }
};

} // namespace

void TINItemCA()
{
    CertificateList().RUN();
}

void ChangeCANo()
{
    // The document kind tells the shared renumbering what it works on; the rest is wording and an
    // icon. The record is the one in INICAH, so that has to hold the chosen certificate before
    // this runs.
    runRenumbering({.kind = DocumentKind::Certificate,
                    .title = "Change No",
                    .oldPrompt = "No",
                    .newPrompt = "Change with No",
                    .whenTaken = "Transaction number have been exists",
                    .icon = Icon::Warning});
}

} // namespace korva
