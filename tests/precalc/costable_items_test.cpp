// The items that a pre-calculation's lookup offers are known at once, whoever writes the item master.
#include "platform/schema/precalc.h"
#include "support/database_test.h"

namespace korva {
namespace {

using CostableItemsDb = DatabaseTest;

// Sorted by item, so that lists compare equal whatever order the rows come in.
std::vector<std::string> itemsOf(const Query& query)
{
    std::vector<std::string> items;
    for (const Record& row : query.orderBy(INI26.ItemID).select({INI26.ItemID}).rows())
        items.push_back(row[INI26.ItemID]);
    return items;
}

TEST_F(CostableItemsDb, FollowTheItemMaster)
{
    // The rule in full, as a reference for the kept keys. An item without a type is not a service,
    // so E belongs although its type is NULL, and a NULL in Blocked counts as not blocked.
    const Query costable =
        from(INI26).where(INI26.ValueMtd == "STD" && INI26.ItemType != ItemType::Service && isClear(INI26.Blocked));
    // Each step builds on the rows left by those before it, so their order matters. The last one
    // unblocks everything: A and B return, but C stays out because it became type 3 and FIFO.
    const std::pair<std::string, std::vector<std::string>> steps[] = {
        {"INSERT INTO INItem (ItemID, ItemType, ValueMtd, Blocked) VALUES ('A', 1, 'STD', NULL), ('B', 3, 'STD', 0), "
         "('C', NULL, 'STD', 1), ('D', 2, 'AVG', 0), ('E', NULL, 'STD', 0)",
         {"A", "E"}},
        {"UPDATE INItem SET ItemType = 2 WHERE ItemID = 'B'", {"A", "B", "E"}},
        {"UPDATE INItem SET Blocked = 0 WHERE ItemID = 'C'", {"A", "B", "C", "E"}},
        {"UPDATE INItem SET ValueMtd = 'STD' WHERE ItemID = 'D'", {"A", "B", "C", "D", "E"}},
        {"UPDATE INItem SET Blocked = 1 WHERE ItemID IN ('A', 'B')", {"C", "D", "E"}},
        {"UPDATE INItem SET ItemType = 3, ValueMtd = 'FIFO' WHERE ItemID = 'C'", {"D", "E"}},
        {"UPDATE INItem SET ItemID = 'F' WHERE ItemID = 'D'", {"E", "F"}},
        {"DELETE FROM INItem WHERE ItemID = 'E'", {"F"}},
        {"UPDATE INItem SET Blocked = NULL", {"A", "B", "F"}},
    };
    for (const auto& [sql, expected] : steps) {
        // Plain SQL goes around the program's write functions, so the database itself has to keep
        // the keys current.
        executeScript(sql);
        // One query reads the kept keys and the other evaluates the rule, so a failure of just one
        // shows which side is wrong.
        EXPECT_EQ(itemsOf(from(INI26).through(MFCI)), expected) << sql;
        EXPECT_EQ(itemsOf(costable), expected) << sql;
    }
}

} // namespace
} // namespace korva
