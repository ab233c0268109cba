/*
 * Approves, unapproves and voids inspection sheets and follows the stock that moves with them. An
 * approval that completes a sheet creates a location transfer of the accepted quantity, and the
 * unapproval that ends this state removes it. The helpers act under a given login and return the
 * refusal as text, empty when the step succeeded. Stock is the sum of booked lines, so tests add
 * lines to bring it just below or just up to what a transfer needs. The last two tests let two
 * processes work on the same sheets at the same time and judge only the states left in the
 * database.
 */
#include "inspection/sheet_approval.h"
#include "platform/routines/stock.h"
#include "platform/schema/inspection.h"
#include "platform/schema/inventory.h"
#include "support/approval_test.h"
#include "support/processes.h"

namespace korva {
namespace {

/// Any one approver suffices. Ten boxes of twelve were received into quarantine, and passed goods go to STORE.
class SheetApprovalDb : public ApprovalTest {
protected:
    SheetApprovalDb()
    {
        setRules({.partial = true, .minimal = 1});
        // A BOX is 12 PC and stock is kept in PC, so the 10 boxes booked below count as 120.
        executeScript(R"(
            UPDATE MF_TrType SET CreateLocTrf_ = 1, RCP_Create = 'LT', ISS_Create = 'STORE';
            INSERT INTO VQTrType (TrType, TransCode, XRType1, XRType2) VALUES ('LT', 20, 'STD', 'STD');
            INSERT INTO VQXRType (XRType) VALUES ('STD');
            INSERT INTO VQXRPeriod (XRPeriod, XRType, Date1, Date2) VALUES (1, 'STD', '2024-03-15', '2024-03-15');
            INSERT INTO VQXRate (XRPeriod, Ccy1, Ccy2) VALUES (1, 'USD', 'EUR');
            INSERT INTO INLocation (LocationID, QA_) VALUES ('QA', 1), ('STORE', 0);
            INSERT INTO INUnitSetDtl (UnitSetID, No_, UnitID, Factor) VALUES ('U', 1, 'PC', 1), ('U', 2, 'BOX', 12);
            INSERT INTO INItem (ItemID, UnitSetID, Inventory_Unit) VALUES ('CAP', 'U', 'PC');)");
        book("QA", 10, "BOX");
    }

    /// A transaction of one line, numbered "IN1", "IN2" and so on.
    static void book(const char* location, int quantity, const char* unit = "PC", int approved = 1, int voided = 0)
    {
        // Numbers follow the highest one stored, so they depend on the order of the calls. The
        // constructor's booking becomes IN1, the receipt that addSheet takes unless told
        // otherwise.
        const int sys = from(INT4).max(INT4.Sys) + 1;
        insertInto(INT4, {{INT4.SiteID, "S"},
                          {INT4.Sys, sys},
                          {INT4.TrNo, "IN" + std::to_string(sys)},
                          {INT4.Approved, approved},
                          {INT4.Void_, voided}});
        insertInto(INT2, {{INT2.SiteID, "S"},
                          {INT2.Sys, sys},
                          {INT2.ItemID, "CAP"},
                          {INT2.LocationID, location},
                          {INT2.QT, quantity},
                          {INT2.UnitID, unit}});
    }

    // The ten boxes of the receipt are split into accepted and rejected ones. The header and its
    // detail row have to exist before createRows is called for the document.
    static Document addSheet(const std::string& number, int acceptedBoxes, const std::string& receipt = "IN1")
    {
        insertInto(INIIS, {{INIIS.LaNo, number},
                           {INIIS.TrType, "T"},
                           {INIIS.Date_, Value("2024-03-15").date()},
                           {INIIS.OrderNo, receipt},
                           {INIIS.OrderLineNo, 1},
                           {INIIS.UnitID, "BOX"},
                           {INIIS.Qty, 10},
                           {INIIS.QtyAccepted, acceptedBoxes},
                           {INIIS.QtyRejected, 10 - acceptedBoxes}});
        insertInto(INIISD, {{INIISD.LaNo, number}, {INIISD.Seq, 1}});
        const Document sheet(DocumentKind::InspectionSheet, {number});
        createRows(sheet);
        return sheet;
    }

    static DocumentApproval as(const char* login, const Document& sheet)
    {
        // The login is a global that stays set after the call, so each step names its own user
        // before the approval is built.
        GLO.CURRENTLOGIN = login;
        return DocumentApproval(sheet, sheetApprovalChecks());
    }
    static std::string approve(const char* login, const Document& sheet)
    {
        return refusalOf(as(login, sheet).tryApprove(ApprovalOrigin::List));
    }
    static std::string unapprove(const char* login, int approverNo, const Document& sheet)
    {
        return refusalOf(as(login, sheet).tryUnapprove(approverNo));
    }

    // Lines booked by book() carry no transaction code and are not counted.
    static int transfers() { return from(INT4).where(INT4.TransCode == InventoryTranscode::LocationTransfer).count(); }
};

TEST_F(SheetApprovalDb, OneTransferLastsAsLongAsTheSheetIsApproved)
{
    const Document sheet = addSheet("Q1", 7);
    EXPECT_EQ(approve("ANN", sheet), "");
    EXPECT_EQ(approve("BOB", sheet), "");
    EXPECT_EQ(transfers(), 1);
    // The 7 accepted boxes are 84 PC, which leaves 120 - 84 = 36 in QA. The second approval moves
    // nothing more.
    EXPECT_EQ(stockOnHand("CAP", "QA"), 36);
    EXPECT_EQ(stockOnHand("CAP", "STORE"), 84);

    EXPECT_EQ(unapprove("ANN", 1, sheet), "");
    // BOB's approval still stands and one is enough, so the sheet remains approved and keeps its
    // transfer.
    EXPECT_EQ(transfers(), 1);

    // The sheet gets another number while its transfer exists. The transfer must still be found
    // and removed when the last approval goes.
    update(INIIS, {{INIIS.LaNo, "Q2"}}, {});
    EXPECT_EQ(unapprove("BOB", 2, {DocumentKind::InspectionSheet, {"Q2"}}), "");
    EXPECT_EQ(transfers(), 0);
    EXPECT_EQ(stockOnHand("CAP", "QA"), 120);
}

TEST_F(SheetApprovalDb, NothingMovesWhenAllIsRejectedOrTheTypeMakesNoTransfer)
{
    const Document rejected = addSheet("Q1", 0);
    EXPECT_EQ(approve("ANN", rejected), "");

    // With the transfer switched off, neither a target location nor an existing receipt is needed:
    // the location is emptied and no receipt is called OTHER.
    update(MFTT, {{MFTT.CreateLocTrf_, 0}, {MFTT.ISS_Create, ""}}, {});
    const Document plain = addSheet("Q2", 7, "OTHER");
    EXPECT_EQ(approve("ANN", plain), "");
    EXPECT_TRUE(stateOf(rejected).approved && stateOf(plain).approved);
    EXPECT_EQ(transfers(), 0);
}

TEST_F(SheetApprovalDb, OnlyApprovedStockThatIsNotVoidCanBeMoved)
{
    const Document sheet = addSheet("Q1", 7);
    // Leaves 120 - 37 = 83 PC, one less than the 84 to be moved. The 500 that are not approved and
    // the 500 that are void must not make up for it.
    book("QA", -37);
    book("QA", 500, "PC", 0);
    book("QA", 500, "PC", 1, 1);
    EXPECT_EQ(approve("ANN", sheet), "Access denied !|Cannot create Location Transfer due to insufficient stock.");
    // The refusal must leave no trace of ANN's approval, or the sheet would be locked without
    // being approved.
    EXPECT_FALSE(stateOf(sheet).locked());
    EXPECT_EQ(transfers(), 0);

    // Brings the stock to exactly 84, which suffices and leaves QA at 0.
    book("QA", 1);
    EXPECT_EQ(approve("ANN", sheet), "");
    EXPECT_EQ(stockOnHand("CAP", "QA"), 0);
}

TEST_F(SheetApprovalDb, TransferAndApprovalGoTogetherOrNotAtAll)
{
    // A sheet number of fifty characters must not keep the transfer from being made.
    const Document sheet = addSheet(std::string(50, 'Q'), 7);
    ASSERT_EQ(approve("ANN", sheet), "");

    update(INT4, {{INT4.Posted, 1}}, {});
    EXPECT_EQ(unapprove("ANN", 1, sheet),
              "Access denied !|Cannot unapprove Inspection Sheet whose posted Location Transfer.");
    update(INT4, {{INT4.Posted, 0}}, {});

    // STORE now holds 83 PC. Taking back the 84 of the transfer would leave -1, so the unapproval
    // is refused until the piece is booked in again.
    book("STORE", -1);
    EXPECT_EQ(unapprove("ANN", 1, sheet),
              "Access denied !|Cannot unapprove Inspection Sheet that causes negative stock.");
    book("STORE", 1);

    // Whichever statement fails, nothing of the unapproval stays.
    for (int failing = 1; stateOf(sheet).hasApprovals; ++failing) {
        // Checked before each attempt, so a failed attempt that had left the sheet unapproved or
        // its transfer deleted would show in the next round.
        ASSERT_TRUE(stateOf(sheet).approved);
        ASSERT_EQ(transfers(), 1);
        // The counter is copied into the lambda and starts anew each round, so round 3 fails at
        // the third statement. ROLLBACK is neither counted nor failed, since it has to undo the
        // rest. Once the number exceeds the statements of an unapproval, nothing fails, the
        // unapproval goes through and the loop ends.
        observeStatements([left = failing](const std::string& sql) mutable {
            if (!sql.starts_with("ROLLBACK") && --left == 0)
                throw DatabaseError("Injected failure");
        });
        try {
            ASSERT_EQ(unapprove("ANN", 1, sheet), "");
        } catch (const DatabaseError&) {
        }
        // Removed before the loop condition reads the state, since those queries would be counted
        // and could fail too.
        observeStatements(nullptr);
    }
    EXPECT_FALSE(stateOf(sheet).approved);
    EXPECT_EQ(transfers(), 0);
}

constexpr int Rounds = 25;

TEST_F(SheetApprovalDb, ApprovingAndVoidingAtOnceLeavesEachSheetOneOrTheOther)
{
    std::vector<Document> sheets;
    for (int round = 0; round < Rounds; ++round) {
        // The booking of round 0 is IN2, after the constructor's IN1, so the receipt named for a
        // round, IN1 for round 0, exists by then.
        book("QA", 10, "BOX");
        sheets.push_back(addSheet("Q" + std::to_string(round), 7, "IN" + std::to_string(round + 1)));
    }
    // The two keep abreast, so that they meet at every sheet instead of one running ahead.
    const Meeting abreast(2);
    ASSERT_TRUE(inProcesses(2, [&](int process) {
        for (int round = 0; round < Rounds; ++round) {
            abreast.attend();
            const DocumentApproval approval = as("ANN", sheets[round]);
            // Either process may come first and the other be refused, so the result is dropped and
            // the stored state is judged afterwards.
            static_cast<void>(process == 0 ? approval.tryApprove(ApprovalOrigin::List) : approval.tryVoid());
        }
    }));
    int approved = 0;
    for (const Document& sheet : sheets) {
        const DocumentState state = stateOf(sheet);
        // Exactly one of the two must hold. Both would be a voided sheet with moved goods, neither
        // would mean that both attempts were refused.
        EXPECT_NE(state.approved, state.voided);
        EXPECT_EQ(state.approved, state.hasApprovals);
        approved += state.approved;
    }
    // Each approved sheet has one transfer and a voided one has none, whichever process won.
    EXPECT_EQ(transfers(), approved);
}

TEST_F(SheetApprovalDb, TheOrderHoldsWhenTheFirstUnapprovesAsTheSecondApproves)
{
    setRules({.sequential = true});
    std::vector<Document> sheets;
    for (int round = 0; round < Rounds; ++round) {
        sheets.push_back(addSheet("Q" + std::to_string(round), 7, "R" + std::to_string(round)));
        // ANN's approval is in place before the race, in which she withdraws it while BOB adds the
        // second.
        ASSERT_EQ(approve("ANN", sheets.back()), "");
    }
    const Meeting abreast(2);
    ASSERT_TRUE(inProcesses(2, [&](int process) {
        for (int round = 0; round < Rounds; ++round) {
            abreast.attend();
            process == 0 ? unapprove("ANN", 1, sheets[round]) : approve("BOB", sheets[round]);
        }
    }));
    // Two approvals remain if BOB came first, as ANN can then no longer withdraw, and none if she
    // came first, as he may not sign before her. One would mean that BOB's stands without hers or
    // that both were refused.
    for (const Document& sheet : sheets)
        EXPECT_NE(from(INIISAP).where(sheet.rowsIn(INIISAP) && isSet(INIISAP.Approved)).count(), 1);
}

} // namespace
} // namespace korva
