/*
 * Tests the rules that decide when a document counts as approved and who may approve or take back
 * an approval. Approvers are drawn as short pictures, which a helper turns into rows, so a case
 * reads as rules, picture and expected answer. No database is involved.
 */
#include "platform/routines/approval_rules.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

/// "x-|-" is two groups: the first of two approvers, of whom the first has approved, and the second of one.
Approvers approvers(std::string_view picture)
{
    Approvers all;
    // Groups count from 1, and so do the approvers' numbers, which run on across groups: in "x-|-"
    // the last approver is number 3 in group 2.
    int group = 1;
    for (const char mark : picture) {
        if (mark == '|')
            ++group;
        else
            all.push_back({.number = static_cast<int>(all.size()) + 1, .group = group, .approved = mark == 'x'});
    }
    return all;
}

constexpr ApprovalRules atLeast(int minimal, bool byGroups = false)
{
    return {.partial = true, .minimal = minimal, .byGroups = byGroups};
}

TEST(ApprovalRules, TellWhenADocumentIsApproved)
{
    // Without partial the minimum is ignored, and "x-" fails although one has approved. A minimum
    // of 0 still needs one approval, and one of 5 is met when both of two have approved. By
    // groups, the minimum holds within each group: "x|x-x" satisfies 2 because the first group has
    // no more than one member.
    const struct {
        ApprovalRules rules;
        const char* rows;
        bool satisfied;
    } cases[] = {
        {{}, "", false},
        {{}, "xx", true},
        {{.minimal = 1}, "x-", false},
        {atLeast(2), "x-x", true},
        {atLeast(2), "--x", false},
        {atLeast(0), "--", false},
        {atLeast(5), "xx", true},
        {atLeast(2), "xx|--", true},
        {atLeast(1, true), "xx|--", false},
        {atLeast(1, true), "x-|-x", true},
        {atLeast(2, true), "x|x-x", true},
        {{.byGroups = true}, "xx|x-", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(isSatisfied(each.rules, approvers(each.rows)), each.satisfied) << each.rows << each.rules.minimal;
}

TEST(ApprovalRules, GroupsApproveUpwardsAndUnapproveDownwards)
{
    EXPECT_TRUE(lowerGroupsAreSatisfied({.byGroups = true}, approvers("--|-"), 1));
    EXPECT_FALSE(lowerGroupsAreSatisfied({.byGroups = true}, approvers("x-|-"), 2));
    EXPECT_TRUE(lowerGroupsAreSatisfied(atLeast(1, true), approvers("x-|-"), 2));
    // Group 2 is complete, but group 1 below it is not, and that is enough to hold back group 3.
    EXPECT_FALSE(lowerGroupsAreSatisfied(atLeast(1, true), approvers("-|x|-"), 3));

    EXPECT_FALSE(higherGroupHasApproval(approvers("xx|--"), 1));
    // The search does not stop at group 2, which has no approval, but goes on to group 3.
    EXPECT_TRUE(higherGroupHasApproval(approvers("x|-|-x"), 1));
}

TEST(ApprovalRules, WithoutGroupsOnlyTheNeighbourCounts)
{
    EXPECT_FALSE(predecessorIsPending(approvers("--"), 1));
    EXPECT_TRUE(predecessorIsPending(approvers("x--"), 3));
    // Approver 1 is still pending, but for number 3 only number 2 is looked at.
    EXPECT_FALSE(predecessorIsPending(approvers("-x-"), 3));

    EXPECT_TRUE(successorHasApproved(approvers("xx"), 1));
    EXPECT_FALSE(successorHasApproved(approvers("x-x"), 1));
    // The last approver has no successor, so nothing stands in the way.
    EXPECT_FALSE(successorHasApproved(approvers("xx"), 2));
}

TEST(ApprovalRules, TheTopLevelMayOnlyTakeBackTheApprovalsOfOthers)
{
    EXPECT_TRUE(mayActOn({.login = "ANN"}, "ANN", false));
    EXPECT_FALSE(mayActOn({.login = "ANN"}, "BOB", true));
    // Another's row needs both: it is approved already, and the person acting has the top level.
    // Dropping either one gives the refusals around this line.
    EXPECT_TRUE(mayActOn({.login = "ANN", .approved = true}, "BOB", true));
    EXPECT_FALSE(mayActOn({.login = "ANN", .approved = true}, "BOB", false));
}

} // namespace
} // namespace korva
