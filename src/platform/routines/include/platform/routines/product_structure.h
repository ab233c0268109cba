// What an item is made of and how, as plain data, and its explosion into the quantities that a batch takes.
#pragma once

#include "platform/schema/items.h"
#include "platform/schema/routing.h"

#include <unordered_map>

namespace korva::costing {

/// The bill and the routing that count unless another is named.
constexpr int StandardBill = 1;
constexpr int StandardRouting = 1;

/// Both days included; an empty one leaves that end open.
struct Validity {
    Date first;
    Date last;

    [[nodiscard]] bool includes(Date day) const { return first <= day && (last.empty() || day <= last); }
};

/// One revision of a position of a bill of material.
struct BillRow {
    int number = 0;
    std::string child;
    Decimal quantityPer;
    Decimal scrapPercent;
    Decimal scrapFixed;
    Validity validity;
    std::string site;
};

struct MachineLine {
    Decimal weight;
    Decimal cycleMinutes;
    bool cyclePerLot = false;
    Decimal setupMinutes;
    Decimal yieldPercent;
    Decimal machines;
    Decimal men;
    std::string setupCode;
    std::string machineCode;
};

struct Subcontract {
    Decimal rate;
    Decimal factor;
    std::string currency;
    bool perUnit = false;
};

/// One revision of an operation.
struct Operation {
    int number = 0;
    TaskType task = TaskType::Machine;
    std::string laborCode;
    std::string workCenterCode;
    std::vector<MachineLine> lines;
    Subcontract subcontract;
    Validity validity;
};

struct Routing {
    int id = StandardRouting;
    Decimal upToQuantity;
    Decimal lotSize;
    std::vector<Operation> operations; ///< by number, then revision
};

struct Product {
    ItemType type = ItemType::Material;
    std::string unit;
    std::string unitSet;
    Decimal standardCost;
    bool inItemMaster = true;  ///< false for a child that a bill names but INItem lacks
    std::vector<BillRow> bill; ///< by number, then revision
    std::vector<Routing> routings;
};

/// By item. It holds every child that its bills name.
using Structure = std::unordered_map<std::string, Product>;

/// A position or an operation, with its last revision that is effective; that is null when none is.
template <typename Revision>
struct Effective {
    int number;
    const Revision* revision;
};

template <typename Revision>
[[nodiscard]] std::vector<Effective<Revision>> effectiveOn(Date day, const std::vector<Revision>& revisions)
{
    std::vector<Effective<Revision>> found;
    for (const Revision& revision : revisions) {
        if (found.empty() || found.back().number != revision.number)
            found.push_back({revision.number, nullptr});
        if (revision.validity.includes(day))
            found.back().revision = &revision;
    }
    return found;
}

/// The one of that id which is meant for the smallest quantities that include this one; null when there is none.
[[nodiscard]] const Routing* routingFor(const Product& product, int id, Decimal quantity);

/// An item at one place of an exploded structure, into which it points.
struct Component {
    std::string_view item;
    const Product* product = nullptr;
    int level = 0;
    std::size_t parent = 0; ///< its place among the components
    int position = 0;
    Decimal scrapPercent;
    Decimal scrapFixed;
    Decimal netQuantity;
    Decimal scrap;

    [[nodiscard]] Decimal quantity() const { return netQuantity + scrap; }
    [[nodiscard]] bool isMade() const { return level == 0 || product->type == ItemType::Manufactured; }
};

/// The item itself at level 0, and then depth first all that goes into it on that day. Throws DatabaseError for an
/// item that contains itself.
[[nodiscard]] std::vector<Component> explode(const Structure& structure, const std::string& item, Decimal quantity,
                                             Date day);

} // namespace korva::costing
