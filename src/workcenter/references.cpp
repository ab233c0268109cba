/*
 * Builds the conditions that lookups and form fields share, and gives display-only forms a
 * condition that no row meets.
 */
#include "workcenter/references.h"

#include "platform/schema/inventory.h"
#include "platform/schema/production.h"

namespace korva {

Condition isWipLocationOf(const std::string& site, const std::string& entity)
{
    // Tests the warehouse with `exists` and not a join, so the condition also fits a query over
    // INL alone.
    return INL.LocationType == LocationType::Production
           && exists(from(INW).where(INW.ID == INL.WarehouseID && INW.SiteID == site && INW.EntityID == entity));
}

Condition isOrderTypeOf(const std::string& site, const std::string& entity)
{
    return MFTT.Transcode == Transcode::ProductionOrder && MFTT.SiteID == site && MFTT.EntityID == entity;
}

Condition isToolItem()
{
    return INI26.ItemType == ItemType::Tool && isClear(INI26.Blocked);
}

void leaveUndescribed(std::initializer_list<Reference*> references)
{
    // A reference that can match no row finds no description to show.
    for (Reference* reference : references)
        reference->within(Condition::never);
}

} // namespace korva
