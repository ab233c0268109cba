/*
 * Constructing a ListOrder records its address in one shared list, which lookups filter by table.
 */
#include "platform/database/list_order.h"

namespace korva {

namespace {

std::vector<const ListOrder*>& declared()
{
    // Built on first call, so it is ready even during static initialisation.
    static std::vector<const ListOrder*> all;
    return all;
}

} // namespace

ListOrder::ListOrder(const Column& sorted, Columns pinned) : sorted(sorted), pinned(std::move(pinned))
{
    // No entry is ever removed, so this object must outlive all lookups.
    declared().push_back(this);
}

std::vector<const ListOrder*> listOrdersOf(const Table& table)
{
    std::vector<const ListOrder*> orders = declared();
    std::erase_if(orders, [&](const ListOrder* order) { return &order->sorted.table() != &table; });
    return orders;
}

} // namespace korva
