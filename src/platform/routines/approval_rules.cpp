/*
 * Decides from a list of approvers alone, without the database, whether a document is approved and
 * who may act next. Approvals are counted per group, or over everyone when the rules do not use
 * groups.
 */
#include "platform/routines/approval_rules.h"

#include <algorithm>
#include <map>

namespace korva {

namespace {

struct Tally {
    int approvers = 0;
    int approvals = 0;
};

/// Whether each group is; without groups, all approvers form one.
bool everyGroupIsSatisfied(const ApprovalRules& rules, const Approvers& approvers)
{
    std::map<int, Tally> groups;
    for (const Approver& each : approvers) {
        Tally& tally = groups[rules.byGroups ? each.group : 0];
        ++tally.approvers;
        tally.approvals += each.approved;
    }
    return std::ranges::all_of(groups, [&](const auto& group) {
        const Tally& tally = group.second;
        // A partial rule needs between one approval and all of them: with 3 approvers a minimal of
        // 0 counts as 1 and 5 counts as 3. A group exists only through an approver, so the upper
        // limit is at least 1.
        return tally.approvals >= (rules.partial ? std::clamp(rules.minimal, 1, tally.approvers) : tally.approvers);
    });
}

} // namespace

bool isSatisfied(const ApprovalRules& rules, const Approvers& approvers)
{
    // all_of is true for an empty list, so without this test a document with no approvers would
    // count as approved.
    return !approvers.empty() && everyGroupIsSatisfied(rules, approvers);
}

bool lowerGroupsAreSatisfied(const ApprovalRules& rules, const Approvers& approvers, int group)
{
    Approvers lower = approvers;
    // Drops the group itself too: for group 2 only groups below 2 remain.
    std::erase_if(lower, [&](const Approver& each) { return each.group >= group; });
    return everyGroupIsSatisfied(rules, lower);
}

bool higherGroupHasApproval(const Approvers& approvers, int group)
{
    return std::ranges::any_of(approvers, [&](const Approver& each) { return each.group > group && each.approved; });
}

bool predecessorIsPending(const Approvers& approvers, int number)
{
    const auto predecessor = std::ranges::find(approvers, number - 1, &Approver::number);
    // With a gap in the numbering, such as 1 and 3, approver 3 finds no predecessor and need not
    // wait.
    return predecessor != approvers.end() && !predecessor->approved;
}

bool successorHasApproved(const Approvers& approvers, int number)
{
    const auto successor = std::ranges::find(approvers, number + 1, &Approver::number);
    return successor != approvers.end() && successor->approved;
}

bool mayActOn(const Approver& row, const std::string& login, bool topLevel)
{
    // The top level may act on another's row only once it is approved, so not to approve in their
    // place.
    return row.login == login || (topLevel && row.approved);
}

} // namespace korva
