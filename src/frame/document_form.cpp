/*
 * Drives the form on which a document is entered, changed, approved or deleted. PRIMEUPDATE sets
 * up a claimant before anything is written; storeDocument and editDocument then write under a held
 * header, refusing a document that others have locked. OK runs through TAKECOMPLETED and
 * saveRecord, and recordSaving releases the claim at the end. Any other way of closing asks the
 * claimant to put the earlier state back. A lock found during an edit, or an action on an approver
 * row, sets outdated_, and the form reloads after the current event.
 */
#include "frame/document_form.h"

#include "frame/document_log.h"
#include "platform/routines/approval.h"
#include "platform/routines/numbering.h"
#include "platform/schema/system.h"

#include <algorithm>
#include <utility>

namespace korva {

DocumentForm::DocumentForm(DocumentKind kind, std::string title, DocumentFormOptions options)
    : UpdateForm(tablesOf(kind).header, std::move(title)),
      type(
          "Transaction Type:", tablesOf(kind).type, [this] { return offeredTypes(); }, MFTT.TrName, MFTT.TrType),
      approvals(kind),
      kind_(kind),
      tables_(tablesOf(kind)),
      options_(std::move(options))
{
    type.disableWhen([this] { return !inserting(); });
    // Without editing, the button works only for kinds that allow it: an inspection sheet can be
    // approved from a form opened for viewing, a certificate cannot.
    approvals.button.disableWhen(
        [this] { return state_.voided || (!editing() && !handlingOf(kind_).approvesWithoutEditing); });
    approvals.button.onAccepted([this] { actOnSelectedRow(); });
    afterEveryEvent([this] {
        // The flag is cleared before reloading, so one change leads to one reload.
        if (std::exchange(outdated_, false))
            reload();
    });
}

Document DocumentForm::document() const
{
    // Until the first store there is no stored record, so the document is identified from the
    // header's buffer.
    return Document::of(kind_, stored().value_or(tables_.header.buffer().current));
}

void DocumentForm::disableWhileLocked(const Controls& controls)
{
    setWhen(controls, Disabled, [this] { return locked(); });
}

/// An existing document shows its type to anyone.
Query DocumentForm::offeredTypes() const
{
    if (!isNew())
        return from(MFTT).where(MFTT.TrType == tables_.type());
    return from(MFTT).where(MFTT.Transcode == descriptionOf(kind_).transcode && MFTT.SiteID == GLO.CURRENTSITEID
                            && between(MFTT.EntityID, GLO.ENTITY1, GLO.ENTITY2) && isUsersType(MFTT.TrType));
}

void DocumentForm::keepInPeriod(Entry& date)
{
    date.onAccepted([this, &date] { return checkPeriod(date); });
}

void DocumentForm::acceptDefaultOnEntering(Entry& date)
{
    date.onSelected([this, &date] {
        // An empty lastDateInPeriod_ means that no date has passed the check yet, so a default is
        // posted only until one has.
        if (isNew() && lastDateInPeriod_ == Date() && !date.blank())
            date.post();
    });
}

Result DocumentForm::checkPeriod(Entry& date)
{
    // The date of an existing document has passed before, perhaps in another period.
    if (!isNew() && !date.changed())
        return ResultContinue;
    const std::optional<Record> period = findRow(VQP, {GLO.CURRENTPERIOD});
    // When the current period has no row there are no bounds to test, and any date is accepted.
    if (!period)
        return ResultContinue;
    const Date start = (*period)[VQP.StartDate];
    const Date end = (*period)[VQP.EndDate];
    // Both ends belong to the period: with 1 to 31 March, the 31st passes and 1 April is refused.
    if (const Date day = date.value().date(); start <= day && day <= end) {
        lastDateInPeriod_ = day;
        return ResultContinue;
    }
    message("Transaction Date must be between " + format(start, "@d6-") + " and " + format(end, "@d6-")
                + " for this period",
            "Warning", Icon::Stop);
    // A new document falls back to the last date that passed, blank if none did; an existing one
    // gets its previous date again.
    date.binding().set(isNew() ? Value(lastDateInPeriod_) : date.previous());
    return date.select();
}

void DocumentForm::numberAsTypeSays(Entry& number)
{
    // The handler keeps a reference to the entry, so the entry must live as long as the type
    // control can be accepted.
    type.onAccepted([this, &number] {
        numberedByHand_ = numbersManually();
        number.set(Required, numberedByHand_);
        number.set(options_.issuedNumber, !numberedByHand_);
        if (!numberedByHand_ && options_.dropsTypedNumber)
            tables_.number.clear();
    });
}

bool DocumentForm::numbersManually() const
{
    // A type without a matching row counts as numbered automatically.
    return from(MFTT).where(MFTT.TrType == tables_.type() && MFTT.Numbering == Numbering::Manual).any();
}

void DocumentForm::numberUnlessTyped()
{
    if (!numbersManually())
        issueNumber();
}

void DocumentForm::issueNumber()
{
    inTransaction([this] {
        // Drawn inside the transaction that also stores the document under it.
        tables_.number = DBA::GetNewMFNo(tables_.type(), tables_.period());
        storeDocument();
    });
}

bool DocumentForm::hasEdits() const
{
    const auto edited = [this](ColumnRef field) {
        // changedBy is left out because storeDocument stamps it itself, which would otherwise look
        // like an edit by the user.
        return !field.is(tables_.changedBy) && field->value() != stored()->value(*field);
    };
    // False for a document not stored yet; the test of stored() must come first, as the comparison
    // reads from it.
    return stored() && std::ranges::any_of(tables_.header.columns(), edited);
}

bool DocumentForm::keepForCancel()
{
    if (!editing() || !stored())
        return true;
    try {
        // An edit without work of its own still holds the header and tests the lock, so a locked
        // document is found out here and reported, not thrown to the caller.
        editDocument([] {});
        return true;
    } catch (const std::runtime_error& failure) {
        LibraryErrors().REPORT(failure);
        return false;
    }
}

void DocumentForm::editDocument(const std::function<void()>& work)
{
    try {
        inTransaction([&] {
            holdForEditing(document());
            work();
        });
    } catch (const DocumentLocked&) {
        // The reload shows the user what locked the document; the exception goes on so that the
        // caller does not continue as if it had saved.
        outdated_ = true;
        throw;
    }
}

// With edits of its own, a locked document makes this throw DocumentLocked. Without them it
// returns false and writes nothing. A form that is not editing has nothing to store and returns
// true.
bool DocumentForm::storeDocument()
{
    if (!editing())
        return true;
    const auto store = [this] {
        if (changing())
            tables_.changedBy = GLO.CURRENTLOGIN;
        // Must be read before storeRecord, after which the document counts as stored and claimNew
        // would not be reached.
        const bool first = !stored();
        storeRecord();
        if (first && claimant_)
            claimant_->claimNew();
    };
    // A new document has no edits in this sense, so its first store takes the lower path, where
    // the lock test is skipped.
    if (hasEdits()) {
        editDocument(store);
        return true;
    }
    bool written = false;
    inTransaction([&] {
        // Either way the header is held before the lines, as everyone takes them.
        if (stored() && isLockedOnceHeld(document()))
            return;
        store();
        written = true;
    });
    return written;
}

Result DocumentForm::PRIMEUPDATE()
{
    // Before anything is stored, as a new document may be at once.
    if (editing() && !claimant_)
        claimant_.emplace(
            [this]() -> std::optional<Document> {
                if (!stored())
                    return std::nullopt;
                return document();
            },
            [this] { return stored(); });
    if (deleting() && refusedWhileClaimed(document()))
        return ResultEventDone;
    if (deleting() && !mayDelete())
        return refuseDeletion();
    const Result primed = UpdateForm::PRIMEUPDATE();
    if (inserting())
        tables_.createdBy = GLO.CURRENTLOGIN;
    // Comes after createdBy is filled, so the row stored at once already names its creator.
    if (primed == ResultContinue && inserting() && options_.storedAtOnce)
        storeDocument();
    return primed;
}

Result DocumentForm::INIT()
{
    if (!isNew())
        state_ = stateOf(document());
    if (changing())
        approvals.describeRules(document());
    return ResultContinue;
}

void DocumentForm::saveRecord()
{
    // First, as the number typed under another type may be taken already.
    if (isNew() && options_.numberedOnSaving)
        numberUnlessTyped();
    // Someone else approved or voided it meanwhile: without edits of its own the form stamps and logs nothing.
    if (!storeDocument())
        throw NothingToSave();
    const Document saved = document();
    if (changing())
        update(tables_.lines, {{tables_.lineChangedBy, GLO.CURRENTLOGIN}}, saved.rowsIn(tables_.lines));
    // A locked document keeps the approval rows it has, as new ones are created only while nobody
    // has approved or voided it.
    if (!stateOf(saved).locked())
        createApprovalRows(saved, tables_.type());
}

Result DocumentForm::TAKECOMPLETED()
{
    if (tables_.type.isBlank())
        return type.select();
    if (const Result missing = requireFilled(); missing != ResultContinue)
        return missing;
    // While OK saves, a write claims nothing: the claim ends with the save.
    struct Saving {
        // Refers to the optional and not to the claimant inside: the reset below empties it before
        // this guard is destroyed, and the destructor must notice that. When the save throws, the
        // claimant is still there and the destructor switches saving off again.
        std::optional<DocumentClaimant>& claimant;
        explicit Saving(std::optional<DocumentClaimant>& held) : claimant(held)
        {
            if (claimant)
                claimant->saving(true);
        }
        Saving(const Saving&) = delete;
        ~Saving()
        {
            if (claimant)
                claimant->saving(false);
        }
    } saving(claimant_);
    const Result completed = UpdateForm::TAKECOMPLETED();
    // What follows the save, such as an immediate approval, is no longer the form's change.
    claimant_.reset();
    return completed;
}

void DocumentForm::recordSaving()
{
    // A kind without a saved log name is saved without a log line.
    if (const char* name = descriptionOf(kind_).savedLogName)
        logDocumentAction(isNew() ? "create" : "change", tables_.number(), name);
    // Last, as every write before it in the save's transaction is still the claim's.
    if (claimant_)
        claimant_->release();
}

bool DocumentForm::mayDelete() const
{
    const DocumentState current = stateOf(document());
    // Voiding does not prevent deletion, which is why locked() is not used here.
    return !current.approved && !current.hasApprovals;
}

Result DocumentForm::refuseDeletion()
{
    message("It cannot be deleted.", "Warning", Icon::Stop);
    return ResultEventDone;
}

Result DocumentForm::confirmDelete()
{
    bool deleted = false;
    inTransaction([&] {
        // Someone may have approved it since the form opened.
        if (document().holdHeader(Lock::Keys) && !mayDelete())
            return;
        // Stamped before the deletion, as afterwards there is no row left to stamp.
        update(tables_.header, {{tables_.changedBy, GLO.CURRENTLOGIN}}, document().rowsIn(tables_.header));
        DeleteRow(tables_.header);
        deleted = true;
    });
    // The message waits until the transaction has ended, so the header is not held while it is
    // open.
    if (!deleted)
        return refuseDeletion();
    finish(ResponseCompleted);
    return ResultContinue;
}

void DocumentForm::discardRecord()
{
    atomically([this] {
        // A document that was approved or voided while the form was open survives Cancel.
        if (document().holdHeader(Lock::Keys) && !stateOf(document()).locked())
            UpdateForm::discardRecord();
    });
}

Result DocumentForm::TAKECLOSEEVENT()
{
    if (!claimant_ || response() == ResponseCompleted || !claimant_->holds())
        return ResultContinue;
    try {
        if (claimant_->putBack() == PutBack::ApprovedMeanwhile)
            message(handlingOf(kind_).notPutBack, "Warning", Icon::Warning);
    } catch (const std::runtime_error& failure) {
        message(std::string("What this window changed cannot be put back now:|") + failure.what()
                    + "|Press OK or Cancel again.",
                "File Error", Icon::Stop);
        // Keeps the window open, so the user can try to save or cancel once more.
        return ResultEventDone;
    }
    return ResultContinue;
}

void DocumentForm::KILL()
{
    // Covers a window that ends while its claim is still held. The outcome is dropped, so an
    // approval made meanwhile brings no message here.
    if (claimant_ && response() != ResponseCompleted && claimant_->holds())
        static_cast<void>(claimant_->putBack());
}

void DocumentForm::actOnSelectedRow()
{
    const Approver row = approvals.selected().value();
    // Stored first, because the approval checks read the database and would otherwise miss what is
    // still only on the form. If the document turns out to be locked, the approval makes its own
    // tests.
    storeDocument();
    // Set before the operation, so the form is also reloaded when the operation throws.
    outdated_ = true;
    const DocumentApproval approval(document(), options_.checks);
    if (row.approved)
        approval.unapprove(row.number);
    else
        approval.approve(ApprovalOrigin::Form);
}

void DocumentForm::reload()
{
    // If the row cannot be read again, the form keeps the state it had.
    if (!RereadRow(tables_.header))
        return;
    state_ = stateOf(document());
    // What the form itself approved stands, even when the approval is taken back before Cancel.
    if (state_.hasApprovals && claimant_ && claimant_->holds())
        atomically([this] { claimant_->release(); });
    afterReload();
    RESET();
}

} // namespace korva
