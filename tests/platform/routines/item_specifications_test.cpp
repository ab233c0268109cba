/*
 * Checks the copying of test lines from templates to item specifications, between templates and
 * between items, and the history kept of them. The constructor fills item A from template 1 and
 * item B from template 2, so the routine under test also prepares the data. The tests then compare
 * the three line tables as text, where the history already holds one row for each of the two
 * items.
 */
#include "platform/routines/item_specifications.h"

#include "platform/schema/itemspec.h"
#include "support/database_test.h"

namespace korva {
namespace {

class ItemSpecificationsDb : public DatabaseTest {
protected:
    ItemSpecificationsDb()
    {
        executeScript("INSERT INTO INItemSpecTpl (TplID) VALUES (1), (2);"
                      "INSERT INTO INItemSpecTplDtl (TplID, Seq, Label1, UseIS) VALUES (1, 4, 'Width', 1), (2, 9, "
                      "'Haze', 0);"
                      "INSERT INTO INItemSpec (ItemID) VALUES ('A'), ('B')");
        DBA::IN_InsItemSpecFromTpl("A", 1);
        DBA::IN_InsItemSpecFromTpl("B", 2);
    }

    /// Each row as "owner Seq Label1 UseIS;".
    static std::string linesOf(const TestLineTable& table, const Column& owner)
    {
        // The tables share the line columns but not the key, so the caller passes the owner
        // column. UseIS comes last and closes the row.
        std::string text;
        for (const Record& line : from(table).rows()) {
            for (const ColumnRef field : Columns{owner, table.Seq, table.Label1, table.UseIS})
                text += line.value(*field).text() + (field.is(table.UseIS) ? ';' : ' ');
        }
        return text;
    }
};

TEST_F(ItemSpecificationsDb, WhatIsRefusedOrCopiedOntoItselfLosesNoLine)
{
    // Template 3 and item C do not exist. The calls with false are refused because the target
    // already has lines and may not be replaced.
    EXPECT_THROW(DBA::IN_CopyItemSpecTpl(3, 2, true), DatabaseError);
    EXPECT_THROW(DBA::IN_CopyItemSpecTpl(1, 2, false), DatabaseError);
    EXPECT_THROW(DBA::MF_CopyINItemSpec("C", "B", true), DatabaseError);
    EXPECT_THROW(DBA::MF_CopyINItemSpec("A", "B", false), DatabaseError);
    EXPECT_THROW(DBA::IN_InsItemSpecFromTpl("A", 3), DatabaseError);
    DBA::IN_CopyItemSpecTpl(1, 1, true);
    DBA::MF_CopyINItemSpec("A", "A", true);

    EXPECT_EQ(linesOf(INISTD, INISTD.TplID), "1 4 Width 1;2 9 Haze 0;");
    EXPECT_EQ(linesOf(INISPD, INISPD.ItemID), "A 4 Width 1;B 9 Haze 0;");
    // The two rows date from the constructor: neither a refused copy nor a copy onto itself may
    // add to the history.
    EXPECT_EQ(from(INISPH).count(), 2);
}

TEST_F(ItemSpecificationsDb, HistoryHasEveryStateOfALineOnce)
{
    DBA::MF_CopyINItemSpec("A", "B", true);
    // The second pass sets UseIS to the 0 it already has, which is no new state and must leave no
    // second row. The update bypasses the copying routines, so the history cannot depend on them.
    for (int time = 0; time < 2; ++time)
        update(INISPD, {{INISPD.UseIS, 0}}, INISPD.ItemID == "B");

    EXPECT_EQ(linesOf(INISPD, INISPD.ItemID), "A 4 Width 1;B 4 Width 0;");
    EXPECT_EQ(linesOf(INISPH, INISPH.ItemID), "A 4 Width 1;B 9 Haze 0;B 4 Width 1;B 4 Width 0;");
}

} // namespace
} // namespace korva
