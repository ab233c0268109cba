// Approving, unapproving and voiding inspection sheets, certificates of analysis and cost pre-calculations.
#pragma once

#include "platform/routines/approval_rules.h"
#include "platform/routines/documents.h"
#include "platform/runtime/view.h"

namespace korva {

/// Why an operation is not carried out.
struct Refusal {
    std::string text;
    Icon icon = Icon::Warning;
    std::string caption = "Warning";
};

/// Sees the document's header as the database has it now. It runs inside the operation's transaction, so it shows no
/// message, and whatever it wrote is undone when it refuses.
using DocumentCheck = std::function<std::optional<Refusal>(const Record& header)>;

/// What one kind of document adds to the common steps. Either may be empty.
struct ApprovalChecks {
    DocumentCheck beforeApproval; ///< after the tests of number and lines, before that of the order
    DocumentCheck afterUnapproval;
};

/// All false for a document that does not exist.
struct DocumentState {
    bool exists = false;
    bool approved = false;
    bool hasApprovals = false; ///< at least one approver has approved
    bool voided = false;
    bool printed = false;

    /// It can no longer be edited, renumbered or voided.
    [[nodiscard]] bool locked() const { return approved || hasApprovals || voided; }
};

[[nodiscard]] DocumentState stateOf(const Document& document);

/// Thrown at an edit of a document that someone else has locked. The window reports it as it does any failure.
struct DocumentLocked : std::runtime_error {
    DocumentLocked();
};

/// For whatever writes a document or its lines, inside its transaction: throws DocumentLocked, or keeps others from
/// locking the document until the transaction ends.
void holdForEditing(const Document& document);

/// Each operation tests the rows as they are now and stores in one transaction, then shows its refusal or writes its
/// log line. A failure throws with nothing stored. An operation that has nothing left to do is silent.
class DocumentApproval {
public:
    explicit DocumentApproval(Document document, ApprovalChecks checks = {});

    /// The signed-in user's row, from a list.
    void approveOwnRow() const;
    /// The same for the creator of a document that has just been saved, which is not logged.
    void approveImmediately() const;
    /// The row that is selected on a form.
    void approve(int approverNo) const;
    void unapprove(int approverNo) const;
    /// Asks first.
    void makeVoid() const;

private:
    enum class Origin { List, Immediate, Form };
    struct Outcome;

    /// Without a number, the user's own row.
    void approveFrom(Origin origin, std::optional<int> approverNo) const;
    [[nodiscard]] Outcome storeApproval(Origin origin, std::optional<int> approverNo) const;
    [[nodiscard]] std::optional<Refusal> checkDocument(Origin origin, const Record& header) const;
    [[nodiscard]] std::optional<Refusal> checkTurnToApprove(Origin origin, const Approver& row) const;
    [[nodiscard]] Outcome storeUnapproval(int approverNo) const;
    [[nodiscard]] std::optional<Refusal> checkTurnToUnapprove(const Approver& row) const;
    [[nodiscard]] Outcome storeVoid() const;
    void storeRow(const Approver& row, bool approved) const;
    void carryOut(const std::function<Outcome()>& operation) const;

    Document document_;
    ApprovalChecks checks_;
};

} // namespace korva
