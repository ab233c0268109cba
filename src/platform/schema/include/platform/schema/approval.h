// Approval sets, and the shape of the approval rows that each kind of document has.
#pragma once

#include "platform/database/table.h"

namespace korva {

/// The approval sets that transaction types name.
struct VQApprovalSet : Table {
    FIELD(ID, Text, 10);
    FIELD(Description, Text, 40);
    PrimaryKey primary{{ID}};
};
RECORD(VQApprovalSet, VQA);

/// The rules of an approval set; without a row, all its approvers must approve, in any order.
struct VQApprovalSetDtl : Table {
    FIELD(PK, Long);
    FIELD(ApprovalSet, Text, 10);
    FIELD(Sequential, Short); // 1: approvers act in order
    FIELD(Partial, Short);    // 1: Minimal approvals suffice
    FIELD(Minimal, Long);
    FIELD(Group_, Byte); // 1: the rules hold group by group
    PrimaryKey primary{{PK}, AutoNumbered};
    UniqueKey onePerSet{{ApprovalSet}};
    Relation approvalSet{{ApprovalSet}, VQA, OnDelete::Cascade};
};
RECORD(VQApprovalSetDtl, VQA2);

/// The approvers of an approval set.
struct VQApprovalSetUser : Table {
    FIELD(ApprovalSet, Text, 10);
    FIELD(ApproverNo, Short);
    FIELD(ApproverID, Text, 12);
    FIELD(GroupNo, Byte);
    PrimaryKey primary{{ApprovalSet, ApproverNo}};
    UniqueKey onePlacePerLogin{{ApprovalSet, ApproverID}};
    Relation approvalSet{{ApprovalSet}, VQA, OnDelete::Cascade};
};
RECORD(VQApprovalSetUser, VQA3);

/// One row per approver of a document. Each kind of document adds its own key to these fields.
struct ApprovalTable : Table {
    using Table::Table;

    FIELD(ApproverNo, Short);
    FIELD(ApproverID, Text, 12);
    FIELD(Approved, Short);
    FIELD(GroupNo, Byte);
    FIELD(ApprovedDate, Timestamp); // empty while not approved
};

} // namespace korva
