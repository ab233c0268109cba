// The item master with its groups, units and purchase prices.
#pragma once

#include "platform/database/table.h"

namespace korva {

/// The units of measure.
struct INUnit : Table {
    FIELD(UnitID, Text, 5);
    PrimaryKey primary{{UnitID}};
};
RECORD(INUnit, INU);

/// The sets of units that convert into each other.
struct INUnitSet : Table {
    FIELD(UnitSetID, Text, 5);
    FIELD(Description, Text, 25);
    PrimaryKey primary{{UnitSetID}};
};
RECORD(INUnitSet, INU2);

/// The units of a unit set.
struct INUnitSetDtl : Table {
    FIELD(UnitSetID, Text, 5);
    FIELD(No_, Short);
    FIELD(UnitID, Text, 5);
    FIELD(Factor, Decimal, 19, 8); // base units in one such unit
    PrimaryKey primary{{UnitSetID, No_}};
    UniqueKey byUnit{{UnitSetID, UnitID}};
};
RECORD(INUnitSetDtl, INU3);

/// The item groups, of which each user may work with a range.
struct INItemGroup : Table {
    FIELD(ItemGroupID, Long);
    FIELD(Description, Text, 100);
    PrimaryKey primary{{ItemGroupID}};
};
RECORD(INItemGroup, INI24);

/// The item categories, which a certificate shows as its product type.
struct INItemCategory : Table {
    FIELD(CategoryID, Long);
    FIELD(Description, Text, 50);
    PrimaryKey primary{{CategoryID}};
};
RECORD(INItemCategory, INI25);

/// The ledger groups of items.
struct INGLGroup : Table {
    FIELD(ID, Text, 10);
    PrimaryKey primary{{ID}};
};
RECORD(INGLGroup, ING);

/// The entities in which a ledger group of items is valid.
struct INGLGroupDtl : Table {
    FIELD(ID, Text, 10);
    FIELD(EntityID, Text, 10);
    PrimaryKey primary{{ID, EntityID}};
};
RECORD(INGLGroupDtl, INGD);

enum class ItemType { Material = 1, Manufactured = 2, Service = 3, Tool = 4 };

/// The item master.
struct INItem : Table {
    FIELD(ItemID, Text, 30);
    FIELD(Old_ID, Text, 30);
    FIELD(Description, Text, 250);
    FIELD(Cust_ItemID, Text, 30);
    FIELD(Cust_Desc, Text, 50);
    FIELD(Supp_ItemID, Text, 30);
    FIELD(Supp_Desc, Text, 50);
    FIELD(UnitSetID, Text, 5);
    FIELD(Inventory_Unit, Text, 10);
    FIELD(Unit2, Text, 5);
    FIELD(UseUnit2, Short);
    FIELD(Production_unit, Text, 5);
    FIELD(Purchase_Unit, Text, 10);
    FIELD(Purchase_Ccy, Text, 3);
    FIELD(ItemType, Short); // ItemType
    FIELD(ItemGroupID, Long);
    FIELD(CategoryID, Long);
    FIELD(GL_GroupID, Text, 10);
    FIELD(Size_, Text, 25);
    FIELD(ValueMtd, Text, 5);       // "STD": valued at standard cost
    FIELD(StdCost, Decimal, 19, 4); // per inventory unit, in the home currency
    FIELD(Supply_, Short);          // 1: may have a routing
    FIELD(LotControl, Short);       // 1 or 2: kept in lots
    FIELD(Blocked, Byte);
    FIELD(ItemIDFG, Text, 30); // the finished product that this item becomes
    PrimaryKey primary{{ItemID}};
    Index byDescription{{Description, ItemID}};
    Index byType{{ItemType, ItemID}};
    Remark itemType{ItemType, "1 bought material, 2 made, 3 a service, 4 a tool; 0 or null is costed as bought"};
    Remark valueMethod{ValueMtd, "\"STD\" for every item that is pre-calculated or routed"};
};
RECORD(INItem, INI26);

// One more record for each base component of an order or request.
RECORD(INItem, INB);
RECORD(INItem, INB2);
RECORD(INItem, INB3);
RECORD(INItem, INB4);
inline constexpr const INItem& INBaseComp1 = INB;
inline constexpr const INItem& INBaseComp2 = INB2;
inline constexpr const INItem& INBaseComp3 = INB3;
inline constexpr const INItem& INBaseComp4 = INB4;

/// The finished product of each item.
struct vMF_INItem : Table {
    FIELD(ItemID, Text, 30);
    FIELD(ItemIDFG, Text, 30);
    PrimaryKey primary{{ItemID}};
    ViewOf view{this, "SELECT ItemID, ItemIDFG FROM INItem"};
};
RECORD(vMF_INItem, vMFI);

/// The versions of the price lists, each valid from one day to another, both included.
struct INPriceMaster : Table {
    FIELD(PriceID, Text, 10);
    FIELD(VersionNo, Long);
    FIELD(Description, Text, 25);
    FIELD(FromDate, Date);
    FIELD(ToDate, Date);
    FIELD(SP, Text, 1); // "P": a purchase price list
    PrimaryKey primary{{PriceID, VersionNo}};
    Remark salesOrPurchase{SP, "\"P\": a purchase price list"};
    Remark version{VersionNo, "a new pre-calculation takes the highest version whose FromDate and ToDate hold its "
                              "date, either null for no limit"};
};
RECORD(INPriceMaster, INP3);

/// The prices of a price-list version.
struct INPriceList : Table {
    FIELD(PriceID, Text, 10);
    FIELD(VersionNo, Long);
    FIELD(ItemID, Text, 30);
    FIELD(TOP_ID, Text, 10); // blank: for any terms that have no price of their own
    FIELD(UnitID, Text, 5);
    FIELD(CurrencyID, Text, 3);
    FIELD(Price, Decimal, 19, 4);
    PrimaryKey primary{{PriceID, VersionNo, ItemID, TOP_ID}};
    Remark terms{TOP_ID, "the terms of payment of this price; blank for any terms that have no price of their own"};
};
RECORD(INPriceList, INP);

} // namespace korva
