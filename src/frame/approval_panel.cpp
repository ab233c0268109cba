/*
 * Shows who has approved a document and who has yet to, with a button that follows the selected
 * row. The list filters itself by the header record in the buffer. The captions about the approval
 * rules are filled in separately and stay hidden until there are rules to describe.
 */
#include "frame/approval_panel.h"

#include "frame/document_kinds.h"
#include "frame/list_rights.h"
#include "platform/rights/users.h"
#include "platform/routines/approval.h"
#include "platform/runtime/globals.h"

namespace korva {

namespace {

// The kind of document decides the table that is read and the heading of the approver column; the
// rest is alike for all kinds.
Browse approversList(DocumentKind kind)
{
    const ApprovalTable& rows = tablesOf(kind).approvals;
    return {.from = from(rows),
            .columns = {{"A", rows.Approved, Icon::Yes},
                        ListColumn("GroupNo", rows.GroupNo, "@n3").width(8),
                        ListColumn("ApproverNo", rows.ApproverNo, "@n-7").width(11),
                        {handlingOf(kind).approverHeader, rows.ApproverID, "@s12"},
                        ListColumn("Approved Date", rows.ApprovedDate, "@d6-").width(14)},
            .orderBy = &rows.ApproverNo,
            .lines = 4,
            .tip = "Dorvale SQL Browse..."};
}

std::string setDescription(const Document& document)
{
    const DocumentTables& tables = document.tables();
    // Goes from the header to its transaction type and on to the approval set of that type; the
    // condition narrows this to the one document.
    return from(tables.header)
        .innerJoin(MFTT, MFTT.TrType == tables.type)
        .innerJoin(VQA, VQA.ID == MFTT.ApprovalSet)
        .where(document.rowsIn(tables.header))
        .value(VQA.Description);
}

} // namespace

ApprovalPanel::ApprovalPanel(DocumentKind kind)
    : list(approversList(kind)), kind_(kind), rows_(tablesOf(kind).approvals)
{
    add(list, Stack{characteristics_, Buttons{button, Spacer{}}, Spacer{}});
    characteristics_.hide();
    list.filterBy([this, kind] {
        const std::optional<Record>& header = tablesOf(kind).header.buffer().stored;
        // Without a stored header the list stays empty, where a missing condition would show the
        // approvals of every document.
        return header ? Document::of(kind, *header).rowsIn(rows_) : Condition::never();
    });
    list.onNewSelection([this] { followRow(); });
}

void ApprovalPanel::describeRules(const Document& document)
{
    const int key = characteristicsKey(document);
    // A key of 0 means that there are no rules to look up, so the captions are left as they are.
    if (key == 0)
        return;
    const ApprovalRules rules = approvalRules(key);
    setName_.setCaption(setDescription(document));
    // Grouping is mentioned only for sequential rules.
    order_.setCaption(!rules.sequential ? "Not Sequential"
                      : rules.byGroups  ? "Sequential, Group"
                                        : "Sequential, No Group");
    quorum_.setCaption(rules.partial ? "Partial, Minimal = " + std::to_string(rules.minimal) : "Not Partial");
    characteristics_.show();
}

std::optional<Approver> ApprovalPanel::selected() const
{
    // The current row is read only if the list has one; an empty list gives no approver.
    return list.empty() ? std::nullopt : std::optional(approverFrom(rows_, *list.current()));
}

void ApprovalPanel::followRow()
{
    const std::optional<Approver> row = selected();
    button.setCaption(row && row->approved ? "Unapprove" : "Approve");
    const Security& rights = listRightsOf(kind_);
    // The row is tested first because the next test dereferences it. The person must be entitled
    // both to this row and to approving in this list.
    button.enable(row && mayActOn(*row, GLO.CURRENTLOGIN(), ds_CurrentLevel() == TopAccessLevel)
                  && (ds_Allowed(rights) & rights.bitOf("Approve")));
}

} // namespace korva
