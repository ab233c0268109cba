#include "platform/database/sample_tables.h"

#include <algorithm>

namespace korva::sample {
namespace {

using QueryDb = DatabaseTest;

Texts partsWhere(const Condition& condition)
{
    return textsOf(from(PART).where(condition), PART.ID);
}

TEST_F(QueryDb, EveryKindOfValueComesBackAsItWasStored)
{
    const std::string key = "O'Brien \"?\" \\ Größe 漢";
    const Record stored = insertInto(PART, {{PART.ID, key + "  "},
                                            {PART.Order, -2147483647},
                                            {PART.Flag, 255},
                                            {PART.Price, -999999999999999999999.9999_d},
                                            {PART.Weight, 0.1 + 0.2},
                                            {PART.Made, Date(1801, 1, 1)},
                                            {PART.Starts, Time(0, 0)},
                                            {PART.Seen, Timestamp{Date(9999, 12, 31), Time(23, 59, 59, 50)}}});
    EXPECT_EQ(stored[PART.ID], key);
    EXPECT_EQ(findRow(PART, {key}).value().values(), stored.values());
    EXPECT_TRUE(from(PART).where(matches(PART.columns(), stored.values())).any());
    EXPECT_FALSE(findRow(PART, {"o'brien \"?\" \\ Größe 漢"}));
}

TEST_F(QueryDb, DecimalsCompareSortAndSumExactly)
{
    const Decimal largest = 999999999999999999999.9999_d;
    for (const auto& [id, price] : {std::pair{"max", largest},
                                    {"near", largest - 0.0001_d},
                                    {"min", -largest},
                                    {"ten", 10},
                                    {"nine", 9.5_d},
                                    {"tiny", 0.0001_d}})
        addPart(id, {{PART.Price, price}});

    EXPECT_EQ(textsOf(from(PART).orderBy(PART.Price), PART.ID), (Texts{"min", "tiny", "nine", "ten", "near", "max"}));
    EXPECT_EQ(partsWhere(PART.Price > largest - 0.0001_d), Texts{"max"});
    EXPECT_EQ(partsWhere(between(PART.Price, 0.00011_d, "10.0")), (Texts{"nine", "ten"}));
    EXPECT_EQ(from(PART).sum(PART.Price), largest + 19.5_d);
    EXPECT_EQ(from(PART).orderBy(PART.Price).where(PART.Price > 0).limit(2).sum(PART.Price), 9.5001_d);
    EXPECT_EQ(from(PART).where(PART.Price < 11).max(PART.Price), 10);
    EXPECT_EQ(from(PART).where(Condition::never()).sum(PART.Price), 0);
    EXPECT_EQ(execute({"SELECT ID FROM SamplePart GROUP BY ID HAVING sum(Price) * 2 = ?", {19_d}}).first(), "nine");
}

TEST_F(QueryDb, AViewsComputedDecimalsBehaveLikeStoredOnes)
{
    for (const auto& [id, quantity] : {std::pair{"A", 100_d}, {"B", 0.1_d}, {"B", 0.2_d}, {"C", 20_d}}) {
        upsert(PART, {{PART.ID, id}});
        insertInto(LINE, {{LINE.PartID, id}, {LINE.Qty, quantity}});
    }
    EXPECT_EQ(textsOf(from(TOTAL).orderBy(TOTAL.Total), TOTAL.Total), (Texts{"0.3", "20", "100"}));
    EXPECT_EQ(textsOf(from(TOTAL).where(TOTAL.Total > 3), TOTAL.PartID), (Texts{"A", "C"}));
    EXPECT_EQ(textsOf(from(TOTAL).where(TOTAL.Third == 6.6667_d), TOTAL.PartID), Texts{"C"});
    EXPECT_EQ(from(TOTAL).max(TOTAL.Third), 33.3333_d);
}

TEST_F(QueryDb, NullCountsAsBlank)
{
    executeScript(R"(INSERT INTO SamplePart (ID, Name, "order", Price) VALUES ('null', NULL, NULL, NULL))");
    addPart("blank");
    const Date day(2024, 3, 15);
    addPart("set", {{PART.Name, "5"}, {PART.Order, 5}, {PART.Price, 5}, {PART.Made, day}});

    const Texts blanks{"blank", "null"};
    const Texts set{"set"};
    const std::vector<std::pair<Condition, Texts>> cases{
        {isClear(PART.Name) && isClear(PART.Order) && isClear(PART.Price) && isClear(PART.Made), blanks},
        {isSet(PART.Name) || isSet(PART.Order) || isSet(PART.Price) || isSet(PART.Made), set},
        {PART.Order < 5 && PART.Price != 5 && PART.Name <= "4", blanks},
        {PART.Order > 4.5 && PART.Order == "5" && PART.Name == 5 && PART.Name == "5  ", set},
        {!(PART.Order > 1), blanks},
        {PART.Made != day, blanks},
        {PART.Made < day + 1 && PART.Made == day.number(), set},
        {PART.Made > Date(), {}},
        {isAnyOf(PART.Order, {0, 7}), blanks},
        {isAnyOf(PART.Price, {"5.00"}), set},
        {isAnyOf(PART.Made, {Date(), day + 1}), blanks},
        {isAnyOf(PART.Name, {}), {}},
        {PART.Order == PART.Price, {"blank", "set"}},
        {PART.Order == 5'000'000'000, {}},
    };
    for (const auto& [condition, expected] : cases)
        EXPECT_EQ(partsWhere(condition), expected) << condition.sql().text;
}

TEST_F(QueryDb, JoinsAndSubqueries)
{
    insertInto(SHELF, {{SHELF.ID, "S"}, {SHELF.Name, "Top"}});
    addPart("A", {{PART.ShelfID, "S"}, {PART.Name, "B"}});
    addPart("B");
    insertInto(LINE, {{LINE.PartID, "A"}});
    insertInto(LINE, {{LINE.PartID, "A"}});

    const Query withLines = from(PART).joinMany(LINE, LINE.PartID == PART.ID);
    EXPECT_EQ(textsOf(withLines, LINE.No), (Texts{"1", "2", "0"}));
    EXPECT_EQ(textsOf(withLines.where(LINE.No == 0), PART.ID), Texts{"B"});
    EXPECT_EQ(textsOf(from(PART).join(SHELF, SHELF.ID == PART.ShelfID).orderBy(SHELF.Name), PART.ID),
              (Texts{"B", "A"}));
    EXPECT_EQ(textsOf(from(PART).innerJoin(OtherPart, OtherPart.ID == PART.Name), OtherPart.ID), Texts{"B"});
    EXPECT_EQ(partsWhere(!exists(from(LINE).where(LINE.PartID == PART.ID))), Texts{"B"});
    EXPECT_EQ(withLines.count(), 3);
}

TEST_F(QueryDb, TextSortsByCodePointAndIsSearchedInAnyCase)
{
    const Texts sorted{"10%", "A_B", "AxB", "Zoll", "a\\b", "zoll", "Ä.*[?]", "äb"};
    for (const std::string& id : sorted)
        addPart(id);
    EXPECT_EQ(partsWhere({}), sorted);

    const std::vector<std::pair<const char*, Texts>> cases{
        {"OL", {"Zoll", "zoll"}}, {"%", {"10%"}},         {"a_", {"A_B"}}, {"\\", {"a\\b"}}, {"ä", {"Ä.*[?]", "äb"}},
        {"ÄB", {"äb"}},           {"ä.*[?]", {"Ä.*[?]"}}, {"ä?", {}},      {"ä*", {}},       {"", sorted}};
    for (const auto& [part, expected] : cases)
        EXPECT_EQ(partsWhere(contains(PART.ID, part)), expected) << part;
}

Texts pagedIds(const Columns& order, Direction direction)
{
    Texts ids;
    for (std::vector<Value> start; ids.size() < 100;) {
        const std::vector<Record> page = from(PART).seek(order, direction, start).limit(2).rows();
        if (page.empty())
            break;
        for (const Record& row : page)
            ids.push_back(row[PART.ID]);
        start = page.back().valuesOf(order);
    }
    return ids;
}

TEST_F(QueryDb, PagesFollowEachOtherBothWaysOverEveryKindOfColumn)
{
    executeScript(R"(INSERT INTO SamplePart (ID, Name, "order", Price, Weight, Made, Starts, Seen) VALUES
        ('a', 'x',  10,   10,    1.5,  '2024-03-15', '00:00:00',    '2024-03-15 00:00:00'),
        ('b', NULL, NULL, NULL,  NULL, NULL,         NULL,          NULL),
        ('c', '',   0,    0,     0,    '1999-01-01', '22:00:05.25', '2024-03-15 08:00:00.25'),
        ('d', 'X',  -1,   -0.5,  -1,   NULL,         NULL,          NULL),
        ('e', NULL, NULL, NULL,  NULL, '2024-03-15', '09:00:00',    '2023-12-31 23:59:59'),
        ('f', 'x',  9,    9.25,  0.1,  NULL,         '00:00:00',    NULL),
        ('g', 'é',  10,   10.0,  0.1,  '2024-03-02', NULL,          '2024-03-15 00:00:00'))");
    for (const ColumnRef column : PART.columns()) {
        std::vector<Record> rows = from(PART).rows();
        std::ranges::stable_sort(rows, std::less(), [&](const Record& row) { return row.value(*column); });
        Texts expected;
        for (const Record& row : rows)
            expected.push_back(row[PART.ID]);

        EXPECT_EQ(pagedIds({column, PART.ID}, Direction::Ascending), expected) << column->name();
        std::ranges::reverse(expected);
        EXPECT_EQ(pagedIds({column, PART.ID}, Direction::Descending), expected) << column->name();
    }
}

// Sorting by an expression takes PostgreSQL twice as long as by a bare column; the blank texts need it, as null is
// one of them.
TEST_F(QueryDb, APageByATextIsSortedByTheBareColumnUnlessItHoldsBlanks)
{
    executeScript("INSERT INTO SamplePart (ID, Name) VALUES ('n', NULL)");
    for (const auto& [id, name] : {std::pair{"b", ""}, {"x1", "x"}, {"y1", "y"}, {"z1", "z"}})
        addPart(id, {{PART.Name, name}});
    struct Case {
        Direction direction;
        std::vector<Value> start;
        int rows;
        Texts expected;
        bool bare;
    };
    const Case cases[]{
        {Direction::Ascending, {}, 2, {"b", "n"}, false},
        {Direction::Ascending, {"x", "x1"}, 2, {"y1", "z1"}, true},
        {Direction::Descending, {}, 2, {"z1", "y1"}, true},
        {Direction::Descending, {"y", "y1"}, 3, {"x1", "n", "b"}, false},
    };
    for (const auto& [direction, start, rows, expected, bare] : cases) {
        std::vector<std::string> statements;
        observeStatements([&](const std::string& statement) { statements.push_back(statement); });
        Texts ids;
        for (const Record& row : from(PART).seek({PART.Name, PART.ID}, direction, start).limit(rows).rows())
            ids.push_back(row[PART.ID]);
        observeStatements(nullptr);
        EXPECT_EQ(ids, expected);
        if (engine() == Engine::SQLite)
            continue;
        EXPECT_EQ(statements.size(), bare ? 1 : 2) << expected.front();
        EXPECT_THAT(statements.front(), testing::Not(testing::HasSubstr("ORDER BY COALESCE"))) << expected.front();
    }
}

std::string planOf(const Query& query)
{
    Sql sql = query.sql();
    sql.text.insert(0, engine() == Engine::SQLite ? "EXPLAIN QUERY PLAN " : "EXPLAIN ");
    std::string plan;
    for (const auto& row : execute(sql).rows)
        plan += row.back().text() + '\n';
    return plan;
}

TEST_F(QueryDb, APageInKeyOrderIsARangeOfTheKeysIndex)
{
    addPart("");
    std::vector<Record> lines;
    for (int number = 1; number <= 3000; ++number)
        lines.push_back(Record(LINE).set(LINE.No, number));
    insertAll(LINE, lines);
    executeScript("ANALYZE SampleLine");

    const Columns key{LINE.PartID, LINE.No};
    const Query ofPart = from(LINE).where(LINE.PartID == "").limit(2);
    const Query page = ofPart.seek(key, Direction::Descending, {"", 2000}, true);
    EXPECT_EQ(textsOf(page, LINE.No), (Texts{"2000", "1999"}));
    EXPECT_THAT(planOf(page), testing::ContainsRegex("Index Cond.*AND \\(no <= |partid=\\? AND no<\\?"));
    EXPECT_THAT(planOf(page), testing::Not(testing::ContainsRegex("Sort|TEMP B-TREE")));
    EXPECT_THAT(planOf(from(LINE).seek(key, Direction::Ascending, {"", 2000}).limit(2)),
                testing::ContainsRegex("Index Cond: \\(ROW|\\(partid,no\\)>"));
    EXPECT_EQ(textsOf(ofPart.seek(key, Direction::Descending, {"A", 1}), LINE.No), (Texts{"3000", "2999"}));
}

// Joining row by row is only as quick as finding each row of the view by its key.
TEST_F(QueryDb, AJoinedViewIsSoughtByTheKeyOfEachRow)
{
    addPart("");
    std::vector<Record> lines;
    for (int number = 1; number <= 3000; ++number)
        lines.push_back(Record(LINE).set(LINE.No, number).set(LINE.Qty, 1));
    insertAll(LINE, lines);
    executeScript("ANALYZE SampleLine");

    const Query joined = from(LINE)
                             .join(VALUE, VALUE.PartID == LINE.PartID && VALUE.No == LINE.No)
                             .where(LINE.PartID == "")
                             .select({VALUE.Value});
    EXPECT_EQ(joined.sum(VALUE.Value), 6000);
    const Transaction rowByRow;
    if (engine() == Engine::PostgreSQL)
        executeScript("SET LOCAL enable_hashjoin = off; SET LOCAL enable_mergejoin = off");
    EXPECT_THAT(planOf(joined), testing::ContainsRegex("Index Cond: .*\\(no = line\\.no\\)|partid=\\? AND no=\\?"));
}

TEST_F(QueryDb, ReadsWhatAnotherProgramWroteWithPlainLiterals)
{
    executeScript(
        "INSERT INTO samplepart (id, NAME, Price, Flag, Made) VALUES ('P', 'Bolt  ', 12.50, 300, '2024-03-15')");
    const Record part = from(PART).where(PART.Price == 12.5_d && PART.Made == Date(2024, 3, 15)).first().value();
    EXPECT_EQ(part[PART.Name], "Bolt");
    EXPECT_EQ(part[PART.Flag], 300);

    addPart("Q", {{PART.Price, 100}, {PART.Made, Date(2024, 12, 1)}});
    EXPECT_EQ(execute({"SELECT ID FROM SamplePart WHERE Price > 20.5 AND Made > '2024-03-15'"}).first(), "Q");
}

} // namespace
} // namespace korva::sample
