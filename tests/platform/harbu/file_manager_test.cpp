/*
 * Exercises the calls that insert, update, delete, fetch and reread a row through its record's
 * buffer. The tests fill or fetch a buffer, change it or the table behind it, then compare what
 * the database holds with what the buffer was left with. An update or delete finds its row by the
 * key it was fetched or written with, not by the key now typed.
 */
#include "platform/database/sample_tables.h"
#include "platform/harbu/file_manager.h"

namespace korva::sample {
namespace {

using FileManagerDb = DatabaseTest;
using Cause = DatabaseError::Cause;

TEST_F(FileManagerDb, ARowIsInsertedRenamedAndDeleted)
{
    PART.ID = "P";
    InsertRow(PART);
    LINE.PartID = PART.ID;
    InsertRow(LINE);
    EXPECT_EQ(LINE.No(), 1);

    PART.ID = "Q";
    // The line follows its part: changing the key from P to Q also changes PartID in the stored
    // line.
    UpdateRow(PART);
    ASSERT_TRUE(LookupByKey(LINE, LINE.No == 1));
    EXPECT_EQ(LINE.PartID(), "Q");

    PART.ID = "edited, not saved";
    // Deletes Q, whatever was typed since, and its line too. The fetch that then finds nothing
    // leaves LINE cleared, so its number reads 0.
    DeleteRow(PART);
    EXPECT_FALSE(FetchByKey(LINE, {"Q", 1}));
    EXPECT_EQ(LINE.No(), 0);
}

TEST_F(FileManagerDb, TwoWritersOfDifferentColumnsKeepBothChanges)
{
    addPart("P");
    ASSERT_TRUE(FetchByKey(PART, {"P"}));
    PART.Name = "Bolt";
    asAnotherUser([] {
        EXPECT_EQ(PART.Name(), "");
        ASSERT_TRUE(FetchByKey(PART, {"P"}));
        PART.Price = 12.5_d;
        UpdateRow(PART);
    });
    // This buffer still holds the price from before the other user's update. Writing back more
    // than the changed Name would undo the 12.5.
    UpdateRow(PART);

    ASSERT_TRUE(RereadRow(PART));
    EXPECT_EQ(PART.Name(), "Bolt");
    EXPECT_EQ(PART.Price(), 12.5_d);
}

TEST_F(FileManagerDb, AVanishedRowIsReportedAndWhatWasTypedIsKept)
{
    addPart("P");
    ASSERT_TRUE(FetchByKey(PART, {"P"}));
    deleteFrom(PART, {});

    EXPECT_EQ(errorOf([] { UpdateRow(PART); }).cause(), Cause::RowVanished);
    PART.Name = "Bolt";
    EXPECT_EQ(errorOf([] { UpdateRow(PART); }).cause(), Cause::RowVanished);
    EXPECT_EQ(errorOf([] { DeleteRow(PART); }).cause(), Cause::RowVanished);
    EXPECT_FALSE(RereadRow(PART));
    EXPECT_EQ(PART.Name(), "Bolt");
}

TEST_F(FileManagerDb, ASecondRecordHasABufferOfItsOwn)
{
    addPart("A");
    addPart("B");
    ASSERT_TRUE(FetchByKey(PART, {"A"}));
    ASSERT_TRUE(FetchByKey(OtherPart, {"B"}));
    OtherPart.Name = "Nut";
    UpdateRow(OtherPart);

    EXPECT_EQ(PART.ID(), "A");
    EXPECT_EQ(textsOf(from(PART), PART.Name), (Texts{"", "Nut"}));
    EXPECT_EQ(findColumn("otherpart:NAME"), &OtherPart.Name);
}

} // namespace
} // namespace korva::sample
