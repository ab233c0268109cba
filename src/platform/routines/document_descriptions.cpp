#include "platform/routines/document_descriptions.h"

#include "platform/routines/approval.h"
#include "platform/schema/certificate.h"
#include "platform/schema/inspection.h"
#include "platform/schema/precalc.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>

namespace korva {

namespace {

using Key = DocumentDescription::Key;

bool sheetGroupMayAct(Key key, const Approver& row)
{
    return DBA::MF_InSheet_AllowedToApprove(key[0].text(), row.number, row.group);
}

bool certificateGroupMayAct(Key key, const Approver& row)
{
    return DBA::MF_INItemCA_AllowedToApprove(key[0].as<int>(), row.number, row.group);
}

constexpr std::array<const Table*, 1> SheetLines{&INIISD};
constexpr std::array<const Table*, 1> CertificateLines{&INICAD};
constexpr std::array<const Table*, 2> PreCalculationWork{&INPCD, &INPCR};

// In the order of DocumentKind. A kind without a description leaves an element that cannot be made.
constexpr std::array<DocumentDescription, 3> Descriptions{{
    {.kind = DocumentKind::InspectionSheet,
     .tables = {.header = INIIS,
                .number = INIIS.LaNo,
                .type = INIIS.TrType,
                .period = INIIS.PeriodID,
                .approved = INIIS.Approved,
                .printed = INIIS.Printed,
                .voided = &INIIS.Void_,
                .createdBy = INIIS.Created_by,
                .changedBy = INIIS.Changed_by,
                .lines = INIISD,
                .lineChangedBy = INIISD.Changed_by,
                .approvals = INIISAP},
     .name = "Inspection Sheet",
     .savedLogName = nullptr,
     .approvalCode = "MFI",
     .transcode = Transcode::InspectionSheet,
     .printing = {.reportId = "8001204",
                  .title = "Inspection Sheet",
                  .documentType = "MFS",
                  .number = INIIS.LaNo,
                  .key = nullptr,
                  .markedByNumber = true,
                  .asksPermission = true,
                  .previewTitle = "Inspection Sheet",
                  .previewNumber = &INIIS.LaNo},
     .numberTest = NumberTest::Always,
     .loggedUnapproval = LoggedUnapproval::OthersRow,
     .approvesWithoutEditing = true,
     .outOfTurnOnForm = Icon::Warning,
     .groupMustUnapproveFirst = "Access denied !|Another user must unapprove first.",
     .approverHeader = "Approver ID",
     .keptForCancel = SheetLines,
     .notPutBack = "This sheet has been approved meanwhile.|Its earlier results cannot be put back.",
     .keyOfCode = [](int, std::string_view laNo) { return std::vector<Value>{laNo}; },
     .createApprovalRows =
         [](Key key, const std::string& type) { DBA::MF_CreateINItemInspectSheetApproval(key[0].text(), type); },
     .characteristicsKey = [](Key key) { return DBA::MF_InSheetGetPK_Approval(key[0].text()); },
     .groupMayApprove = sheetGroupMayAct,
     .groupMayUnapprove = sheetGroupMayAct,
     .hasApprovals = [](Key key) { return GETDETAILAPPROVED("MFI", 0, key[0].text()); }},

    {.kind = DocumentKind::Certificate,
     .tables = {.header = INICAH,
                .number = INICAH.TrNo,
                .type = INICAH.TrType,
                .period = INICAH.PeriodID,
                .approved = INICAH.Approved,
                .printed = INICAH.Printed,
                .voided = &INICAH.Void_,
                .createdBy = INICAH.Created_by,
                .changedBy = INICAH.Changed_by,
                .lines = INICAD,
                .lineChangedBy = INICAD.Changed_by,
                .approvals = INICAHAP},
     // The log has always spelt the two differently.
     .name = "Certificate of Analysis",
     .savedLogName = "Certificate Of Analysis",
     .approvalCode = "MFC",
     .transcode = Transcode::CertificateOfAnalysis,
     .printing = {.reportId = "8001201",
                  .title = "Certificate of Analysis",
                  .documentType = "MFC",
                  .number = INICAH.TrNo,
                  .key = &INICAH.CaNo,
                  .markedByNumber = false,
                  .asksPermission = true,
                  .previewTitle = "Certificate Of Analysis",
                  .previewNumber = nullptr},
     .numberTest = NumberTest::Never,
     .loggedUnapproval = LoggedUnapproval::OwnRow,
     .approvesWithoutEditing = false,
     .outOfTurnOnForm = Icon::Warning,
     .groupMustUnapproveFirst = "Access denied !|Another user must unapprove first.",
     .approverHeader = "Approver ID",
     .keptForCancel = CertificateLines,
     .notPutBack = "Another user has approved this certificate.|Its earlier source cannot be put back.",
     .keyOfCode = [](int caNo, std::string_view) { return std::vector<Value>{caNo}; },
     .createApprovalRows = [](Key key,
                              const std::string& type) { DBA::MF_CreateINItemCAHdrApproval(key[0].as<int>(), type); },
     .characteristicsKey = [](Key key) { return DBA::MF_INItemCAGetPK_Approval(key[0].as<int>()); },
     .groupMayApprove = certificateGroupMayAct,
     .groupMayUnapprove = certificateGroupMayAct,
     .hasApprovals = [](Key key) { return GETDETAILAPPROVED("MFC", key[0].as<int>(), ""); }},

    {.kind = DocumentKind::PreCalculation,
     .tables = {.header = INPC,
                .number = INPC.TrNo,
                .type = INPC.TrType,
                .period = INPC.PeriodID,
                .approved = INPC.Approved,
                .printed = INPC.Printed,
                .voided = nullptr,
                .createdBy = INPC.Created_by,
                .changedBy = INPC.Changed_by,
                .lines = INPCD,
                .lineChangedBy = INPCD.Changed_by,
                .approvals = INCA},
     .name = "Cost Pre-Calculation",
     .savedLogName = "Cost Pre-Calculation",
     .approvalCode = "CPC",
     .transcode = Transcode::CostPreCalculation,
     .printing = {.reportId = "8001401",
                  .title = "Cost Pre Calculate",
                  .documentType = "INPC",
                  .number = INPC.SiteID,
                  .key = &INPC.Sys,
                  .markedByNumber = true,
                  .asksPermission = false,
                  .previewTitle = nullptr,
                  .previewNumber = nullptr},
     .numberTest = NumberTest::OutsideForm,
     .loggedUnapproval = LoggedUnapproval::OthersRow,
     .approvesWithoutEditing = true,
     .outOfTurnOnForm = Icon::Stop,
     .groupMustUnapproveFirst = "Access denied !|Another group must unapprove first.",
     .approverHeader = "ApproverID",
     .keptForCancel = PreCalculationWork,
     .notPutBack = "Another user has approved this pre-calculation.|Its earlier costs cannot be put back.",
     .keyOfCode =
         [](int sys, std::string_view siteID) {
             return std::vector<Value>{siteID, sys};
         },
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
     .hasApprovals = [](Key key) { return GETDETAILAPPROVED("CPC", key[1].as<int>(), key[0].text()); }},
}};

static_assert(std::ranges::all_of(std::views::iota(std::size_t{0}, Descriptions.size()),
                                  [](std::size_t place) { return Descriptions[place].kind == DocumentKind(place); }),
              "The descriptions stand in the order of DocumentKind.");

template <typename Matches>
const DocumentDescription* findDescription(Matches matches)
{
    const auto found = std::ranges::find_if(Descriptions, matches);
    return found == Descriptions.end() ? nullptr : &*found;
}

} // namespace

std::span<const DocumentDescription> documentDescriptions()
{
    return Descriptions;
}

const DocumentDescription& descriptionOf(DocumentKind kind)
{
    const auto place = static_cast<std::size_t>(kind);
    if (place >= Descriptions.size())
        throw std::logic_error("The kind of document " + std::to_string(place) + " has no description.");
    return Descriptions[place];
}

const DocumentDescription& describedByApprovalCode(std::string_view code)
{
    if (const DocumentDescription* found = findDescription([&](const auto& each) { return code == each.approvalCode; }))
        return *found;
    throw DatabaseError("There are no documents of the code \"" + std::string(code) + "\".");
}

const DocumentDescription& describedByApprovals(const Table& approvals)
{
    if (const DocumentDescription* found =
            findDescription([&](const auto& each) { return &each.tables.approvals == &approvals; }))
        return *found;
    throw std::logic_error(std::string(approvals.name()) + " holds the approval rows of no kind of document.");
}

const DocumentDescription* describedByPrintType(std::string_view documentType)
{
    return findDescription([&](const auto& each) { return documentType == each.printing.documentType; });
}

const DocumentTables& tablesOf(DocumentKind kind)
{
    return descriptionOf(kind).tables;
}

} // namespace korva
