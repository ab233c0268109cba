// How the windows show and treat each kind of document, beside the platform's description of its data.
#pragma once

#include "platform/database/query.h"
#include "platform/routines/approval_rules.h"
#include "platform/routines/document_descriptions.h"
#include "platform/runtime/view.h"

namespace korva {

/// Where an approval is refused while the document's number starts with ":".
enum class NumberTest { Never, OutsideForm, Always };

/// Whose row it takes for an unapproval to be logged.
enum class LoggedUnapproval { OwnRow, OthersRow };

/// How its list prints and previews the document in the header's record buffer; where the print marks it is the
/// description's.
struct DocumentReport {
    const char* reportId;
    const char* title;
    bool asksPermission;         ///< the database has the last word on the mode
    const char* previewTitle;    ///< none where the list does not preview
    const Column* previewNumber; ///< what the preview is given as the document's number; none gives it ""
};

struct DocumentHandling {
    DocumentKind kind;
    DocumentReport report;
    NumberTest numberTest;
    LoggedUnapproval loggedUnapproval;
    bool approvesWithoutEditing; ///< on a form that views or deletes
    Icon outOfTurnOnForm;        ///< a list's refusals all have the stop icon
    bool namesGroupToUnapprove;  ///< a refusal to unapprove before a higher group says a group, else a user
    const char* approverHeader;
    const char* notPutBack; ///< why Cancel leaves a document as it is now, when the form itself approved it
};

[[nodiscard]] const DocumentHandling& handlingOf(DocumentKind kind);

/// The signed-in user is registered for the transaction type in that column.
[[nodiscard]] Condition isUsersType(const Column& type);

} // namespace korva
