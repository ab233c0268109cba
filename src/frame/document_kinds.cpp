/*
 * Holds the settings in which the kinds of document differ and looks them up by kind. The approval
 * code takes from them when to test the number, which unapprovals to log and how to warn about a
 * wrong turn; the form takes whether approving needs editing and what to say when Cancel cannot
 * restore. A separate condition limits transaction types to those of the signed-in user.
 */
#include "frame/document_kinds.h"

#include "platform/runtime/globals.h"
#include "platform/schema/certificate.h"
#include "platform/schema/inspection.h"

#include <array>
#include <stdexcept>

namespace korva {

namespace {

// In the order of DocumentKind; the headings are spelt as each kind has always shown them.
const std::array<DocumentHandling, 3> Handlings{{
    {.kind = DocumentKind::InspectionSheet,
     .report = {.reportId = "8001204",
                .title = "Inspection Sheet",
                .asksPermission = true,
                .previewTitle = "Inspection Sheet",
                .previewNumber = &INIIS.LaNo},
     .numberTest = NumberTest::Always,
     .loggedUnapproval = LoggedUnapproval::OthersRow,
     .approvesWithoutEditing = true,
     .outOfTurnOnForm = Icon::Warning,
     .namesGroupToUnapprove = false,
     .approverHeader = "Approver ID",
     .notPutBack = "This sheet has been approved meanwhile.|Its earlier results cannot be put back."},

    {.kind = DocumentKind::Certificate,
     .report = {.reportId = "8001201",
                .title = "Certificate of Analysis",
                .asksPermission = true,
                .previewTitle = "Certificate Of Analysis",
                .previewNumber = nullptr},
     .numberTest = NumberTest::Never,
     .loggedUnapproval = LoggedUnapproval::OwnRow,
     .approvesWithoutEditing = false,
     .outOfTurnOnForm = Icon::Warning,
     .namesGroupToUnapprove = false,
     .approverHeader = "Approver ID",
     .notPutBack = "Another user has approved this certificate.|Its earlier source cannot be put back."},

    {.kind = DocumentKind::PreCalculation,
     .report = {.reportId = "8001401",
                .title = "Cost Pre Calculate",
                .asksPermission = false,
                .previewTitle = nullptr,
                .previewNumber = nullptr},
     .numberTest = NumberTest::OutsideForm,
     .loggedUnapproval = LoggedUnapproval::OthersRow,
     .approvesWithoutEditing = true,
     .outOfTurnOnForm = Icon::Stop,
     .namesGroupToUnapprove = true,
     .approverHeader = "ApproverID",
     .notPutBack = "Another user has approved this pre-calculation.|Its earlier costs cannot be put back."},
}};

} // namespace

// The result refers to a constant table that lives as long as the program, so callers may keep the
// reference, as DocumentApproval does.
const DocumentHandling& handlingOf(DocumentKind kind)
{
    // The enumerator's value is the index, so a new kind needs its entry at the matching place.
    const auto place = static_cast<std::size_t>(kind);
    // Tests the range before the entry is read, then that the entry belongs to the kind. With
    // three entries, a value of 3 throws, and so does an entry put in the wrong place, instead of
    // lending one kind another's settings.
    if (place >= Handlings.size() || Handlings[place].kind != kind)
        throw std::logic_error("The kind of document " + std::to_string(place) + " has no handling.");
    return Handlings[place];
}

// Works on the column it is given, so it must be used in a query that supplies that column, as
// offeredTypes does with MFTT.TrType.
Condition isUsersType(const Column& type)
{
    return exists(from(MFTU).where(MFTU.TrType == type && MFTU.LoginID == GLO.CURRENTLOGIN));
}

} // namespace korva
