// Everything in which one kind of document differs from the others, said once for each kind. Approval, locking,
// deleting, printing, preview and the exception log all work from these descriptions.
#pragma once

#include "platform/routines/approval_rules.h"
#include "platform/routines/documents.h"
#include "platform/runtime/view.h"
#include "platform/schema/production.h"

#include <span>

namespace korva {

/// Where an approval is refused while the document's number starts with ":".
enum class NumberTest { Never, OutsideForm, Always };

/// Whose row it takes for an unapproval to be logged.
enum class LoggedUnapproval { OwnRow, OthersRow };

/// How its list prints and previews the document in the header's record buffer.
struct DocumentPrinting {
    const char* reportId;
    const char* title;
    const char* documentType;    ///< as MarkDocumentPrinted knows it
    const Column& number;        ///< the field that the print names the document by
    const Column* key;           ///< and its whole number, where it has one
    bool markedByNumber;         ///< MarkDocumentPrinted finds the header by the number as well as by the key
    bool asksPermission;         ///< the database has the last word on the mode
    const char* previewTitle;    ///< none where the list does not preview
    const Column* previewNumber; ///< what the preview is given as the document's number; none gives it ""
};

struct DocumentDescription {
    using Key = const std::vector<Value>&;

    DocumentKind kind;
    DocumentTables tables;
    const char* name;         ///< in the exception log, for approvals and voids
    const char* savedLogName; ///< of the lines that log a form's save; none when saves are not logged
    const char* approvalCode; ///< by which GETDETAILAPPROVED knows its approval rows
    Transcode transcode;
    DocumentPrinting printing;

    NumberTest numberTest;
    LoggedUnapproval loggedUnapproval;
    bool approvesWithoutEditing; ///< on a form that views or deletes
    Icon outOfTurnOnForm;        ///< a list's refusals all have the stop icon
    const char* groupMustUnapproveFirst;
    const char* approverHeader;
    /// The tables besides the header that a form, its line forms or the routines it calls write before OK, which a
    /// claim keeps and Cancel puts back with the header's fields.
    std::span<const Table* const> keptForCancel;
    const char* notPutBack; ///< why Cancel leaves a document as it is now, when the form itself approved it

    /// The key of the document that GETDETAILAPPROVED names by a number and a text.
    std::vector<Value> (*keyOfCode)(int numberKey, std::string_view textKey);
    void (*createApprovalRows)(Key key, const std::string& type);
    int (*characteristicsKey)(Key key);
    bool (*groupMayApprove)(Key key, const Approver& row);
    bool (*groupMayUnapprove)(Key key, const Approver& row);
    bool (*hasApprovals)(Key key);
};

/// Every kind, in the order of DocumentKind.
[[nodiscard]] std::span<const DocumentDescription> documentDescriptions();
[[nodiscard]] const DocumentDescription& descriptionOf(DocumentKind kind);
/// Throw for a code or table that no kind has.
[[nodiscard]] const DocumentDescription& describedByApprovalCode(std::string_view code);
[[nodiscard]] const DocumentDescription& describedByApprovals(const Table& approvals);
/// Null for a type of document that keeps no mark of its printing, such as "None".
[[nodiscard]] const DocumentDescription* describedByPrintType(std::string_view documentType);

} // namespace korva
