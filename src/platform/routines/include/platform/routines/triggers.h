// The program's own triggers, which are added once as the library starts, before anything is written.
#pragma once

namespace korva::DBA {

/// All of those below, in this order.
void addTriggers();

/// Keeps a document's Approved flag as its approvals change, for every kind of document.
void addApprovalTriggers();
/// Keeps the trail of the cost codes.
void addCostCodeTriggers();
/// Keeps the history of the test lines of item specifications.
void addItemSpecificationTriggers();
/// Keeps the location transfer of an approved inspection sheet.
void addSheetTransferTriggers();
/// Carries changed keys of machines, shift types and labour codes into their uses, and keeps used ones.
void addShiftKeyTriggers();

} // namespace korva::DBA
