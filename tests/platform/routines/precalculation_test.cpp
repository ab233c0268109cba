/*
 * Checks the cost simulation of a document: its results, the number of queries it takes, the plans
 * by which its results are read, and what happens on failure or with several users. The fixture
 * sets up a bought item RM with a cost of 1 and a made item TOP that contains it. Tests widen the
 * bill with addPosition, create a document and simulate it, then read INPCR and the totals in
 * INPC. As the routings have no operations, a total is simply the number of RM positions.
 */
#include "platform/routines/precalculation.h"
#include "platform/routines/structure_checks.h"
#include "platform/schema/precalc.h"
#include "platform/schema/routing.h"
#include "support/database_test.h"
#include "support/processes.h"

#include <gmock/gmock.h>

namespace korva {
namespace {

class PreCalculationDb : public DatabaseTest {
protected:
    PreCalculationDb()
    {
        insertInto(INI26, {{INI26.ItemID, "RM"}, {INI26.StdCost, 1}});
        addMadeItem("TOP");
    }

    static void addMadeItem(const std::string& item)
    {
        insertInto(INI26, {{INI26.ItemID, item}, {INI26.ItemType, ItemType::Manufactured}});
        insertInto(MFR1, {{MFR1.ItemID, item}, {MFR1.RouID, 1}, {MFR1.UptoQty, 10}});
        addPosition(item, 0, "RM");
    }

    static void addPosition(const std::string& parent, int position, const std::string& child)
    {
        // The quantity is 1 throughout, so a new RM position under TOP adds exactly 1 to the
        // material cost.
        insertInto(MFB,
                   {{MFB.Parent, parent}, {MFB.BomID, 1}, {MFB.Seq, position}, {MFB.Child, child}, {MFB.QtyPer, 1}});
    }

    static int addDocument()
    {
        // The database's own number for the new row is returned, since later calls find the
        // document by it.
        return insertInto(INPC, {{INPC.SiteID, "S1"}, {INPC.ItemID, "TOP"}, {INPC.Qty, 1}})[INPC.Sys];
    }

    static void simulate(int sys) { static_cast<void>(DBA::IN_CostPreCalc("S1", sys, "TOP", 1, 1, 0)); }
};

TEST_F(PreCalculationDb, AsksNoMoreQueriesForMoreRowsOnTheSameLevels)
{
    const int sys = addDocument();
    const auto queries = [sys] {
        int count = 0;
        // Just the reading statements are counted; writes may grow with the number of rows.
        observeStatements([&](const std::string& text) { count += text.starts_with("SELECT"); });
        static_cast<void>(DBA::MF_CheckRoutingExpired(0, "TOP", 1, 1, {}));
        simulate(sys);
        // The observer refers to the local count, so it must be removed before the lambda returns.
        observeStatements(nullptr);
        // Clears these rows so that the second measurement starts from the same state as the
        // first.
        deleteFrom(MFTRE, {});
        return count;
    };
    // The four rows are TOP, its RM, SA and the RM of SA. Both levels exist already, so what
    // follows adds rows but no depth. Position 50 stays clear of the 1 to 39 and 100 to 1099 used
    // below.
    addMadeItem("SA");
    addPosition("TOP", 50, "SA");
    const int forFourRows = queries();
    for (int made = 1; made < 40; ++made) {
        const std::string item = "Ø 2\" \\\t" + std::to_string(made); // the items of a level are sent as one text
        addMadeItem(item);
        addPosition("TOP", made, item);
    }
    for (int position = 100; position < 1100; ++position)
        addPosition("TOP", position, "RM");
    // Had the observer seen nothing, the comparison of 0 with 0 would pass.
    EXPECT_GT(forFourRows, 0);
    EXPECT_EQ(queries(), forFourRows);
    // 4 rows, 39 items with an RM each, and 1000 more positions make 4 + 78 + 1000 = 1082. Of
    // these, 2 + 39 + 1000 = 1041 are RM. The rows of the first simulation are replaced, or there
    // would be 1086.
    EXPECT_EQ(from(INPCR).count(), 1082);
    EXPECT_EQ(from(INPCR).sum(INPCR.MatCost2), 1041);
    EXPECT_EQ(from(INPC).value(INPC.TotalCost2), 1041);
}

std::string planOf(const Query& query)
{
    Sql sql = query.sql();
    // EXPLAIN alone plans the query without running it. The text is put in front so that the
    // query's parameters stay as they are.
    sql.text.insert(0, "EXPLAIN ");
    std::string plan;
    for (const auto& row : execute(sql).rows)
        plan += row.back().text() + '\n';
    return plan;
}

// What a simulation has just written is read at once, by windows that join it to its views row by row; the planner
// must know those rows, or it compares each with every other. A second document shows it, as the first one's rows
// are all that an earlier analysis saw.
TEST_F(PreCalculationDb, ItsResultsAreJoinedByTheirKeysRightAfterASimulation)
{
    for (int position = 100; position < 1100; ++position)
        addPosition("TOP", position, "RM");
    simulate(addDocument());
    // From here on the statistics describe a table in which the second document does not occur.
    executeScript("ANALYZE INCostPreCalcResult");
    const int second = addDocument();
    simulate(second);

    const Condition ofSecond = INPCR.SiteID == "S1" && INPCR.Sys == second;
    const Query withCosts =
        from(INPCR).join(vINCP, vINCP.SiteID == INPCR.SiteID && vINCP.Sys == INPCR.Sys && vINCP.LineNo == INPCR.LineNo);
    const Query unpriced = from(vINCNPP).join(INPCR, INPCR.SiteID == vINCNPP.SiteID && INPCR.Sys == vINCNPP.Sys
                                                         && INPCR.LineNo == vINCNPP.LineNo);
    // TOP has its first RM and 1000 more, each costing 1. The 1001 unpriced rows are these same
    // positions, without TOP itself.
    EXPECT_EQ(withCosts.where(ofSecond).sum(vINCP.TotalCost2), 1001);
    EXPECT_EQ(unpriced.where(ofSecond).count(), 1001);
    if (engine() == Engine::PostgreSQL) {
        // PostgreSQL prints "Join Filter" where a join tests a condition on pairs of rows it has
        // already brought together, instead of finding the partner by an index or a hash.
        EXPECT_THAT(planOf(withCosts.where(ofSecond)), testing::Not(testing::HasSubstr("Join Filter")));
        EXPECT_THAT(planOf(unpriced.where(ofSecond)), testing::Not(testing::HasSubstr("Join Filter")));
    }
}

TEST_F(PreCalculationDb, KeepsTheEarlierResultWhenARunFailsOrIsRefused)
{
    const int sys = addDocument();
    simulate(sys);
    // With this position a completed run would write three rows, so the 2 at the end shows that
    // none got through.
    addPosition("TOP", 1, "RM");
    // The run fails at its first UPDATE, and whatever it deleted or inserted before that has to be
    // undone.
    observeStatements([](const std::string& text) {
        if (text.starts_with("UPDATE"))
            throw DatabaseError("Disk full");
    });
    EXPECT_THROW(simulate(sys), DatabaseError);
    // The observer must go first, as the approval below is itself an UPDATE and would fail.
    observeStatements(nullptr);
    update(INPC, {{INPC.Approved, 1}}, {});
    EXPECT_THROW(simulate(sys), DatabaseError);
    EXPECT_THROW(DBA::IN_InsCostPreCalcDtl("S1", sys, "TOP", 1, 1, 1), DatabaseError);
    EXPECT_EQ(from(INPCR).count(), 2);
}

TEST_F(PreCalculationDb, ServesSeveralUsersAtOnce)
{
    ASSERT_TRUE(inProcesses(4, [](int) {
        for (int round = 0; round < 5; ++round) {
            insertInto(INTS, Record(INTS));
            simulate(addDocument());
        }
    }));
    // 4 processes with 5 rounds make 20 documents. Each has the two rows TOP and RM and a total of
    // 1; a total or a row that went to another user's document would upset these counts.
    EXPECT_EQ(from(INTS).count(), 20);
    EXPECT_EQ(from(INPC).where(INPC.TotalCost2 == 1).count(), 20);
    EXPECT_EQ(from(INPCR).count(), 40);
}

} // namespace
} // namespace korva
