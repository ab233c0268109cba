/*
 * Works out an item's stock at a location by adding up its movements, converted to the item's
 * inventory unit. A caller that changes stock on the strength of the result takes holdStock first,
 * then writes and counts within the same transaction.
 */
#include "platform/routines/stock.h"

#include "platform/database/query.h"
#include "platform/routines/units.h"
#include "platform/schema/inventory.h"

#include <map>

namespace korva {

namespace {

Decimal inInventoryUnit(const Record& item, const std::string& unit, Decimal quantity)
{
    // A line without a unit counts as already being in the inventory unit.
    if (unit.empty())
        return quantity;
    const std::optional<Decimal> converted =
        DBA::Unit_Conv(item[INI26.UnitSetID], unit, item[INI26.Inventory_Unit], quantity);
    if (!converted)
        throw DatabaseError("Unit " + unit + " cannot be converted to the inventory unit of item " + item[INI26.ItemID]
                            + '.');
    return *converted;
}

} // namespace

Decimal stockOnHand(std::string_view itemID, std::string_view locationID)
{
    const std::optional<Record> item = findRow(INI26, {itemID});
    if (!item)
        throw DatabaseError("There is no item \"" + std::string(itemID) + "\".");

    const Query movements =
        from(INT2)
            .innerJoin(INT4, INT4.SiteID == INT2.SiteID && INT4.Sys == INT2.Sys)
            .where(INT2.ItemID == itemID && INT2.LocationID == locationID && INT4.Approved == 1 && isClear(INT4.Void_));
    std::map<std::string, Decimal> byUnit;
    // Added up per unit first, so each unit is converted and rounded once: 5 boxes in and 2 out
    // convert as 3 boxes.
    for (const Record& line : movements.select({INT2.UnitID, INT2.QT}).rows())
        byUnit[line[INT2.UnitID]] += line[INT2.QT];

    // Rounded as a stored quantity is, so that what came in one unit can leave entirely in another.
    Decimal onHand;
    for (const auto& [unit, quantity] : byUnit)
        onHand += inInventoryUnit(*item, unit, quantity).rounded(INT2.QT.type().places);
    return onHand;
}

void holdStock(std::string_view itemID)
{
    // The lock covers the item at all its locations.
    lockUntilCommit("Stock " + std::string(itemID));
}

} // namespace korva
