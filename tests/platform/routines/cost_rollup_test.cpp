/*
 * Checks the costing of a product structure that is held in memory, without a database. The
 * fixture keeps a structure and a tariff; a test changes them and then calls costOf, which rolls
 * up item TOP on a fixed day with whatever they hold at that moment. Expected amounts follow from
 * one labour rate of 60 an hour, which is 1 a minute, and from a standard cost of 1 for RM.
 */
#include "platform/database/connection.h"
#include "platform/routines/cost_rollup.h"

#include <gmock/gmock.h>

namespace korva::costing {
namespace {

const Date Day(2024, 3, 15);

class CostRollup : public testing::Test {
protected:
    /// Made by one person, in a minute a piece and after ten minutes of set-up for each lot.
    static Product made(std::vector<BillRow> bill = {})
    {
        // At the fixture's rate a quantity q costs q + 10 of labour for each operation: 10 pieces
        // cost 20. The routing names no lot size, so the set-up is counted once up to its limit of
        // 1000.
        const MachineLine line{.weight = 100, .cycleMinutes = 1, .setupMinutes = 10, .men = 1};
        const Operation operation{.number = 10, .laborCode = "LB", .lines = {line}};
        return {.type = ItemType::Manufactured,
                .bill = std::move(bill),
                .routings = {{.upToQuantity = 1000, .operations = {operation}}}};
    }

    Rollup costOf(Decimal quantity) const { return rollUp({"TOP", quantity, Day}, structure, tariff); }

    void expectRefusal(const std::string& naming) const
    {
        EXPECT_THAT([&] { costOf(1); }, testing::ThrowsMessage<DatabaseError>(testing::HasSubstr(naming)));
    }

    Structure structure{{"TOP", made()}, {"RM", {.unit = "KG", .unitSet = "MASS", .standardCost = 1}}};
    Tariff tariff{.hourlyRates = {{"LB", 60}}};
};

TEST_F(CostRollup, CountsTheWorkOfEveryLevelOnce)
{
    structure["TOP"] = made({{1, "MID", 2}, {2, "LOW", 1}});
    // The 50 adds half to what is needed: 20 MID take 20 * 3 * 1.5 = 90 LOW.
    structure["MID"] = made({{1, "LOW", 3, 50}});
    structure["LOW"] = made({{1, "RM", 1}});
    structure["RM"].bill = {{1, "TOP", 1}}; // it is bought, so its bill does not count

    const Rollup rollup = costOf(10);
    std::vector<std::string> rows;
    for (const CostedComponent& each : rollup.components)
        rows.push_back(std::string(each.item) + ' ' + each.quantity().text() + ' ' + each.costs.labor.text());
    // LOW is listed under each parent with the quantity needed there. A component's labour
    // includes the levels below it, so MID has 30 of its own and 100 from LOW; the row of TOP
    // shows its own 20 alone. The total is therefore 20 + 130 + 20 = 170.
    EXPECT_THAT(rows, testing::ElementsAre("TOP 10 20", "MID 20 130", "LOW 90 100", "RM 90 0", "LOW 10 20", "RM 10 0"));
    EXPECT_EQ(rollup.total.labor, 170);
    EXPECT_EQ(rollup.total.materialAtListPrices, 100);
}

TEST_F(CostRollup, TakesTheSmallestRoutingThatCoversTheQuantityAndCountsStartedLots)
{
    std::vector<Routing>& routings = structure["TOP"].routings;
    // Up to 100 pieces this routing applies, in lots of 40: 81 pieces start a third lot and cost
    // 81 + 30 = 111. From 101 on, the routing up to 1000 takes over with one set-up.
    routings.push_back({StandardRouting, 100, 40, routings[0].operations});
    // Its limit of 90 is nearer to 80 and 81, but it has another routing number and must not be
    // chosen. With lots of 1 it would give 80 set-ups.
    routings.push_back({2, 90, 1, routings[0].operations});
    for (const auto& [quantity, lots] : {std::pair{80, 2}, {81, 3}, {100, 3}, {101, 1}})
        EXPECT_EQ(costOf(quantity).total.labor, quantity + 10 * lots) << quantity;
}

TEST_F(CostRollup, TakesTheLastRevisionThatIsEffective)
{
    // Three revisions share position 1. On Day both the first and the second are effective and the
    // later one wins, giving 20 * 1; the third starts a day too late. Position 2 has expired, and
    // if it still counted, TOP would contain itself.
    structure["TOP"].bill = {{.number = 1, .child = "RM", .quantityPer = 1},
                             {.number = 1, .child = "RM", .quantityPer = 20, .validity = {Day, Day}},
                             {.number = 1, .child = "RM", .quantityPer = 300, .validity = {Day + 1, {}}},
                             {.number = 2, .child = "TOP", .quantityPer = 1, .validity = {{}, Day - 1}}};
    EXPECT_EQ(costOf(1).total.materialAtItemCosts, 20);
}

TEST_F(CostRollup, AddsUpRoundedAmounts)
{
    // Each amount is rounded to 0.0001 before it is added. Adding first would give 0.0001 for both
    // together.
    structure["TOP"].bill = {{1, "RM", 0.00005_d}, {2, "RM", 0.00005_d}};
    EXPECT_EQ(costOf(1).total.materialAtItemCosts, 0.0002_d);
}

TEST_F(CostRollup, NamesWhatItCannotCost)
{
    // The faults pile up from step to step and none is repaired, so each message also shows which
    // check comes first: a missing rate is reported before the price that cannot be converted, and
    // a loop before the missing routing of TOP.
    structure["TOP"].bill = {{1, "RM", 1}};
    tariff.prices["RM"] = {.amount = 5, .unit = "BAG"};
    expectRefusal("item RM cannot be converted from BAG to KG");
    structure["RM"].inItemMaster = false;
    expectRefusal("Item RM is not in the item master (INItem), so its price in BAG cannot be converted.");
    tariff.hourlyRates.clear();
    expectRefusal("Cost code LB");
    structure["TOP"].routings.clear();
    expectRefusal("Item TOP has no routing 1");
    structure["TOP"].bill = {{1, "LOOP", 1}};
    structure["LOOP"] = made({{1, "LOOP", 1}});
    expectRefusal("Item LOOP contains itself");
}

} // namespace
} // namespace korva::costing
