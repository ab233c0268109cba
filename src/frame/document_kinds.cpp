#include "frame/document_kinds.h"

#include "platform/routines/approval.h"
#include "platform/runtime/globals.h"
#include "platform/schema/certificate.h"
#include "platform/schema/precalc.h"

namespace korva {

namespace {

using Key = DocumentTraits::Key;

bool sheetGroupMayAct(Key key, const Approver& row)
{
    return DBA::MF_InSheet_AllowedToApprove(key[0].text(), row.number, row.group);
}

constexpr DocumentTraits InspectionSheets{
    .name = "Inspection Sheet",
    .savedLogName = nullptr,
    .transcode = Transcode::InspectionSheet,
    .numberTest = NumberTest::Always,
    .loggedUnapproval = LoggedUnapproval::OthersRow,
    .approvesWithoutEditing = true,
    .outOfTurnOnForm = Icon::Warning,
    .groupMustUnapproveFirst = "Access denied !|Another user must unapprove first.",
    .approverHeader = "Approver ID",
    .createApprovalRows =
        [](Key key, const std::string& type) { DBA::MF_CreateINItemInspectSheetApproval(key[0].text(), type); },
    .characteristicsKey = [](Key key) { return DBA::MF_InSheetGetPK_Approval(key[0].text()); },
    .groupMayApprove = sheetGroupMayAct,
    .groupMayUnapprove = sheetGroupMayAct,
    .hasApprovals = [](Key key) { return GETDETAILAPPROVED("MFI", 0, key[0].text()); },
    .keptForCancel = nullptr,
    .notPutBack = nullptr,
};

bool certificateGroupMayAct(Key key, const Approver& row)
{
    return DBA::MF_INItemCA_AllowedToApprove(key[0].as<int>(), row.number, row.group);
}

constexpr DocumentTraits Certificates{
    .name = "Certificate of Analysis",
    .savedLogName = "Certificate Of Analysis",
    .transcode = Transcode::CertificateOfAnalysis,
    .numberTest = NumberTest::Never,
    .loggedUnapproval = LoggedUnapproval::OwnRow,
    .approvesWithoutEditing = false,
    .outOfTurnOnForm = Icon::Warning,
    .groupMustUnapproveFirst = "Access denied !|Another user must unapprove first.",
    .approverHeader = "Approver ID",
    .createApprovalRows = [](Key key,
                             const std::string& type) { DBA::MF_CreateINItemCAHdrApproval(key[0].as<int>(), type); },
    .characteristicsKey = [](Key key) { return DBA::MF_INItemCAGetPK_Approval(key[0].as<int>()); },
    .groupMayApprove = certificateGroupMayAct,
    .groupMayUnapprove = certificateGroupMayAct,
    .hasApprovals = [](Key key) { return GETDETAILAPPROVED("MFC", key[0].as<int>(), ""); },
    .keptForCancel = [] { return std::vector<const Table*>{&INICAD}; },
    .notPutBack = "Another user has approved this certificate.|Its earlier source cannot be put back.",
};

constexpr DocumentTraits PreCalculations{
    .name = "Cost Pre-Calculation",
    .savedLogName = "Cost Pre-Calculation",
    .transcode = Transcode::CostPreCalculation,
    .numberTest = NumberTest::OutsideForm,
    .loggedUnapproval = LoggedUnapproval::OthersRow,
    .approvesWithoutEditing = true,
    .outOfTurnOnForm = Icon::Stop,
    .groupMustUnapproveFirst = "Access denied !|Another group must unapprove first.",
    .approverHeader = "ApproverID",
    .createApprovalRows =
        [](Key key, const std::string& type) {
            DBA::INCreate_CostPreCalcApproval(key[0].text(), key[1].as<int>(), type);
        },
    .characteristicsKey = [](Key key) { return DBA::GetPK_Approval(key[0].text(), key[1].as<int>(), "CPC"); },
    .groupMayApprove =
        [](Key key, const Approver& row) {
            return DBA::VQ_AllowedToApprove(key[0].text(), key[1].as<int>(), "CPC", row.number, row.group);
        },
    .groupMayUnapprove =
        [](Key key, const Approver& row) {
            return DBA::VQ_AllowedToUnapprove(key[0].text(), key[1].as<int>(), "CPC", row.group);
        },
    .hasApprovals = [](Key key) { return GETDETAILAPPROVED("CPC", key[1].as<int>(), key[0].text()); },
    .keptForCancel =
        [] {
            return std::vector<const Table*>{&INPCD, &INPCR};
        },
    .notPutBack = "Another user has approved this pre-calculation.|Its earlier costs cannot be put back.",
};

} // namespace

const DocumentTraits& traitsOf(DocumentKind kind)
{
    return kind == DocumentKind::InspectionSheet ? InspectionSheets
           : kind == DocumentKind::Certificate   ? Certificates
                                                 : PreCalculations;
}

Condition isUsersType(const Column& type)
{
    return exists(from(MFTU).where(MFTU.TrType == type && MFTU.LoginID == GLO.CURRENTLOGIN));
}

} // namespace korva
