/*
 * Keeps a document's approver rows and the approved flag on its header in step. createApprovalRows
 * fills the rows from the approval set of the document's type. When an approval in them is given
 * or withdrawn, the trigger keepApprovedFlag counts the rows again under the set's rules and
 * updates the header. The rules themselves are plain functions over Approvers, which approversOf
 * loads.
 */
#include "platform/routines/approval.h"

#include "platform/database/write.h"
#include "platform/routines/document_descriptions.h"
#include "platform/routines/triggers.h"

namespace korva {

namespace {

Record newRow(const Document& document, const Record& member)
{
    const ApprovalTable& rows = document.tables().approvals;
    Record row(rows);
    const Columns key = document.keyColumnsIn(rows);
    // The key columns and the key's values run in parallel, so both must list the parts in the
    // same order.
    for (std::size_t place = 0; place < key.size(); ++place)
        row.set(*key[place], document.key()[place]);
    row.set(rows.ApproverNo, member[VQA3.ApproverNo]);
    row.set(rows.ApproverID, member[VQA3.ApproverID]);
    row.set(rows.GroupNo, member[VQA3.GroupNo]);
    return row;
}

/// An approval can only set the flag and its withdrawal only clear it, even when the set's rules have changed since.
void keepApprovedFlag(const Record* before, const Record* after)
{
    // A deleted row has no after and an inserted one no before, so whichever exists tells the
    // table and the document.
    const Record& row = after ? *after : *before;
    const DocumentDescription& description = describedByApprovals(row.columns().front()->table());
    const DocumentTables& tables = description.tables;
    const auto isApproved = [&](const Record* each) { return each && (*each)[tables.approvals.Approved] != 0; };
    // A missing row counts as not approved, so deleting an approved row is a withdrawal, and
    // inserting an unapproved one changes nothing and returns below.
    const bool approving = isApproved(after);
    if (approving == isApproved(before))
        return;

    const Document document = Document::of(description.kind, row);
    const Record header = document.holdHeader().value();
    // Only approving is refused: an approval can still be withdrawn from a void document. Kinds
    // without a void column skip the test.
    if (approving && tables.voided && header[*tables.voided] != 0)
        throw DatabaseError("A void document cannot be approved.");
    // The flag is written only when the outcome agrees with the direction of the change. If 2 of 3
    // approvals are enough, the first writes nothing, the second sets the flag, and withdrawing
    // one of three leaves it set. The changed row must already be in the table, since approversOf
    // reads it from there.
    if (isSatisfied(approvalRules(characteristicsKey(document)), approversOf(document)) == approving)
        update(tables.header, {{tables.approved, approving}}, document.rowsIn(tables.header));
}

} // namespace

void DBA::addApprovalTriggers()
{
    for (const DocumentDescription& description : documentDescriptions())
        addTrigger(description.tables.approvals, keepApprovedFlag);
}

Approver approverFrom(const ApprovalTable& table, const Record& row)
{
    // The values follow the order of Approver's fields.
    return {row[table.ApproverNo], row[table.ApproverID], row[table.GroupNo], row[table.Approved] != 0};
}

Approvers approversOf(const Document& document)
{
    const ApprovalTable& rows = document.tables().approvals;
    Approvers approvers;
    for (const Record& row : from(rows).where(document.rowsIn(rows)).rows())
        approvers.push_back(approverFrom(rows, row));
    return approvers;
}

ApprovalRules approvalRules(int characteristicsKey)
{
    // Key 0 stands for a document without an approval set, which gets the default rules.
    const std::optional<Record> row = characteristicsKey != 0 ? findRow(VQA2, {characteristicsKey}) : std::nullopt;
    if (!row)
        return {};
    return {.sequential = (*row)[VQA2.Sequential] == 1,
            .partial = (*row)[VQA2.Partial] == 1,
            .minimal = (*row)[VQA2.Minimal],
            .byGroups = (*row)[VQA2.Group_] != 0};
}

bool hasApprovals(const Document& document)
{
    const ApprovalTable& rows = document.tables().approvals;
    return from(rows).where(document.rowsIn(rows) && isSet(rows.Approved)).any();
}

void createApprovalRows(const Document& document, std::string_view type)
{
    const ApprovalTable& rows = document.tables().approvals;
    atomically([&] {
        // Once an approval has been given, the rows stay as they are, even if the type now has
        // another set. Until then each call replaces them.
        if (!document.holdHeader() || hasApprovals(document))
            return;
        deleteFrom(rows, document.rowsIn(rows));
        const std::string set = from(MFTT).where(MFTT.TrType == type).value(MFTT.ApprovalSet);
        for (const Record& member : from(VQA3).where(VQA3.ApprovalSet == set).rows())
            insertInto(rows, newRow(document, member));
    });
}

int characteristicsKey(const Document& document)
{
    const DocumentTables& tables = document.tables();
    // Each inner join must find a row: a type without a set, or a set without characteristics,
    // yields 0.
    return from(tables.header)
        .innerJoin(MFTT, MFTT.TrType == tables.type)
        .innerJoin(VQA2, VQA2.ApprovalSet == MFTT.ApprovalSet)
        .where(document.rowsIn(tables.header))
        .value(VQA2.PK);
}

bool groupMayApprove(const Document& document, int group)
{
    // The lowest group has none below it and may always approve.
    return lowerGroupsAreSatisfied(approvalRules(characteristicsKey(document)), approversOf(document), group);
}

bool groupMayUnapprove(const Document& document, int group)
{
    return !higherGroupHasApproval(approversOf(document), group);
}

} // namespace korva
