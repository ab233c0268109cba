// The lookups of warehouses and stock locations.
#include "platform/harbu.h"
#include "platform/schema/inventory.h"
#include "workcenter/references.h"
#include "workcenter/windows.h"

namespace korva {

namespace {

// Site and entity are columns of the warehouse, not of the location, so INL is joined to INW. The
// warehouse's id, site and entity travel in `carried` instead of being shown as columns.
Browse locations(const Condition& offered)
{
    return {
        .title = "Select Location",
        .from = from(INL).join(INW, INL.WarehouseID == INW.ID),
        .where = offered,
        .columns = {{"Location ID", INL.LocationID, "@s10", Sortable},
                    {"Description", INL.Description, "@s50", Sortable}},
        .carried = {INW.ID, INW.SiteID, INW.EntityID},
    };
}

} // namespace

void SelectMFLocation()
{
    // Production locations of every site and entity, where SelectLocationWIP narrows them to one
    // of each.
    runLookup({"TCABanks"}, locations(INL.LocationType == LocationType::Production));
}

void SelectMFLocation1()
{
    // The empty condition sets no limit, so locations of every LocationType are listed. The tool
    // form uses this lookup for a tool that is not kept in a warehouse.
    runLookup({"TCABanks"}, locations({}));
}

void SelectLocationWIP(const std::string& site, const std::string& entity)
{
    runLookup(locations(isWipLocationOf(site, entity)));
}

void SelectINWarehouse()
{
    // A warehouse must fall in both ranges held in GLO. With SITEID1 "A" and SITEID2 "C", a
    // warehouse of site "B" is listed if its entity fits too, and one of site "D" is not.
    runLookup({"TINWarehouse"}, {.title = "Warehouse",
                                 .from = from(INW),
                                 .where = between(INW.SiteID, GLO.SITEID1, GLO.SITEID2)
                                          && between(INW.EntityID, GLO.ENTITY1, GLO.ENTITY2),
                                 .columns = {{"ID", INW.ID, "@s10", Sortable},
                                             {"Description", INW.Description, "@s25", Sortable},
                                             {"Site ID", INW.SiteID, "@s10", Sortable},
                                             {"Entity ID", INW.EntityID, "@s10", Sortable},
                                             {"Address", INW.Address, "@s100", Sortable},
                                             {"City", INW.City, "@s25", Sortable},
                                             {"Country ID", INW.CountryID, "@s2", Sortable}},
                                 .restoresFormat = true});
}

} // namespace korva
