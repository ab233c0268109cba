/*
 * Unfolds an item's bill of material into a flat list of components and chooses routings by
 * quantity. The list is built with a stack instead of recursion; each component is followed
 * directly by everything below it and refers to its parent by place. An item that occurs among its
 * own ancestors ends the work with an error.
 */
#include "platform/routines/product_structure.h"

#include "platform/database/connection.h"

#include <ranges>

namespace korva::costing {

namespace {

Component childOf(const Component& parent, std::size_t place, const BillRow& row, const Structure& structure)
{
    // With a parent quantity of 10, 2 per piece, 5 percent scrap and 1 fixed, the net need is 20
    // and the scrap 20 * 5 / 100 + 1 = 2.
    const Decimal net = parent.quantity() * row.quantityPer;
    return {.item = row.child,
            .product = &structure.at(row.child),
            .level = parent.level + 1,
            .parent = place,
            .position = row.number,
            .scrapPercent = row.scrapPercent,
            .scrapFixed = row.scrapFixed,
            .netQuantity = net,
            .scrap = net * row.scrapPercent / 100 + row.scrapFixed};
}

bool containsItself(const Component& component, const std::vector<Component>& components)
{
    // Only the chain of parents is searched, so an item may occur in several branches. Comparing
    // addresses is enough, as the structure holds one product for each item.
    for (const Component* above = &component; above->level > 0;) {
        above = &components[above->parent];
        if (above->product == component.product)
            return true;
    }
    return false;
}

} // namespace

const Routing* routingFor(const Product& product, int id, Decimal quantity)
{
    const Routing* best = nullptr;
    for (const Routing& routing : product.routings) {
        if (routing.id == id && routing.upToQuantity >= quantity
            && (!best || routing.upToQuantity < best->upToQuantity))
            best = &routing;
    }
    return best;
}

std::vector<Component> explode(const Structure& structure, const std::string& item, Decimal quantity, Date day)
{
    // The item must be in the structure.
    const auto& [id, product] = *structure.find(item);
    std::vector<Component> components;
    std::vector<Component> waiting{{.item = id, .product = &product, .netQuantity = quantity}};
    while (!waiting.empty()) {
        // The reference stays valid through this round, because components grows only at the start
        // of the next one.
        const Component& next = components.emplace_back(waiting.back());
        waiting.pop_back();
        if (containsItself(next, components))
            throw DatabaseError("Item " + std::string(next.item) + " contains itself in its bill of material.");
        if (!next.isMade())
            continue;
        const auto positions = effectiveOn(day, next.product->bill);
        // The stack gives back last what was pushed first, so pushing in reverse yields the
        // positions in their own order.
        for (const auto& [number, row] : positions | std::views::reverse) {
            // A position without an effective row on that day adds nothing.
            if (row)
                waiting.push_back(childOf(next, components.size() - 1, *row, structure));
        }
    }
    return components;
}

} // namespace korva::costing
