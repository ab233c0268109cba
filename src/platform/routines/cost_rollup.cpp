/*
 * Costs a batch and what goes into it from a Structure and a Tariff that the caller has loaded.
 * rollUp explodes the structure into a list of components, sends each through costOfMaking or
 * costOfBuying, then walks the list backwards to add the work of the parts to their parents and to
 * the total. Amounts are rounded to four places before they are added, so a sum equals its rounded
 * parts. A needed exchange rate, hourly rate, unit factor or routing that is missing throws a
 * DatabaseError, while a missing list price is only marked.
 */
#include "platform/routines/cost_rollup.h"

#include "platform/database/connection.h"

#include <ranges>

namespace korva::costing {

namespace {

constexpr int AmountPlaces = 4;

// Zero stands for "not given" in a subcontract factor and in a yield, which then count as 1 and as
// 100 percent.
Decimal orElse(Decimal number, Decimal whenZero)
{
    return number == 0 ? whenZero : number;
}

/// 0 for a key that is not there.
template <typename Key>
Decimal numberAt(const std::map<Key, Decimal>& numbers, const Key& key)
{
    const auto found = numbers.find(key);
    return found == numbers.end() ? 0 : found->second;
}

Decimal inHomeCurrency(Decimal amount, const std::string& currency, const Tariff& tariff)
{
    // An amount without a currency counts as home currency. Otherwise the rate multiplies: 100 at
    // a rate of 1.25 becomes 125.
    if (currency.empty() || currency == tariff.homeCurrency)
        return amount;
    const Decimal rate = numberAt(tariff.exchangeRates, currency);
    if (rate == 0)
        throw DatabaseError("There is no exchange rate for " + currency + " in the document's exchange-rate period.");
    return amount * rate;
}

Decimal hourlyRate(const std::string& costCode, const Tariff& tariff)
{
    if (costCode.empty())
        return 0;
    // Not looked up through numberAt, because a stored rate of 0 is accepted here while a code
    // without a rate stops the costing.
    const auto found = tariff.hourlyRates.find(costCode);
    if (found == tariff.hourlyRates.end())
        throw DatabaseError("Cost code " + costCode + " has no rate on the document's date.");
    return found->second;
}

Decimal perInventoryUnit(const Price& price, const Component& bought, const Tariff& tariff)
{
    const Product& product = *bought.product;
    const Decimal amount = inHomeCurrency(price.amount, price.currency, tariff);
    if (price.unit.empty() || price.unit == product.unit)
        return amount;
    const Decimal priced = numberAt(tariff.unitFactors, {product.unitSet, price.unit});
    const Decimal stocked = numberAt(tariff.unitFactors, {product.unitSet, product.unit});
    // Tested before the factors, since loadBills gives such a product no unit set to find them by,
    // and the message below would hide the cause.
    if (!product.inItemMaster) {
        throw DatabaseError("Item " + std::string(bought.item) + " is not in the item master (INItem), so its price in "
                            + price.unit + " cannot be converted.");
    }
    if (priced == 0 || stocked == 0) {
        throw DatabaseError("The price of item " + std::string(bought.item) + " cannot be converted from " + price.unit
                            + " to " + product.unit + '.');
    }
    // At 24 per box of factor 12, with stock kept in pieces of factor 1, a piece costs 24 * 1 / 12
    // = 2.
    return amount * stocked / priced;
}

CostedComponent costOfBuying(const Component& bought, const Tariff& tariff)
{
    const Decimal itemCost = bought.product->standardCost;
    const auto listed = tariff.prices.find(bought.item);
    const bool lacksPrice = listed == tariff.prices.end();
    // Without a list price the item cost stands in, so both material amounts come out equal.
    const Decimal price = lacksPrice ? itemCost : perInventoryUnit(listed->second, bought, tariff);
    return {bought,
            {.materialAtListPrices = (bought.quantity() * price).rounded(AmountPlaces),
             .materialAtItemCosts = (bought.quantity() * itemCost).rounded(AmountPlaces)},
            price,
            lacksPrice};
}

Decimal subcontractCost(const Subcontract& work, Decimal quantity, const Tariff& tariff)
{
    // For a quantity of 10, a rate of 5 with factor 0 gives 5 * 1 * 10 = 50 when perUnit is set,
    // and 5 when it is not.
    const Decimal amount = work.rate * orElse(work.factor, 1) * (work.perUnit ? quantity : 1);
    return inHomeCurrency(amount, work.currency, tariff).rounded(AmountPlaces);
}

/// What the line has to start to deliver its share. Lines without any weight share alike.
Decimal quantityStarted(const MachineLine& line, const Operation& operation, Decimal quantity)
{
    Decimal totalWeight;
    for (const MachineLine& each : operation.lines)
        totalWeight += each.weight;
    // Weights 1 and 3 split a quantity of 100 into 25 and 75. At a yield of 80 percent the second
    // line has to start 75 * 100 / 80 = 93.75.
    const Decimal share = totalWeight == 0 ? quantity / operation.lines.size() : quantity * line.weight / totalWeight;
    return share * 100 / orElse(line.yieldPercent, 100);
}

/// Minutes become hours last, since few of them are a decimal fraction of an hour.
Decimal amountOf(Decimal minutesTimesHourlyRate)
{
    return (minutesTimesHourlyRate / 60).rounded(AmountPlaces);
}

void addOperation(Costs& costs, const Operation& operation, Decimal quantity, Decimal lots, const Tariff& tariff)
{
    if (operation.task == TaskType::Subcontract) {
        costs.subcontract += subcontractCost(operation.subcontract, quantity, tariff);
        return;
    }
    for (const MachineLine& line : operation.lines) {
        // A cycle per lot depends on neither the line's share nor its yield: 3 lots of 20 minutes
        // run 60 minutes.
        const Decimal run = (line.cyclePerLot ? lots : quantityStarted(line, operation, quantity)) * line.cycleMinutes;
        const Decimal setup = lots * line.setupMinutes;
        // Men multiply the labor only and machines the machine cost only; the work center is
        // charged for the bare time.
        costs.labor += amountOf((setup + run) * line.men * hourlyRate(operation.laborCode, tariff));
        costs.workCenter += amountOf((setup + run) * hourlyRate(operation.workCenterCode, tariff));
        if (operation.task != TaskType::NonMachine) {
            costs.machine +=
                amountOf(line.machines
                         * (setup * hourlyRate(line.setupCode, tariff) + run * hourlyRate(line.machineCode, tariff)));
        }
    }
}

CostedComponent costOfMaking(const Component& made, const Batch& batch, const Tariff& tariff)
{
    const int id = made.level == 0 ? batch.routing : batch.componentRouting;
    const Decimal quantity = made.quantity();
    const Routing* routing = routingFor(*made.product, id, quantity);
    if (!routing) {
        throw DatabaseError("Item " + std::string(made.item) + " has no routing " + std::to_string(id)
                            + " for a quantity of " + quantity.text() + '.');
    }
    // A quantity of 250 in lots of 100 takes 3 lots, each with its own setup. A lot size of 0
    // means a single lot.
    const Decimal lots = routing->lotSize == 0 ? 1 : (quantity / routing->lotSize).ceiling();
    CostedComponent costed{made};
    for (const auto& [number, operation] : effectiveOn(batch.day, routing->operations)) {
        if (operation)
            addOperation(costed.costs, *operation, quantity, lots, tariff);
    }
    return costed;
}

// Material is left out because rollUp adds it straight to the total; passing it up through the
// parents as well would count it twice.
void addWork(Costs& sum, const Costs& costs)
{
    sum.labor += costs.labor;
    sum.machine += costs.machine;
    sum.workCenter += costs.workCenter;
    sum.subcontract += costs.subcontract;
}

} // namespace

Rollup rollUp(const Batch& batch, const Structure& structure, const Tariff& tariff)
{
    const std::vector<Component> exploded = explode(structure, batch.item, batch.quantity, batch.day);
    Rollup rollup;
    rollup.components.reserve(exploded.size());
    for (const Component& component : exploded) {
        // The results keep the order of the exploded list, since component.parent is a position in
        // it.
        rollup.components.push_back(component.isMade() ? costOfMaking(component, batch, tariff)
                                                       : costOfBuying(component, tariff));
    }
    // Backwards, so that each is complete before its parent takes it in.
    for (const CostedComponent& component : rollup.components | std::views::reverse) {
        rollup.total.materialAtListPrices += component.costs.materialAtListPrices;
        rollup.total.materialAtItemCosts += component.costs.materialAtItemCosts;
        // Work of level 2 and deeper reaches the total through its parents. Level 1 goes there
        // directly, so the entry of level 0 keeps only its own work and nothing is counted twice.
        addWork(component.level <= 1 ? rollup.total : rollup.components[component.parent].costs, component.costs);
    }
    return rollup;
}

} // namespace korva::costing
