// The goods receipts that wait for inspection are known at once, whoever wrote the receipt, its sheets or locations.
#include "inspection/receipts.h"
#include "platform/schema/inspection.h"
#include "support/database_test.h"
#include "support/kept_keys.h"

#include <future>
#include <thread>

namespace korva {
namespace {

using WaitingReceiptsDb = DatabaseTest;

/// Until the server holds the statement of that connection back for a lock of this one. SQLite takes one writer at
/// a time from the start of its transaction, so there the second is merely on its way.
void waitUntilBlocked(const Value& connection)
{
    if (engine() != Engine::PostgreSQL)
        return;
    // Keeps the test from hanging if the second connection is never held back.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // pg_blocking_pids lists the sessions that the given one waits for. An empty list has
    // cardinality 0 and means that it is not blocked, or not yet.
    while (execute({"SELECT cardinality(pg_blocking_pids(CAST(? AS integer)))", {connection}}).first().as<int>() == 0) {
        // FAIL leaves only this function. The caller still commits and joins its thread, which
        // must not be destroyed while it runs.
        if (std::chrono::steady_clock::now() > deadline)
            FAIL() << "The second connection was never held back.";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The steps build on each other, and the list beside each names the receipts that wait after it.
// Between them they insert, update and delete in all four tables that decide the matter: headers,
// lines, sheets and locations.
TEST_F(WaitingReceiptsDb, FollowReceiptsSheetsAndLocations)
{
    executeScript("INSERT INTO INLocation (LocationID, QA_) VALUES ('QA', 1), ('STOCK', 0)");
    expectKeptAlong(
        MFWR, from(INT4).where(receiptWaitsForInspection()),
        {
            {"INSERT INTO INTransHdr (SiteID, Sys, TransCode, TrNo, Approved) VALUES ('S', 1, 1, 'GR1', 0);"
             "INSERT INTO INTransDtl (SiteID, Sys, LineNo, LocationID) VALUES ('S', 1, 1, 'QA'), ('S', 1, 2, 'STOCK')",
             {}},
            {"UPDATE INTransHdr SET Approved = 1", {"GR1"}},
            {"INSERT INTO INItemInspectSheet (LaNo, OrderNo, OrderLineNo) VALUES ('A', 'GR1', 1)", {}},
            {"UPDATE INItemInspectSheet SET Void_ = 1", {"GR1"}},
            {"INSERT INTO INItemInspectSheet (LaNo, OrderNo, OrderLineNo, Void_) VALUES ('B', 'GR1', 1, NULL)", {}},
            {"UPDATE INTransDtl SET LocationID = 'QA' WHERE LineNo = 2", {"GR1"}},
            {"UPDATE INLocation SET QA_ = NULL WHERE LocationID = 'QA'", {}},
            {"UPDATE INLocation SET QA_ = 1 WHERE LocationID = 'QA'", {"GR1"}},
            {"INSERT INTO INItemInspectSheet (LaNo, OrderNo, OrderLineNo) VALUES ('C', 'GR1', 2)", {}},
            {"UPDATE INItemInspectSheet SET OrderNo = 'GR2' WHERE LaNo = 'C'", {"GR1"}},
            {"INSERT INTO INTransHdr (SiteID, Sys, TransCode, TrNo, Approved) VALUES ('S', 2, 1, 'GR2', 1);"
             "INSERT INTO INTransDtl (SiteID, Sys, LineNo, LocationID) VALUES ('S', 2, 1, 'QA'), ('S', 2, 2, 'QA')",
             {"GR1", "GR2"}},
            {"DELETE FROM INItemInspectSheet WHERE LaNo = 'C'", {"GR1", "GR2"}},
            {"UPDATE INTransHdr SET TrNo = 'GR9' WHERE TrNo = 'GR1'", {"GR2", "GR9"}},
            {"UPDATE INTransHdr SET Sys = 5 WHERE TrNo = 'GR2'", {"GR2", "GR9"}},
            {"DELETE FROM INTransDtl WHERE Sys = 5", {"GR9"}},
            {"UPDATE INTransHdr SET TransCode = 5", {}},
            {"UPDATE INTransHdr SET TransCode = 1", {"GR9"}},
            {"DELETE FROM INLocation WHERE LocationID = 'QA'", {}},
            {"INSERT INTO INLocation (LocationID, QA_) VALUES ('QA', 1)", {"GR9"}},
            {"DELETE FROM INTransHdr WHERE TrNo = 'GR9'", {}},
        });
}

TEST_F(WaitingReceiptsDb, AreLinesInQualityAssuranceThatNoLiveSheetOfTheirReceiptNames)
{
    executeScript(R"(
        INSERT INTO INLocation (LocationID, QA_) VALUES ('QA', 1), ('STOCK', NULL);
        INSERT INTO INTransHdr (SiteID, Sys, TransCode, TrNo, Approved) VALUES ('S', 1, 1, 'GR1', 1), ('S', 2, 1, 'GR2', 1);
        INSERT INTO INTransDtl (SiteID, Sys, LineNo, LocationID)
            VALUES ('S', 1, 1, 'QA'), ('S', 1, 2, 'QA'), ('S', 1, 3, 'QA'), ('S', 1, 4, 'STOCK'), ('S', 1, 5, 'NONE'),
                   ('S', 2, 1, 'QA'), ('S', 2, 3, 'QA');
        INSERT INTO INItemInspectSheet (LaNo, OrderNo, OrderLineNo, Void_)
            VALUES ('A', 'GR1', 2, 1), ('B', 'GR1', 3, 0), ('C', 'GR2', 1, NULL))");
    const auto waiting = [](const std::string& receipt) {
        std::vector<int> lines;
        for (const Record& line : linesOfReceipt(receipt).where(lineWaitsForInspection()).orderBy(INT2.LineNo).rows())
            lines.push_back(line[INT2.LineNo]);
        return lines;
    };
    EXPECT_EQ(waiting("GR1"), (std::vector<int>{1, 2}));
    EXPECT_EQ(waiting("GR2"), (std::vector<int>{3}));
}

// Each of the two sheets leaves one line open as far as its own transaction can see, so both could
// conclude that the receipt still waits. The second therefore has to be held back until the first
// has committed, and then see both sheets.
TEST_F(WaitingReceiptsDb, TwoWhoTakeTheLastLinesAtOnceLeaveNothingWaiting)
{
    executeScript(R"(
        INSERT INTO INLocation (LocationID, QA_) VALUES ('QA', 1);
        INSERT INTO INTransHdr (SiteID, Sys, TransCode, TrNo, Approved) VALUES ('S', 1, 1, 'GR1', 1);
        INSERT INTO INTransDtl (SiteID, Sys, LineNo, LocationID) VALUES ('S', 1, 1, 'QA'), ('S', 1, 2, 'QA'))");
    // Stays open across the start of the thread, so that its sheet is stored but not yet committed
    // when the second one comes.
    Transaction first;
    executeScript("INSERT INTO INItemInspectSheet (LaNo, OrderNo, OrderLineNo) VALUES ('A', 'GR1', 1)");
    std::promise<Value> secondConnection;
    std::exception_ptr failure;
    std::thread second([&] {
        try {
            // Handed over before the insert, which blocks until the first transaction ends.
            // Afterwards would be too late, as the main thread waits for this value before it
            // commits. On SQLite an empty value does, since nothing is asked about it.
            secondConnection.set_value(engine() == Engine::PostgreSQL ? execute({"SELECT pg_backend_pid()"}).first()
                                                                      : Value());
            executeScript("INSERT INTO INItemInspectSheet (LaNo, OrderNo, OrderLineNo) VALUES ('B', 'GR1', 2)");
        } catch (...) {
            // An exception that left the thread's function would end the whole program, so it is
            // kept and looked at after the join.
            failure = std::current_exception();
        }
    });
    waitUntilBlocked(secondConnection.get_future().get());
    // Must come before the join: the second thread waits for this commit, and joining first would
    // wait for ever.
    first.commit();
    second.join();
    ASSERT_FALSE(failure);
    EXPECT_FALSE(from(INT4).through(MFWR).any());
}

} // namespace
} // namespace korva
