// The lookups of transaction types, of what an inspection type names, of projects, and of the calendars and work
// centers that windows of several folders name.
#include "frame/windows.h"
#include "platform/harbu.h"
#include "platform/schema/calendar.h"
#include "platform/schema/inventory.h"
#include "platform/schema/production.h"
#include "platform/schema/system.h"
#include "platform/schema/workcenter.h"

namespace korva {

void SelectMFTRType()
{
    runLookup({
        .title = "Select MF TrType",
        .from = from(MFTT),
        .columns = {{"TrType", MFTT.TrType, "@s5"},
                    {"Description", MFTT.TrName, "@s25"},
                    {"Transcode", MFTT.Transcode, "@n3"}},
    });
}

// Stock locations of the signed-in site that may receive goods which passed inspection.
void SelectLocationNonQA()
{
    runLookup({
        .title = "Select Non QA Location",
        .from = from(INL).join(INW, INL.WarehouseID == INW.ID),
        .where = isClear(INL.QA_) && isClear(INL.Blocked) && INW.SiteID == GLO.CURRENTSITEID
                 && INW.EntityID == GLO.CURRENTENTITYID,
        .columns = {{"Location ID", INL.LocationID, "@s10", Sortable},
                    {"Description", INL.Description, "@s50", Sortable},
                    {"Warehouse Description", INW.Description, "@s25", Sortable}},
        .carried = {INW.ID},
    });
}

void SelectLocationTransferType()
{
    runLookup({
        .title = "Select Location Transfer Type",
        .from = from(VQT),
        .where = VQT.TransCode == InventoryTranscode::LocationTransfer && isClear(VQT.RO_)
                 && VQT.SiteID == GLO.CURRENTSITEID && VQT.EntityID == GLO.CURRENTENTITYID,
        .columns = {{"Type", VQT.TrType, "@s5", Sortable}, {"Description", VQT.Description, "@s40", Sortable}},
    });
}

void SelectMFProject()
{
    runLookup({
        .title = "Select Project",
        .from = from(VQP2),
        .where = isClear(VQP2.Closed),
        .columns = {{"Project ID", VQP2.ProjectID, "@s10"},
                    {"Description", VQP2.Description, "@s25"},
                    {"Group ID", VQP2.GroupID, "@s10"}},
    });
}

void Select_CalendarID()
{
    runLookup({"TCABanks"}, {.title = "Select Calendar",
                             .from = from(MFC1),
                             .columns = {{"Calendar ID", MFC1.CalID, "@s10", Sortable},
                                         {"Description", MFC1.Description, "@s40", Sortable}}});
}

void SelectMFWorkCenter()
{
    runLookup({
        .title = "Select Work Center",
        .from = from(MFW),
        .columns = {{"Work Center ID", MFW.WCID, "@s10", Sortable}, {"Description", MFW.Description, "@s50", Sortable}},
    });
}

} // namespace korva
