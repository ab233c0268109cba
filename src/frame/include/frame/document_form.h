// What the forms of inspection sheets, certificates and pre-calculations share: type, number, date, lock and approval.
#pragma once

#include "frame/approval_panel.h"
#include "frame/document_approval.h"
#include "platform/harbu.h"
#include "platform/routines/claims.h"

namespace korva {

/// The form puts `type` and `Tab{"Approval", approvals}` into its layout. Its overrides of the hooks call these.
///
/// Only changed fields are ever written, and no form changes Approved, Void_ or Printed: what others did to them stays.
class DocumentForm : public UpdateForm {
protected:
    DocumentForm(DocumentKind kind, std::string title, ApprovalChecks checks = {});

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

    /// Whether the chosen type has the user type the number. Asks the database.
    [[nodiscard]] bool numbersManually() const;
    /// Stores the document under the next number of its type and period. When none is issued it throws, and the
    /// document keeps the number it had.
    void issueNumber();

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
    /// Stores the document, stamps a changed one and its lines, and gives one that is not locked its approval rows.
    void saveRecord() override;
    /// OK: saves, and ends the form's claim on the document in the same transaction.
    Result TAKECOMPLETED() override;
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
    [[nodiscard]] bool hasEdits() const;
    [[nodiscard]] bool mayDelete() const;
    [[nodiscard]] static Result refuseDeletion();
    [[nodiscard]] Result checkPeriod(Entry& date);
    void actOnSelectedRow();
    void reload();

    DocumentKind kind_;
    const DocumentTables& tables_;
    ApprovalChecks checks_;
    DocumentState state_;
    std::optional<DocumentClaimant> claimant_;
    bool outdated_ = false;
    Date lastDateInPeriod_;
};

} // namespace korva
