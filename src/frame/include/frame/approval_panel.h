// What the Approval tab of a document's form holds: the approvers, their button, and the rules of the approval set.
#pragma once

#include "platform/harbu/browse_list.h"
#include "platform/routines/approval_rules.h"
#include "platform/routines/documents.h"

namespace korva {

/// Shows the rows of the document that is in its kind's record buffer.
class ApprovalPanel : public Row {
public:
    explicit ApprovalPanel(DocumentKind kind);
    ApprovalPanel(ApprovalPanel&&) = delete;

    /// Shows the characteristics of the document's approval set, if it has any.
    void describeRules(const Document& document);
    [[nodiscard]] std::optional<Approver> selected() const;

    KWBSQL1 list;
    /// Reads "Unapprove" on an approved row, and is disabled on a row that is not the user's to act on, and without
    /// the Approve right of the kind's list.
    Button button{"Approve", Icon::Approve};

private:
    void followRow();

    DocumentKind kind_;
    const ApprovalTable& rows_;
    Label setName_{"Approval Description"};
    Label order_{"Sequential"};
    Label quorum_{"Partial"};
    Group characteristics_{"Approval Characteristics", setName_, order_, quorum_};
};

} // namespace korva
