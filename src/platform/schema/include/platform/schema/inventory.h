// Where stock is kept and how it moves. The items themselves come with this header.
#pragma once

#include "platform/schema/items.h"

namespace korva {

/// The groups of warehouses.
struct INWarehouseGroup : Table {
    FIELD(WhsGroupID, Text, 10);
    PrimaryKey primary{{WhsGroupID}};
};
RECORD(INWarehouseGroup, INW2);

/// The warehouses.
struct INWarehouse : Table {
    FIELD(ID, Text, 10);
    FIELD(Description, Text, 25);
    FIELD(Address, Text, 100);
    FIELD(City, Text, 25);
    FIELD(CountryID, Text, 2);
    FIELD(WhsGroupID, Text, 10);
    FIELD(SiteID, Text, 10);
    FIELD(EntityID, Text, 10);
    PrimaryKey primary{{ID}};
};
RECORD(INWarehouse, INW);

enum class LocationType { Production = 3 };

/// The stock locations of the warehouses.
struct INLocation : Table {
    FIELD(LocationID, Text, 10);
    FIELD(WarehouseID, Text, 10);
    FIELD(Description, Text, 50);
    FIELD(LocationType, Short); // LocationType
    FIELD(QA_, Short);          // 1: goods wait here for inspection
    FIELD(Blocked, Short);
    FIELD(LotRequired, Short);
    PrimaryKey primary{{LocationID}};
    Remark locationType{LocationType, "3 a production location; any other number, such as 0, a stock location"};
    Remark qa{QA_, "1: goods wait here for inspection"};
};
RECORD(INLocation, INL);

/// The lots of an item, once for each location that has some.
struct INLot : Table {
    FIELD(ItemID, Text, 30);
    FIELD(LotID, Text, 30);
    FIELD(LocationID, Text, 10);
    PrimaryKey primary{{ItemID, LotID, LocationID}};
};
RECORD(INLot, INLT);

/// The lots of an item, each once.
struct VMF_LOTID : Table {
    FIELD(ItemID, Text, 30);
    FIELD(LotID, Text, 30);
    PrimaryKey primary{{ItemID, LotID}};
    ViewOf view{this, "SELECT DISTINCT ItemID, LotID FROM INLot"};
};
RECORD(VMF_LOTID, vMFL);

enum class InventoryTranscode {
    GoodsReceipt = 1,
    FinishedGoodsReceipt = 5,
    Issue = 6,
    ItemConversion = 7,
    LocationTransfer = 20,
};

/// As a literal in the SQL of a condition that the schema declares.
inline std::string sqlNumber(InventoryTranscode code)
{
    return std::to_string(static_cast<int>(code));
}

/// The types of inventory transaction.
struct VQTrType : Table {
    FIELD(TrType, Text, 5);
    FIELD(Description, Text, 40);
    FIELD(TransCode, Short); // InventoryTranscode
    FIELD(RO_, Short);       // not 0: read-only
    FIELD(Budget_, Short);
    FIELD(Numbering, Text, 1); // "1": by hand
    FIELD(XRType1, Text, 5);   // a transaction needs rates of both kinds
    FIELD(XRType2, Text, 5);
    FIELD(SiteID, Text, 10);
    FIELD(EntityID, Text, 10);
    PrimaryKey primary{{TrType}};
    Remark transCode{TransCode,
                     "1 goods receipt, 5 finished-goods receipt, 6 issue, 7 item conversion, 20 location transfer"};
};
RECORD(VQTrType, VQT);

/// The inventory transactions.
struct INTransHdr : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    FIELD(EntityID, Text, 10);
    FIELD(PeriodID, Long);
    FIELD(TrType, Text, 5);
    FIELD(TransCode, Short); // InventoryTranscode
    FIELD(TrNo, Text, 15);
    FIELD(TrManualRef, Text, 50); // on the transfer of an inspection sheet, the sheet's number
    FIELD(TrManualRef2, Text, 25);
    FIELD(TrDate, Date);
    FIELD(ArrivalDate, Date);       // of a goods receipt
    FIELD(SuppID, Text, 10);        // of a goods receipt
    FIELD(OrderNo, Text, 15);       // the production order of a finished-goods receipt
    FIELD(POS_StationID, Text, 10); // "9" on the transfer of an inspection sheet
    FIELD(Mf, Short);               // 1: made by production
    FIELD(Pos_, Short);             // 1: made at a point of sale
    FIELD(Approved, Short);
    FIELD(Void_, Short);
    FIELD(Posted, Short);
    PrimaryKey primary{{SiteID, Sys}, AutoNumbered};
    UniqueKey byNumber{{TrNo}};
    Index byKind{{SiteID, TransCode, Sys}};
    Index byPeriod{{SiteID, TransCode, PeriodID}};
    Index byManualRef{{TrManualRef}};
    Index byOrder{{OrderNo}};
    Remark transCode{TransCode, "as VQTrType.TransCode: 1 goods receipt, 5 finished-goods receipt, 6 issue, 7 item "
                                "conversion, 20 location transfer"};
    Remark sys{Sys, "numbered within the site: the program takes the site's highest plus one"};
};
RECORD(INTransHdr, INT4);

/// The lines of the inventory transactions.
struct INTransDtl : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    FIELD(LineNo, Long);
    FIELD(Transcode, Short); // InventoryTranscode
    FIELD(ItemID, Text, 30);
    FIELD(LocationID, Text, 10);
    FIELD(QT, Decimal, 19, 4); // negative for what leaves the location
    FIELD(UnitID, Text, 5);
    FIELD(Description, Text, 1000);
    FIELD(Remarks, Text, 100);
    PrimaryKey primary{{SiteID, Sys, LineNo}, AutoNumbered};
    Index byItem{{ItemID, LocationID}};
    Relation header{{SiteID, Sys}, INT4, OnDelete::Cascade};
    Remark transcode{Transcode, "that of the header"};
};
RECORD(INTransDtl, INT2);

/// The lots of an inventory line.
struct INTransLot : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    FIELD(LineNo, Long);
    FIELD(LotID, Text, 30);
    FIELD(QT, Decimal, 19, 4);
    FIELD(UnitID, Text, 5);
    FIELD(ManualRef, Text, 25);
    FIELD(Remarks, Text, 80);
    PrimaryKey primary{{SiteID, Sys, LineNo, LotID}};
    Relation line{{SiteID, Sys, LineNo}, INT2, OnDelete::Cascade};
};
RECORD(INTransLot, INTL);

} // namespace korva
