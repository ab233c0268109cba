// The approval rows of documents: creating them, and asking whose turn it is. A trigger on the rows keeps each
// document's Approved flag, and refuses an approval of a void document.
#pragma once

#include "platform/routines/approval_rules.h"
#include "platform/routines/documents.h"

namespace korva {

[[nodiscard]] Approver approverFrom(const ApprovalTable& table, const Record& row);
/// By number.
[[nodiscard]] Approvers approversOf(const Document& document);
/// Of the VQApprovalSetDtl row with that PK, or those of a set without one.
[[nodiscard]] ApprovalRules approvalRules(int characteristicsKey);

/// Replaces the document's rows by those of the type's approval set, unless one is approved or there is no such
/// document.
void createApprovalRows(const Document& document, std::string_view type);
/// Whether any approver has approved.
[[nodiscard]] bool hasApprovals(const Document& document);
/// The PK of the VQApprovalSetDtl row that governs the document; 0 when there is none.
[[nodiscard]] int characteristicsKey(const Document& document);
/// Whether it is that group's turn, where the set approves by groups in order.
[[nodiscard]] bool groupMayApprove(const Document& document, int group);
[[nodiscard]] bool groupMayUnapprove(const Document& document, int group);

} // namespace korva
