// What was shipped on the sales orders that a production request serves.
#include "certificate/windows.h"
#include "platform/harbu.h"
#include "platform/schema/certificate.h"

namespace korva {

void ListShipment(const std::string& siteID, int sys)
{
    // The request is matched by both parts of its key, as particularsOf() does when it sets
    // hasShipments. INT4 is joined on the shipment number just for the two manual references;
    // date, quantity and unit come from vMFSHP itself.
    runList({
        .title = "Shipment",
        .from = from(vMFSHP).join(INT4, INT4.TrNo == vMFSHP.ShipmentNo),
        .where = vMFSHP.SiteID == siteID && vMFSHP.Sys == sys,
        .columns = {ListColumn("Shipment Date", vMFSHP.ShipmentDate, "@d6").aligned(Alignment::Right),
                    {"Shipment No", vMFSHP.ShipmentNo, "@s15"},
                    {"Manual Ref.", INT4.TrManualRef, "@s25"},
                    {"Manual Ref. 2", INT4.TrManualRef2, "@s25"},
                    {"Quantity", vMFSHP.ShipmentQT, "@n-25.4"},
                    {"UnitID", vMFSHP.ShipmentUnit, "@s5"}},
        .orderBy = &vMFSHP.ShipmentNo,
    });
}

} // namespace korva
