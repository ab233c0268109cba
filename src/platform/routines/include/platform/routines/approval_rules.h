// When a document counts as approved, and whose turn it is. Plain functions on the approval rows of one document.
#pragma once

#include <string>
#include <vector>

namespace korva {

/// The characteristics of an approval set. Without any, all must approve, in any order.
struct ApprovalRules {
    bool sequential = false;
    bool partial = false; ///< `minimal` approvals suffice
    int minimal = 0;
    bool byGroups = false; ///< each group must be satisfied by itself
};

struct Approver {
    int number = 0;
    std::string login;
    int group = 0;
    bool approved = false;
};

using Approvers = std::vector<Approver>;

/// Never without approvers.
[[nodiscard]] bool isSatisfied(const ApprovalRules& rules, const Approvers& approvers);

// The order of a sequential set with groups.
[[nodiscard]] bool lowerGroupsAreSatisfied(const ApprovalRules& rules, const Approvers& approvers, int group);
[[nodiscard]] bool higherGroupHasApproval(const Approvers& approvers, int group);

// The order of a sequential set without groups, in which only the next number down or up counts.
[[nodiscard]] bool predecessorIsPending(const Approvers& approvers, int number);
[[nodiscard]] bool successorHasApproved(const Approvers& approvers, int number);

/// A row is its owner's, but a user of the top access level may take anyone's approval back.
[[nodiscard]] bool mayActOn(const Approver& row, const std::string& login, bool topLevel);

} // namespace korva
