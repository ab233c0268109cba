// What the lists of inspection sheets, certificates and pre-calculations share: the buttons that follow the current
// document.
#pragma once

#include "frame/document_approval.h"
#include "platform/harbu.h"

namespace korva {

/// Shows only documents without a type or of one that the user is registered for. Print is enabled until the document
/// has been printed and Reprint from then on; Approve while the user's own row is waiting.
class DocumentList : public ListWindow {
protected:
    /// `denial` is what the lack of the rights "Approve", "Print" and "Reprint" does to their buttons.
    DocumentList(DocumentKind kind, const Security& security, Browse browse, Denial denial, ApprovalChecks checks = {});

    /// As read when the row became current.
    [[nodiscard]] const DocumentState& state() const { return state_; }
    /// Has the button run `action` with the current document read afresh into its record buffer, then show that again.
    void actOnCurrent(Button& button, std::function<void()> action);
    /// For such an action.
    [[nodiscard]] DocumentApproval approval() const;

    [[nodiscard]] DocumentKind kind() const { return kind_; }
    /// Prints the document in the record buffer.
    void print();

    Button approveButton{"&Approve", Icon::Approve};
    Button printButton{"Print", Icon::Print};
    Button reprintButton{"Reprint", Icon::Print};

private:
    void followRow();

    DocumentKind kind_;
    ApprovalChecks checks_;
    DocumentState state_;
    bool awaitsUser_ = false;
};

/// The whole window for sheets and certificates, which are also previewed, voided and renumbered. It shows those of the
/// user's range of periods. Print and Reprint take turns in one place, and missing rights hide their buttons. Its
/// rights include "Void", "Preview" and "Restrict ChangeNo".
class VoidableDocumentList : public DocumentList {
protected:
    VoidableDocumentList(DocumentKind kind, const Security& security, Browse browse, Procedure renumber,
                         ApprovalChecks checks = {});

    /// Previews the document in the record buffer.
    void preview();

private:
    [[nodiscard]] bool mayRenumber() const;

    Button previewButton_{"Preview", Icon::Preview};
    Button voidButton_{"&Void", Icon::Void};
    Button renumberButton_{"Change No", Icon::Change};
};

} // namespace korva
