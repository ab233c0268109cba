// How the windows treat each kind of document differently, and which database routines they ask about it.
#pragma once

#include "platform/routines/approval_rules.h"
#include "platform/routines/documents.h"
#include "platform/runtime/view.h"
#include "platform/schema/production.h"

namespace korva {

/// Where an approval is refused while the document's number starts with ":".
enum class NumberTest { Never, OutsideForm, Always };

/// Whose row it takes for an unapproval to be logged.
enum class LoggedUnapproval { OwnRow, OthersRow };

/// The routines take the document's key.
struct DocumentTraits {
    using Key = const std::vector<Value>&;

    const char* name;         ///< in the exception log
    const char* savedLogName; ///< of the lines that log a form's save; none when saves are not logged
    Transcode transcode;
    NumberTest numberTest;
    LoggedUnapproval loggedUnapproval;
    bool approvesWithoutEditing; ///< on a form that views or deletes
    Icon outOfTurnOnForm;        ///< a list's refusals all have the stop icon
    const char* groupMustUnapproveFirst;
    const char* approverHeader;

    void (*createApprovalRows)(Key key, const std::string& type);
    int (*characteristicsKey)(Key key);
    bool (*groupMayApprove)(Key key, const Approver& row);
    bool (*groupMayUnapprove)(Key key, const Approver& row);
    bool (*hasApprovals)(Key key);
    /// The tables besides the header that a form writes before OK, which Cancel puts back with the header's fields.
    /// None for a kind whose form writes nothing before OK that Cancel should undo.
    std::vector<const Table*> (*keptForCancel)();
    const char* notPutBack; ///< why Cancel leaves a document as it is now, when it was approved meanwhile
};

[[nodiscard]] const DocumentTraits& traitsOf(DocumentKind kind);

/// The signed-in user is registered for the transaction type in that column.
[[nodiscard]] Condition isUsersType(const Column& type);

} // namespace korva
