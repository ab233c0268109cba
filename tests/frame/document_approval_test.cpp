/*
 * Runs the approval routines on a database, taking the three kinds of document through the same
 * steps, so that a difference between kinds shows as a condition on the kind. The fixture makes
 * the documents and their approval rows; approve and unapprove act under a given login and return
 * the outcome, whose refusal and log line the tests then examine. The state is read back
 * separately through stateOf.
 */
#include "platform/rights/users.h"
#include "platform/routines/approval.h"
#include "support/approval_test.h"

namespace korva {
namespace {

class DocumentApprovalDb : public ApprovalTest {
protected:
    /// One of each kind with a line and its approval rows, and beside each another that nobody touches.
    DocumentApprovalDb()
    {
        executeScript(R"(
            INSERT INTO INItemInspectSheet (LaNo, TrType) VALUES ('S1', 'T'), ('S2', 'T');
            INSERT INTO INItemInspectSheetDtl (LaNo, Seq) VALUES ('S1', 1);
            INSERT INTO INItemCaHdr (CaNo, TrNo, TrType) VALUES (1, 'C1', 'T'), (2, 'C2', 'T');
            INSERT INTO INItemCaDtl (CaNo, Seq) VALUES (1, 1);
            INSERT INTO INCostPreCalc (SiteID, Sys, TrNo, TrType) VALUES ('A', 1, 'P1', 'T'), ('B', 1, 'P2', 'T');
            INSERT INTO INCostPreCalcDtl (SiteID, Sys, LineNo) VALUES ('A', 1, 1);)");
        // The documents are declared further down, but members are initialised before the
        // constructor's body runs, so they can be used here.
        for (const Document& each : {sheet, certificate, preCalculation, others[0], others[1], others[2]})
            createRows(each);
    }

    static ApprovalOutcome approve(const Document& document, const char* login,
                                   ApprovalOrigin origin = ApprovalOrigin::List)
    {
        // The login is global and stays set after the call, so each call names its own. The
        // approval object is made anew each time and carries nothing over from the last.
        GLO.CURRENTLOGIN = login;
        return DocumentApproval(document).tryApprove(origin);
    }

    // The number names the approval row to be opened again, which need not belong to the login:
    // one test has BOSS take back row 2, which is BOB's.
    static ApprovalOutcome unapprove(const Document& document, const char* login, int approverNo)
    {
        GLO.CURRENTLOGIN = login;
        return DocumentApproval(document).tryUnapprove(approverNo);
    }

    // The keys match the rows inserted above. A certificate goes by its CaNo and a pre-calculation
    // by site and Sys, not by their TrNo.
    const Document sheet{DocumentKind::InspectionSheet, {"S1"}};
    const Document certificate{DocumentKind::Certificate, {1}};
    const Document preCalculation{DocumentKind::PreCalculation, {"A", 1}};
    const Document others[3]{{DocumentKind::InspectionSheet, {"S2"}},
                             {DocumentKind::Certificate, {2}},
                             {DocumentKind::PreCalculation, {"B", 1}}};
};

TEST_F(DocumentApprovalDb, EveryKindIsApprovedGroupByGroupAndBack)
{
    // Under these rules BOB must come before CAT, and their two approvals are enough without
    // ANN's.
    setRules({.sequential = true, .partial = true, .minimal = 1, .byGroups = true});
    for (const Document& document : {sheet, certificate, preCalculation}) {
        SCOPED_TRACE(descriptionOf(document.kind()).name);
        EXPECT_EQ(refusalOf(approve(document, "CAT")), "Access denied !|Another group must approve first.");
        EXPECT_EQ(refusalOf(approve(document, "BOB")), "");
        EXPECT_TRUE(stateOf(document).hasApprovals);
        EXPECT_FALSE(stateOf(document).approved);

        // If the renewed rows had lost BOB's approval, CAT would be refused again on the next
        // line.
        createRows(document); // keeps BOB's approval
        EXPECT_EQ(refusalOf(approve(document, "CAT")), "");
        EXPECT_TRUE(stateOf(document).approved);
        // A statement with too wide a condition on the key would show here, as a lock on a
        // neighbour.
        for (const Document& other : others)
            EXPECT_FALSE(stateOf(other).locked());

        // The way back runs in reverse: while CAT's approval stands, BOB cannot withdraw his. The
        // kinds differ just in the wording.
        EXPECT_EQ(refusalOf(unapprove(document, "BOB", 2)), document.kind() == DocumentKind::PreCalculation
                                                                ? "Access denied !|Another group must unapprove first."
                                                                : "Access denied !|Another user must unapprove first.");
        EXPECT_EQ(refusalOf(unapprove(document, "CAT", 3)), "");
        EXPECT_FALSE(stateOf(document).approved);
        EXPECT_EQ(refusalOf(unapprove(document, "BOB", 2)), "");
        EXPECT_FALSE(stateOf(document).locked());

        // Looks through the whole table, so a date left on any document's rows is found.
        const ApprovalTable& rows = document.tables().approvals;
        EXPECT_FALSE(from(rows).where(isSet(rows.ApprovedDate)).any());
    }
}

TEST_F(DocumentApprovalDb, RowsFollowTheSetUntilSomeoneHasApproved)
{
    // The constructor has already made rows for the full set, so creating them again has to remove
    // those of the others as well as keep CAT's.
    deleteFrom(VQA3, VQA3.ApproverID != "CAT");
    createRows(certificate);
    // An assertion that stops the test, since front() on an empty list would be undefined.
    ASSERT_EQ(approversOf(certificate).size(), 1u);
    EXPECT_EQ(approversOf(certificate).front().login, "CAT");

    deleteFrom(VQA3, {});
    createRows(certificate);
    EXPECT_TRUE(approversOf(certificate).empty());
    // With no approvers at all, nobody's approval is outstanding, yet the document must not pass
    // for approved.
    EXPECT_FALSE(stateOf(certificate).approved);
}

TEST_F(DocumentApprovalDb, KindsDifferInWhatTheyLog)
{
    addUser({.login = "BOSS", .level = TopAccessLevel});
    for (const Document& document : {sheet, certificate, preCalculation}) {
        SCOPED_TRACE(descriptionOf(document.kind()).name);
        EXPECT_EQ(approve(document, "ANN").logLine.value().number, document.header().value()[document.tables().number]);
        EXPECT_FALSE(approve(document, "ANN").logLine);
        // BOB's approval from the form leaves no log line but does count: it is what still stands
        // after ANN has withdrawn hers.
        EXPECT_FALSE(approve(document, "BOB", ApprovalOrigin::Form).logLine);

        // A certificate logs the withdrawal of one's own approval and not that by BOSS of
        // another's; with the other two kinds it is the other way round.
        const bool logsOwnRow = document.kind() == DocumentKind::Certificate;
        EXPECT_EQ(unapprove(document, "ANN", 1).logLine.has_value(), logsOwnRow);
        // ANN tries BOB's row and gets nowhere, as the next line shows.
        EXPECT_FALSE(unapprove(document, "ANN", 2).logLine);
        EXPECT_TRUE(stateOf(document).hasApprovals);
        EXPECT_EQ(unapprove(document, "BOSS", 2).logLine.has_value(), !logsOwnRow);
        EXPECT_FALSE(stateOf(document).hasApprovals);
    }
}

TEST_F(DocumentApprovalDb, KindsDifferInRefusingATemporaryNumber)
{
    // Just the numbers change and not the keys, so the fixture's documents still find their rows.
    executeScript("UPDATE INItemCaHdr SET TrNo = ':1' WHERE CaNo = 1; UPDATE INCostPreCalc SET TrNo = ':1';");
    EXPECT_FALSE(approve(certificate, "ANN").refusal);
    EXPECT_TRUE(approve(preCalculation, "ANN", ApprovalOrigin::List).refusal);
    EXPECT_TRUE(approve(preCalculation, "ANN", ApprovalOrigin::Immediate).refusal);
    // Comes after the two refusals, which must have left ANN's row open for this approval to go
    // through.
    EXPECT_FALSE(approve(preCalculation, "ANN", ApprovalOrigin::Form).refusal);
}

} // namespace
} // namespace korva
