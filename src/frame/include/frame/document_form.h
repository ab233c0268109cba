// What the forms of inspection sheets, certificates and pre-calculations share: type, number, date, lock and approval.
#pragma once

#include "frame/approval_panel.h"
#include "frame/document_approval.h"
#include "platform/harbu.h"
#include "platform/routines/claims.h"

namespace korva {

/// In what a kind's form differs from the others.
struct DocumentFormOptions {
    /// A new document is stored as soon as the form opens, so that its lines have a key to refer to.
    bool storedAtOnce = false;
    /// OK gives a new document the next number of its type before it saves, unless the type has the user type it. A
    /// form that numbers its document earlier calls numberUnlessTyped itself.
    bool numberedOnSaving = true;
    /// What the number entry becomes while the chosen type has the number issued; typed numbers it requires.
    States issuedNumber = ReadOnly | Skip;
    /// Whether a number typed under another type is dropped then.
    bool dropsTypedNumber = false;
    ApprovalChecks checks;
};

/// The form puts `type` and `Tab{"Approval", approvals}` into its layout. Its overrides of the hooks call these.
///
/// Only changed fields are ever written, and no form changes Approved, Void_ or Printed: what others did to them stays.
class DocumentForm : public UpdateForm {
protected:
    DocumentForm(DocumentKind kind, std::string title, DocumentFormOptions options = {});

    /// By the key it was last read or stored with.
    [[nodiscard]] Document document() const;
    /// As read when the form opened, and again after each approval, unapproval and refused edit.
    [[nodiscard]] const DocumentState& state() const { return state_; }
    [[nodiscard]] bool locked() const { return state_.locked(); }
    void disableWhileLocked(const Controls& controls);

    /// Adds the rule that refuses a date outside the current period and puts back the last one that passed.
    void keepInPeriod(Entry& date);
    /// Has the default date of a new document accepted as soon as the user comes to the entry.
    void acceptDefaultOnEntering(Entry& date);

    /// Has the number entry follow the numbering of each type chosen, as the options say.
    void numberAsTypeSays(Entry& number);
    /// Whether the type last chosen has the user type the number.
    [[nodiscard]] bool numberedByHand() const { return numberedByHand_; }
    /// Unless the chosen type has the user type the number, stores the document under the next number of its type and
    /// period. When none is issued it throws, and the document keeps the number it had.
    void numberUnlessTyped();

    /// As inTransaction, but it throws DocumentLocked when someone else has approved or voided the document; the form
    /// then drops its edits and shows the document as it is. The first write claims the document for this form until
    /// its OK or Cancel, keeping it as the form found it; one that another form holds throws DocumentClaimed.
    void editDocument(const std::function<void()>& work);
    /// Before opening a window that writes the document, such as Detail: claims it now, or shows why it cannot be
    /// written and answers false.
    [[nodiscard]] bool keepForCancel();
    /// As storeRecord; edits go through editDocument. False, with nothing written, when there are no edits and the
    /// document is approved or void: what others locked is not stamped as changed by one who merely looked at it.
    bool storeDocument();

    /// Stamps a new document with its creator, and turns away the deletion of an approved one.
    Result PRIMEUPDATE() override;
    /// Reads the state, and for a change the characteristics.
    Result INIT() override;
    /// Numbers a new document as the options say, stores it, stamps a changed one and its lines, and gives one that is
    /// not locked its approval rows.
    void saveRecord() override;
    /// OK: requires a type and whatever else the kind requires, saves, and ends the form's claim on the document in
    /// the same transaction.
    Result TAKECOMPLETED() override;
    /// What OK requires beyond the type, among the entries that the user cannot edit just now too: the first that is
    /// missing is selected.
    virtual Result requireFilled() { return ResultContinue; }
    /// Logs the save of a kind whose saves are logged, with the number it was stored under, and ends the claim.
    void recordSaving() override;
    Result confirmDelete() override;
    /// Others see a new document once it is stored; one that they have approved or voided stays.
    void discardRecord() override;
    /// Cancel puts a claimed document back as the form found it; when that fails the form stays open and says why.
    Result TAKECLOSEEVENT() override;
    /// A form that closes without Cancel, as when the program ends, puts back all the same.
    void KILL() override;
    /// The record and the state have been read again, after an approval, an unapproval or a refused edit.
    virtual void afterReload() {}

    /// The types of this kind that the user may file under; disabled except for a new document.
    FILEDROPCLASS type;
    ApprovalPanel approvals;

private:
    using UpdateForm::storeRecord;

    [[nodiscard]] Query offeredTypes() const;
    [[nodiscard]] bool numbersManually() const;
    void issueNumber();
    [[nodiscard]] bool hasEdits() const;
    [[nodiscard]] bool mayDelete() const;
    [[nodiscard]] static Result refuseDeletion();
    [[nodiscard]] Result checkPeriod(Entry& date);
    void actOnSelectedRow();
    void reload();

    DocumentKind kind_;
    const DocumentTables& tables_;
    DocumentFormOptions options_;
    DocumentState state_;
    bool numberedByHand_ = false;
    std::optional<DocumentClaimant> claimant_;
    bool outdated_ = false;
    Date lastDateInPeriod_;
};

} // namespace korva
