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

/// Whether any approver has approved: ("MFI", 0, LaNo), ("MFC", CaNo, "") or ("CPC", Sys, SiteID).
[[nodiscard]] bool GETDETAILAPPROVED(std::string_view code, int numberKey, std::string_view textKey);

namespace DBA {

// Replace the document's rows by those of the type's approval set, unless one is approved or there is no such document.
void MF_CreateINItemInspectSheetApproval(std::string_view laNo, std::string_view trType);
void MF_CreateINItemCAHdrApproval(int caNo, std::string_view trType);
void INCreate_CostPreCalcApproval(std::string_view siteID, int sys, std::string_view trType);

// The PK of the VQApprovalSetDtl row that governs the document; 0 when there is none. The only `code` is "CPC".
[[nodiscard]] int MF_InSheetGetPK_Approval(std::string_view laNo);
[[nodiscard]] int MF_INItemCAGetPK_Approval(int caNo);
[[nodiscard]] int GetPK_Approval(std::string_view siteID, int sys, std::string_view code);

// Whether it is that group's turn. The first two answer for unapproving when the approver's row is approved.
[[nodiscard]] bool MF_InSheet_AllowedToApprove(std::string_view laNo, int approverNo, int groupNo);
[[nodiscard]] bool MF_INItemCA_AllowedToApprove(int caNo, int approverNo, int groupNo);
/// `approverNo` is kept for its callers' signature: a pre-calculation asks VQ_AllowedToUnapprove for unapproving.
[[nodiscard]] bool VQ_AllowedToApprove(std::string_view siteID, int sys, std::string_view code, int approverNo,
                                       int groupNo);
[[nodiscard]] bool VQ_AllowedToUnapprove(std::string_view siteID, int sys, std::string_view code, int groupNo);

} // namespace DBA

} // namespace korva
