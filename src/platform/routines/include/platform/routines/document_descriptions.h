// The data in which one kind of document differs from the others, said once for each kind: its tables, codes and log
// names. Approval, locking, claims, the marking of prints and the exception log all work from these descriptions; how
// the windows show a kind is theirs (frame/document_kinds.h).
#pragma once

#include "platform/routines/documents.h"
#include "platform/schema/production.h"

#include <span>

namespace korva {

/// Where the report of a document marks it printed.
struct PrintedMark {
    const char* documentType; ///< as MarkDocumentPrinted knows it
    const Column& number;     ///< the field that the print names the document by
    const Column* key;        ///< and its whole number, where it has one
    bool markedByNumber;      ///< MarkDocumentPrinted finds the header by the number as well as by the key
};

struct DocumentDescription {
    DocumentKind kind;
    DocumentTables tables;
    const char* name;         ///< in the exception log, for approvals and voids
    const char* savedLogName; ///< of the lines that log a form's save; none when saves are not logged
    Transcode transcode;
    PrintedMark printMark;
    /// The tables besides the header that a form, its line forms or the routines it calls write before OK, which a
    /// claim keeps and Cancel puts back with the header's fields.
    std::span<const Table* const> keptForCancel;
};

/// Every kind, in the order of DocumentKind.
[[nodiscard]] std::span<const DocumentDescription> documentDescriptions();
[[nodiscard]] const DocumentDescription& descriptionOf(DocumentKind kind);
/// Throws for a table that holds the approval rows of no kind.
[[nodiscard]] const DocumentDescription& describedByApprovals(const Table& approvals);
/// Null for a type of document that keeps no mark of its printing, such as "None".
[[nodiscard]] const DocumentDescription* describedByPrintType(std::string_view documentType);

} // namespace korva
