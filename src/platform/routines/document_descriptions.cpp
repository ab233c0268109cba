/*
 * Holds one constant table with an entry for each kind of document, and the lookups into it. A
 * caller that knows the kind gets its entry by position, while one that has only an approval table
 * or a print type code searches for it. The lookups return references, pointers or a span into
 * that table, which lives as long as the program, so callers need not copy or free anything.
 */
#include "platform/routines/document_descriptions.h"

#include "platform/schema/certificate.h"
#include "platform/schema/inspection.h"
#include "platform/schema/precalc.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>

namespace korva {

namespace {

// The descriptions keep only spans over these arrays, which own nothing, so the arrays need static
// storage and must be defined before the table that refers to them.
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
     .transcode = Transcode::InspectionSheet,
     .printMark = {.documentType = "MFS", .number = INIIS.LaNo, .key = nullptr, .markedByNumber = true},
     .keptForCancel = SheetLines},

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
     .transcode = Transcode::CertificateOfAnalysis,
     .printMark = {.documentType = "MFC", .number = INICAH.TrNo, .key = &INICAH.CaNo, .markedByNumber = false},
     .keptForCancel = CertificateLines},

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
     .transcode = Transcode::CostPreCalculation,
     .printMark = {.documentType = "INPC", .number = INPC.SiteID, .key = &INPC.Sys, .markedByNumber = true},
     .keptForCancel = PreCalculationWork},
}};

// descriptionOf uses the kind as an index, so two swapped entries would give one kind the tables
// of another; here that stops the build. Only the entries present are checked: a kind numbered
// beyond them is left to the range check in descriptionOf.
static_assert(std::ranges::all_of(std::views::iota(std::size_t{0}, Descriptions.size()),
                                  [](std::size_t place) { return Descriptions[place].kind == DocumentKind(place); }),
              "The descriptions stand in the order of DocumentKind.");

// Tries the entries in order and gives the first match, or null when there is none. Each caller
// decides whether null is an error.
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
    // A negative kind becomes a huge number in the unsigned cast, so this one comparison covers
    // both ends. With three entries, 0 to 2 pass and 3 throws.
    if (place >= Descriptions.size())
        throw std::logic_error("The kind of document " + std::to_string(place) + " has no description.");
    return Descriptions[place];
}

const DocumentDescription& describedByApprovals(const Table& approvals)
{
    // Compares addresses, not names: the argument must be the schema's own table object, as a copy
    // of it would match nothing.
    if (const DocumentDescription* found =
            findDescription([&](const auto& each) { return &each.tables.approvals == &approvals; }))
        return *found;
    throw std::logic_error(std::string(approvals.name()) + " holds the approval rows of no kind of document.");
}

const DocumentDescription* describedByPrintType(std::string_view documentType)
{
    // Compares the text, exactly and with case: "MFC" finds the certificate, "mfc" gives null.
    return findDescription([&](const auto& each) { return documentType == each.printMark.documentType; });
}

// Document::tables() comes through here at each call, so a kind without a description throws there
// too.
const DocumentTables& tablesOf(DocumentKind kind)
{
    return descriptionOf(kind).tables;
}

} // namespace korva
