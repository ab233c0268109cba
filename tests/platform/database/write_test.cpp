#include "platform/database/sample_tables.h"
#include "support/processes.h"

namespace korva::sample {
namespace {

using WriteDb = DatabaseTest;
using Cause = DatabaseError::Cause;

void expectRefusal(Cause cause, const std::string& words, const std::function<void()>& write)
{
    const DatabaseError error = errorOf(write);
    EXPECT_EQ(error.cause(), cause) << error.what();
    EXPECT_THAT(error.what(), testing::HasSubstr(words));
}

void addMove(Decimal quantity)
{
    insertInto(MOVE, {{MOVE.Day, Date(2024, 3, 15)}, {MOVE.Qty, quantity}, {MOVE.PartID, "P"}, {MOVE.LineNo, 1}});
}

void addPartWithLine()
{
    addPart("P");
    insertInto(LINE, {{LINE.PartID, "P"}});
}

TEST_F(WriteDb, RelationsFollowKeysAndCascade)
{
    insertInto(SHELF, {{SHELF.ID, "S"}});
    addPartWithLine();
    EXPECT_TRUE(execute({"SELECT ShelfID FROM SamplePart"}).first().isNull());

    update(PART, {{PART.ID, "Q"}, {PART.ShelfID, "S"}}, PART.ID == "P");
    update(SHELF, {{SHELF.ID, "T"}}, {});
    EXPECT_EQ(from(LINE).value(LINE.PartID), "Q");
    EXPECT_EQ(from(PART).value(PART.ShelfID), "T");

    EXPECT_EQ(deleteFrom(PART, {}), 1);
    EXPECT_FALSE(from(LINE).any());
}

TEST_F(WriteDb, RefusalsNameTheTableAndLeaveTheTransactionUsable)
{
    Transaction transaction;
    addPartWithLine();
    addMove(1);
    insertInto(SHELF, {{SHELF.ID, "unnamed 1"}});
    insertInto(SHELF, {{SHELF.ID, "unnamed 2"}});
    insertInto(SHELF, {{SHELF.ID, "S"}, {SHELF.Name, "Top"}});

    expectRefusal(Cause::DuplicateKey, "exists in SamplePart", [] { addPart("P"); });
    expectRefusal(Cause::DuplicateKey, "exists in SampleMove", [] { addMove(1.00001_d); });
    expectRefusal(Cause::DuplicateKey, "exists in SampleShelf", [] {
        upsert(SHELF, {{SHELF.ID, "T"}, {SHELF.Name, "Top"}});
    });
    expectRefusal(Cause::Relation, "exist in SampleShelf", [] { addPart("Q", {{PART.ShelfID, "none"}}); });
    expectRefusal(Cause::Relation, "exist in SampleLine", [] { update(MOVE, {{MOVE.LineNo, 9}}, {}); });
    expectRefusal(Cause::Relation, "used in SampleMove", [] { deleteFrom(PART, PART.ID == "P"); });
    expectRefusal(Cause::Other, "Day must be filled in", [] { insertInto(MOVE, {{MOVE.Qty, 1}}); });
    transaction.commit();
    EXPECT_EQ(from(LINE).value(LINE.Qty), 1);
}

TEST_F(WriteDb, TriggersSeeEachRowAndAFailedOneUndoesTheWrite)
{
    addPartWithLine();
    addMove(5);
    addMove(-2);
    EXPECT_EQ(update(OtherMove, {{OtherMove.Qty, 7}}, OtherMove.Qty == 5), 1);
    EXPECT_EQ(from(LINE).value(LINE.Qty), 5);

    EXPECT_STREQ(errorOf([] { addMove(-6); }).what(), "Not enough stock");
    errorOf([] { deleteFrom(MOVE, MOVE.Qty == 7); });
    EXPECT_EQ(textsOf(from(MOVE), MOVE.Qty), (Texts{"-2", "7"}));
    EXPECT_EQ(from(LINE).value(LINE.Qty), 5);

    EXPECT_EQ(deleteFrom(MOVE, {}), 2);
    EXPECT_EQ(from(LINE).value(LINE.Qty), 0);
}

TEST_F(WriteDb, ManyRowsAreInsertedEntirelyOrNotAtAll)
{
    std::vector<Record> parts;
    for (int number = 0; number < 1000; ++number)
        parts.push_back(Record(PART).set(PART.ID, number % 999));
    errorOf([&] { insertAll(PART, parts); });
    EXPECT_EQ(from(PART).count(), 0);

    parts.pop_back();
    insertAll(PART, parts);
    EXPECT_EQ(from(PART).count(), 999);
}

TEST_F(WriteDb, RowsInsertedInBulkReadBackAsThoseInsertedOneByOne)
{
    insertInto(SHELF, {{SHELF.ID, "S"}});
    const std::vector<Assignments> kinds{
        {{PART.Name, "tab\there, line\nand\r\\N back\\slash"}, {PART.Price, Decimal::parse("-12.3456").value()}},
        {{PART.Name, "Zürich  "}, {PART.Weight, 0.1}, {PART.Made, Date(2024, 2, 29)}, {PART.ShelfID, "S"}},
        {{PART.Name, std::string("nul\0in it", 9)},
         {PART.Starts, Time(7, 30, 15)},
         {PART.Seen, Timestamp{Date(1999, 12, 31), Time(23, 59, 59)}},
         {PART.Order, -7},
         {PART.Flag, 1}},
        {},
    };
    std::vector<Record> inBulk;
    for (int kind = 0; Assignments values : kinds) {
        values.push_back({PART.ID, "alone" + std::to_string(kind)});
        inBulk.push_back(insertInto(PART, values).set(PART.ID, "bulk" + std::to_string(kind++)));
    }
    insertAll(OtherPart, inBulk); // a second record too stores whole rows of the table
    const std::vector<Record> stored = from(PART).orderBy(PART.ID).rows(); // "alone…" after "bulk…"
    ASSERT_EQ(stored.size(), 2 * kinds.size());
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        for (const ColumnRef column : PART.columns()) {
            if (column.is(PART.ID))
                continue;
            EXPECT_EQ(stored[kind].value(*column).text(), stored[kinds.size() + kind].value(*column).text())
                << column->label() << " of row " << kind;
        }
    }

    for (int again = 0; Record & row : inBulk)
        row.set(PART.ID, "again" + std::to_string(again++));
    inBulk.back().set(PART.ShelfID, "none");
    expectRefusal(Cause::Relation, "refers to a record that does not exist", [&] { insertAll(PART, inBulk); });
    EXPECT_EQ(from(PART).count(), 2 * kinds.size());
}

/// Rows enough for several slices, each a little different.
void makePart(std::size_t place, std::span<Value> row)
{
    row[PART.ID.index()] = "P" + std::to_string(place);
    row[PART.Name.index()] = place % 3 == 0 ? Value("tab\there, Zürich  ") : Value(std::string("nul\0in it", 9));
    row[PART.Order.index()] = static_cast<int>(place);
    row[PART.Flag.index()] = place % 2;
    row[PART.Price.index()] = Decimal::parse("-12.34565").value() * static_cast<int>(place);
    row[PART.Weight.index()] = Decimal::parse("0.1").value();
    row[PART.Made.index()] = place % 2 == 0 ? Date() : Date(2024, 2, 29);
    row[PART.Starts.index()] = Time(7, 30, 15);
    row[PART.Seen.index()] = Timestamp{Date(1999, 12, 31), Time(23, 59, 59)};
    row[PART.ShelfID.index()] = place % 2 == 0 ? "" : "S";
}

TEST_F(WriteDb, RowsMadeAsTheyAreWrittenAreStoredAsRecordsHoldThemOrNotAtAll)
{
    constexpr std::size_t Rows = 15'000;
    insertInto(SHELF, {{SHELF.ID, "S"}});
    insertMade(PART, Rows, makePart);
    const std::vector<Record> stored = from(PART).orderBy(PART.Order).rows();
    ASSERT_EQ(stored.size(), Rows);
    std::vector<Value> values(PART.columns().size());
    for (const std::size_t place : {std::size_t{0}, std::size_t{1}, std::size_t{8191}, Rows - 1}) {
        makePart(place, values);
        Record expected(PART);
        for (const ColumnRef column : PART.columns())
            expected.set(*column, values[column->index()]);
        for (const ColumnRef column : PART.columns())
            EXPECT_EQ(stored[place].value(*column).text(), expected.value(*column).text())
                << column->label() << " of row " << place;
    }
    deleteFrom(PART, {});

    // Failing after the engine has written some slices, and on the last row.
    const auto failingAt = [](std::size_t last, std::function<void(std::span<Value>)> spoil) {
        return [=](std::size_t place, std::span<Value> row) {
            makePart(place, row);
            if (place == last)
                spoil(row);
        };
    };
    EXPECT_THROW(insertMade(PART, Rows, failingAt(Rows - 2, [](std::span<Value>) { throw std::runtime_error("x"); })),
                 std::runtime_error);
    EXPECT_THROW(
        insertMade(PART, Rows, failingAt(Rows - 1, [](std::span<Value> row) { row[PART.Order.index()] = 1e12; })),
        OverflowError);
    expectRefusal(Cause::Relation, "refers to a record that does not exist in SampleShelf", [&] {
        insertMade(PART, Rows, failingAt(Rows - 1, [](std::span<Value> row) { row[PART.ShelfID.index()] = "none"; }));
    });
    expectRefusal(Cause::DuplicateKey, "exists in SamplePart", [&] {
        insertMade(PART, Rows, failingAt(Rows - 1, [](std::span<Value> row) { row[PART.ID.index()] = "P0"; }));
    });
    EXPECT_EQ(from(PART).count(), 0);
    insertMade(PART, 2, makePart);
    EXPECT_EQ(from(PART).count(), 2);
}

TEST_F(WriteDb, ProcessesNeverDrawTheSameNumberOrLoseAnUpdate)
{
    constexpr int Users = 8;
    constexpr int Rounds = 15;
    addPart("P");
    ASSERT_TRUE(inProcesses(Users, [](int user) {
        for (int round = 0; round < Rounds; ++round) {
            insertInto(LINE, {{LINE.PartID, "P"}});
            upsert(SHELF, {{SHELF.ID, round}, {SHELF.Name, round * Users + user}});
            atomically([] {
                const int number = nextNumber(PART.Order);
                addPart(std::to_string(number), {{PART.Order, number}});
            });
            atomically([] {
                const Decimal price = from(PART).where(PART.ID == "P").forUpdate().value(PART.Price);
                update(PART, {{PART.Price, price + 1}}, PART.ID == "P");
            });
        }
    }));
    EXPECT_EQ(from(LINE).max(LINE.No), Users * Rounds);
    EXPECT_EQ(from(PART).max(PART.Order), Users * Rounds);
    EXPECT_EQ(from(PART).sum(PART.Price), Users * Rounds);
    EXPECT_EQ(from(SHELF).count(), Rounds);
    EXPECT_EQ(insertInto(LINE, {{LINE.PartID, "1"}})[LINE.No], 1);
}

} // namespace
} // namespace korva::sample
