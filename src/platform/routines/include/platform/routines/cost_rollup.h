// The arithmetic of a cost pre-calculation, which docs/costing.md explains. It reads and writes nothing.
#pragma once

#include "platform/routines/product_structure.h"

#include <map>

namespace korva::costing {

/// A blank unit is the item's inventory unit, and a blank currency the home currency.
struct Price {
    Decimal amount;
    std::string unit;
    std::string currency;
};

/// The prices and rates that hold for one document.
struct Tariff {
    std::string homeCurrency;
    std::map<std::string, Decimal> exchangeRates; ///< home units for one foreign unit
    std::map<std::string, Decimal> hourlyRates;   ///< by cost code
    std::map<std::string, Price, std::less<>> prices;
    std::map<std::pair<std::string, std::string>, Decimal> unitFactors; ///< by unit set and unit
};

/// What is to be costed.
struct Batch {
    std::string item;
    Decimal quantity;
    Date day;
    int routing = StandardRouting;          ///< of the item
    int componentRouting = StandardRouting; ///< of the made items in it
};

struct Costs {
    Decimal materialAtListPrices;
    Decimal materialAtItemCosts;
    Decimal labor;
    Decimal machine;
    Decimal workCenter;
    Decimal subcontract;

    [[nodiscard]] Decimal overhead() const { return machine + workCenter + subcontract; }
    [[nodiscard]] Decimal totalAtListPrices() const { return materialAtListPrices + labor + overhead(); }
    [[nodiscard]] Decimal totalAtItemCosts() const { return materialAtItemCosts + labor + overhead(); }
};

/// A bought component has only material. A made one has the labour and overhead of everything in it, except for the
/// batch's own item, which has those of its own operations.
struct CostedComponent : Component {
    Costs costs;
    Decimal unitPrice;
    bool lacksPrice = false; ///< bought, but not on the price list: its item cost stands in
};

struct Rollup {
    std::vector<CostedComponent> components; ///< as exploded
    Costs total;
};

/// Throws DatabaseError, naming what is at fault, for an item that contains itself and for a missing routing, hourly
/// rate, exchange rate or unit factor.
[[nodiscard]] Rollup rollUp(const Batch& batch, const Structure& structure, const Tariff& tariff);

} // namespace korva::costing
