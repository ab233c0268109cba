/*
 * Decides whether a document may be approved, unapproved or voided, and stores the result. Each
 * public operation makes its tests of rights and claims, then calls a try method that opens a
 * transaction, holds the header, reads the rows again and commits only once every check has
 * passed. A refusal travels back as an ApprovalOutcome and is shown by announce after that
 * transaction has ended, so no message box waits for the user while rows are held. The free
 * functions give forms the same view of a document's state and lock.
 */
#include "frame/document_approval.h"

#include "frame/document_log.h"
#include "frame/list_rights.h"
#include "platform/harbu.h"
#include "platform/rights/users.h"
#include "platform/routines/approval.h"
#include "platform/routines/claims.h"
#include "platform/routines/sheet_transfer.h"

#include <algorithm>

namespace korva {

namespace {

const Refusal ApprovedCannotBeVoided{"Cannot void approved transaction", Icon::Stop, "Error"};

// The reasons for which the approval of a document is denied.
constexpr const char* Voided = "Another user has voided this document.";
constexpr const char* NoLines = "Transaction detail is empty.";
constexpr const char* NoStock = "Cannot create Location Transfer due to insufficient stock.";
constexpr const char* GroupToApprove = "Another group must approve first.";
constexpr const char* UserToApprove = "Another user must approve first.";
constexpr const char* GroupToUnapprove = "Another group must unapprove first.";
constexpr const char* UserToUnapprove = "Another user must unapprove first.";

ApprovalOutcome refused(Refusal refusal)
{
    return {.refusal = std::move(refusal)};
}

// A kind of document without a voided column is never void.
bool isVoid(const DocumentTables& tables, const Record& header)
{
    return tables.voided && header[*tables.voided] != 0;
}

} // namespace

Refusal accessDenied(std::string_view reason, Icon icon)
{
    // With NoLines as the reason the text becomes "Access denied !|Transaction detail is empty.";
    // the caption stays the default "Warning".
    return {"Access denied !|" + std::string(reason), icon};
}

void show(const Refusal& refusal)
{
    message(refusal.text, refusal.caption, refusal.icon);
}

// Reads the header without holding it, so the answer can be out of date a moment later. Code that
// writes on the strength of it holds the header first, as isLockedOnceHeld and tryVoid do.
DocumentState stateOf(const Document& document)
{
    const DocumentTables& tables = document.tables();
    const std::optional<Record> header = document.header();
    if (!header)
        return {};
    return {.exists = true,
            .approved = (*header)[tables.approved] != 0,
            .hasApprovals = hasApprovals(document),
            .voided = isVoid(tables, *header),
            .printed = (*header)[tables.printed] > 0};
}

// Empty when the login has no row or the row found for it is already approved; tryApprove then
// ends silently.
std::optional<Approver> ownPendingRow(const Document& document)
{
    const Approvers approvers = approversOf(document);
    const auto own = std::ranges::find(approvers, GLO.CURRENTLOGIN(), &Approver::login);
    return own == approvers.end() || own->approved ? std::nullopt : std::optional(*own);
}

DocumentLocked::DocumentLocked()
    : std::runtime_error("Another user has approved or voided this document.|Your changes cannot be saved.")
{
}

bool isLockedOnceHeld(const Document& document, Lock lock)
{
    // The hold must come before the state is read, or another user could approve in between.
    // Without a stored header the answer is false.
    return document.holdHeader(lock) && stateOf(document).locked();
}

void holdForEditing(const Document& document, Lock lock)
{
    if (isLockedOnceHeld(document, lock))
        throw DocumentLocked();
}

// True means that the claim has already been reported to the user, so a caller just stops.
bool refusedWhileClaimed(const Document& document)
{
    try {
        refuseIfClaimed(document);
        return false;
    } catch (const DocumentClaimed& claimed) {
        LibraryErrors().REPORT(claimed);
        return true;
    }
}

DocumentApproval::DocumentApproval(Document document, ApprovalChecks checks)
    : document_(std::move(document)), handling_(handlingOf(document_.kind())), checks_(std::move(checks))
{
}

void DocumentApproval::approve(ApprovalOrigin origin) const
{
    // An immediate approval is granted by the form's own right, with the document's saving.
    if (origin != ApprovalOrigin::Immediate && !allowedNow(listRightsOf(document_.kind()), "Approve"))
        return;
    if (!refusedWhileClaimed(document_))
        announce(tryApprove(origin));
}

void DocumentApproval::unapprove(int approverNo) const
{
    if (!allowedNow(listRightsOf(document_.kind()), "Approve"))
        return;
    if (!refusedWhileClaimed(document_))
        announce(tryUnapprove(approverNo));
}

void DocumentApproval::makeVoid() const
{
    if (!allowedNow(listRightsOf(document_.kind()), "Void") || refusedWhileClaimed(document_))
        return;
    // This early test spares the user a pointless question. It does not settle the matter: the
    // question may stay open for long, so tryVoid tests again under the hold. A document with one
    // approval given but not yet fully approved passes here and is refused there.
    if (stateOf(document_).approved)
        announce(refused(ApprovedCannotBeVoided));
    else if (confirm("Are you sure want to void this record?|Voided record cannot be restored", "Void"))
        announce(tryVoid());
}

void DocumentApproval::announce(const ApprovalOutcome& outcome)
{
    if (outcome.refusal)
        show(*outcome.refusal);
}

/// The line is stored with the operation, or neither is.
ApprovalOutcome DocumentApproval::logged(Transaction& transaction, ApprovalOutcome::LogLine line) const
{
    logDocumentAction(line.action, line.number, descriptionOf(document_.kind()).name);
    transaction.commit();
    return {.logLine = std::move(line)};
}

ApprovalOutcome DocumentApproval::tryApprove(ApprovalOrigin origin) const
{
    Transaction transaction;
    // Held before the approver rows are read, so that the checks below and the write rest on the
    // same state.
    const std::optional<Record> header = document_.holdHeader();
    const std::optional<Approver> row = ownPendingRow(document_);
    if (!header || !row)
        return {};
    // Content is checked before the turn, so an approver who is out of turn on an empty document
    // is told of the missing lines.
    if (const std::optional<Refusal> refusal = checkContent(origin, *header))
        return refused(*refusal);
    if (const std::optional<Refusal> refusal = checkTurnToApprove(origin, *row))
        return refused(*refusal);
    try {
        storeRow(*row, true);
    } catch (const InsufficientStock&) {
        // Returning without a commit leaves nothing of the approval stored.
        return refused(accessDenied(NoStock));
    }
    // Only an approval from a list is logged; the immediate one and the one on a form are
    // committed without a log line.
    if (origin != ApprovalOrigin::List) {
        transaction.commit();
        return {};
    }
    return logged(transaction, {"approve", (*header)[document_.tables().number]});
}

// The first failing test decides the message: void, number, lines, then the kind's own check,
// which therefore sees only documents that passed the others.
std::optional<Refusal> DocumentApproval::checkContent(ApprovalOrigin origin, const Record& header) const
{
    const DocumentTables& tables = document_.tables();
    // For a kind with OutsideForm, a number such as ":123" stops an approval from a list or an
    // immediate one, but not one made on the form. With Never it stops none, with Always every
    // one.
    const bool testsNumber = handling_.numberTest == NumberTest::Always
                             || (handling_.numberTest == NumberTest::OutsideForm && origin != ApprovalOrigin::Form);
    if (isVoid(tables, header))
        return accessDenied(Voided, Icon::Stop);
    if (testsNumber && header[tables.number].starts_with(':'))
        return Refusal{"Cannot approve document with malformed transaction number (:nnn...).", Icon::Stop};
    if (!from(tables.lines).where(document_.rowsIn(tables.lines)).any())
        return accessDenied(NoLines, Icon::Stop);
    return checks_.beforeApproval ? checks_.beforeApproval(header) : std::nullopt;
}

// Order matters only under sequential rules. Then either the groups or the single approvers are
// compared, never both, and without sequential rules any pending approver may go ahead.
std::optional<Refusal> DocumentApproval::checkTurnToApprove(ApprovalOrigin origin, const Approver& row) const
{
    const ApprovalRules order = rules();
    const Icon icon = origin == ApprovalOrigin::Form ? handling_.outOfTurnOnForm : Icon::Stop;
    if (order.sequential && order.byGroups && !groupMayApprove(document_, row.group))
        return accessDenied(GroupToApprove, icon);
    if (order.sequential && !order.byGroups && predecessorIsPending(approversOf(document_), row.number))
        return accessDenied(UserToApprove, icon);
    return std::nullopt;
}

ApprovalOutcome DocumentApproval::tryUnapprove(int approverNo) const
{
    const std::string login = GLO.CURRENTLOGIN();
    Transaction transaction;
    const bool exists = document_.holdHeader().has_value();
    const Approvers approvers = approversOf(document_);
    const auto row = std::ranges::find(approvers, approverNo, &Approver::number);
    // A vanished document, an unknown approver number, a row not approved any more and a user who
    // may not act on the row all end silently.
    if (!exists || row == approvers.end() || !row->approved
        || !mayActOn(*row, login, ds_CurrentLevel() == TopAccessLevel))
        return {};
    if (const std::optional<Refusal> refusal = checkTurnToUnapprove(*row))
        return refused(*refusal);
    storeRow(*row, false);
    // Read again after the row is stored, so that afterUnapproval sees the header as the
    // unapproval left it. If it refuses, the missing commit undoes the stored row too.
    const Record header = document_.header().value();
    if (const std::optional<Refusal> refusal = checks_.afterUnapproval ? checks_.afterUnapproval(header) : std::nullopt)
        return refused(*refusal);
    // A kind logs one sort of unapproval only. When A takes back B's approval, the comparison
    // yields OthersRow: an inspection sheet logs it, a certificate commits without a line. When A
    // takes back A's own, it is the reverse.
    if (handling_.loggedUnapproval != (row->login == login ? LoggedUnapproval::OwnRow : LoggedUnapproval::OthersRow)) {
        transaction.commit();
        return {};
    }
    return logged(transaction, {"unapproves", header[document_.tables().number]});
}

std::optional<Refusal> DocumentApproval::checkTurnToUnapprove(const Approver& row) const
{
    const ApprovalRules order = rules();
    const Icon icon = handling_.outOfTurnOnForm;
    // The wording depends on the kind: one that does not name groups speaks of another user even
    // when a group is what stands in the way.
    if (order.sequential && order.byGroups && !groupMayUnapprove(document_, row.group))
        return accessDenied(handling_.namesGroupToUnapprove ? GroupToUnapprove : UserToUnapprove, icon);
    if (order.sequential && !order.byGroups && successorHasApproved(approversOf(document_), row.number))
        return accessDenied(UserToUnapprove, icon);
    return std::nullopt;
}

ApprovalOutcome DocumentApproval::tryVoid() const
{
    const DocumentTables& tables = document_.tables();
    Transaction transaction;
    const std::optional<Record> header = document_.holdHeader();
    // A document voided by someone else in the meantime needs nothing more, so no message appears.
    if (!header || isVoid(tables, *header))
        return {};
    // Past the test above, locked() means approved or having at least one approval, and a single
    // approval is enough to refuse.
    if (stateOf(document_).locked())
        return refused(ApprovedCannotBeVoided);
    update(tables.header, {{*tables.voided, 1}}, document_.rowsIn(tables.header));
    return logged(transaction, {"void", (*header)[tables.number]});
}

ApprovalRules DocumentApproval::rules() const
{
    return approvalRules(characteristicsKey(document_));
}

// Taking an approval back also resets its date to an empty timestamp. The condition on the number
// keeps the document's other approvers untouched.
void DocumentApproval::storeRow(const Approver& row, bool approved) const
{
    const ApprovalTable& rows = document_.tables().approvals;
    update(rows, {{rows.Approved, approved}, {rows.ApprovedDate, approved ? now() : Timestamp()}},
           document_.rowsIn(rows) && rows.ApproverNo == row.number);
}

} // namespace korva
