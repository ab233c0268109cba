// Approving, unapproving and voiding inspection sheets, certificates of analysis and cost pre-calculations.
#pragma once

#include "frame/document_kinds.h"

namespace korva {

/// Why an operation is not carried out.
struct Refusal {
    std::string text;
    Icon icon = Icon::Warning;
    std::string caption = "Warning";
};

/// A refusal of access for that reason, in the words with which every refusal of a document's approval begins.
[[nodiscard]] Refusal accessDenied(std::string_view reason, Icon icon = Icon::Warning);
/// In a message box.
void show(const Refusal& refusal);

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
/// The signed-in user's approval row, if there is one and it is not approved.
[[nodiscard]] std::optional<Approver> ownPendingRow(const Document& document);

/// Thrown at an edit of a document that someone else has locked. The window reports it as it does any failure.
struct DocumentLocked : std::runtime_error {
    DocumentLocked();
};

/// Inside a transaction: holds the header, as `holdHeader` does, and answers whether the document exists and is
/// approved or void.
[[nodiscard]] bool isLockedOnceHeld(const Document& document, Lock lock = Lock::Columns);

/// For whatever writes a document or its lines, inside its transaction: throws DocumentLocked, or keeps others from
/// locking the document until the transaction ends.
void holdForEditing(const Document& document, Lock lock = Lock::Columns);

/// Before asking anything of one who would write the document: shows why another form's claim keeps it from being
/// written, and answers true then.
[[nodiscard]] bool refusedWhileClaimed(const Document& document);

/// Where an approval is given. Only a list's is logged; an immediate one follows the saving of a new document.
enum class ApprovalOrigin { List, Immediate, Form };

/// What became of an operation. It has neither part when it was stored unlogged or had nothing left to do; a log line
/// was stored with the operation.
struct ApprovalOutcome {
    struct LogLine {
        const char* action;
        std::string number;
    };

    std::optional<Refusal> refusal;
    std::optional<LogLine> logLine;
};

/// Each operation tests the rows as they are now and stores in one transaction; a failure throws with nothing stored.
class DocumentApproval {
public:
    explicit DocumentApproval(Document document, ApprovalChecks checks = {});

    // For windows: these show the refusal.

    /// The signed-in user's own row.
    void approve(ApprovalOrigin origin) const;
    void unapprove(int approverNo) const;
    /// Asks first.
    void makeVoid() const;

    // The transactions by themselves, which show nothing; each stores its log line with it.
    [[nodiscard]] ApprovalOutcome tryApprove(ApprovalOrigin origin) const;
    [[nodiscard]] ApprovalOutcome tryUnapprove(int approverNo) const;
    [[nodiscard]] ApprovalOutcome tryVoid() const;

private:
    [[nodiscard]] std::optional<Refusal> checkContent(ApprovalOrigin origin, const Record& header) const;
    [[nodiscard]] std::optional<Refusal> checkTurnToApprove(ApprovalOrigin origin, const Approver& row) const;
    [[nodiscard]] std::optional<Refusal> checkTurnToUnapprove(const Approver& row) const;
    [[nodiscard]] ApprovalRules rules() const;
    void storeRow(const Approver& row, bool approved) const;
    static void announce(const ApprovalOutcome& outcome);
    ApprovalOutcome logged(Transaction& transaction, ApprovalOutcome::LogLine line) const;

    Document document_;
    const DocumentHandling& handling_;
    ApprovalChecks checks_;
};

} // namespace korva
