// Cost pre-calculations with their results, and the scratch tables of their checks.
#pragma once

#include "platform/database/list_order.h"
#include "platform/schema/approval.h"
#include "platform/schema/items.h"
#include "platform/schema/production.h"

namespace korva {

/// The cost pre-calculations. Overhead (OH) is that of machines (OHM), work centers (OHW) and subcontractors (OHS).
struct INCostPreCalc : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    FIELD(EntityID, Text, 10);
    FIELD(TrDate, Date);
    FIELD(TrTime, Time);
    FIELD(PeriodID, Long);
    FIELD(XRPeriod, Long);
    FIELD(TrType, Text, 5);
    FIELD(TrNo, Text, 15); // blank while the document is being entered
    FIELD(ItemID, Text, 30);
    FIELD(Qty, Decimal, 19, 4);  // in the inventory unit
    FIELD(Qty2, Decimal, 19, 4); // in the item's second unit
    FIELD(CustID, Text, 10);
    FIELD(TOPID, Text, 10); // the customer's terms
    FIELD(ManualRef, Text, 50);
    FIELD(SONo, Text, 15);
    FIELD(PriceID, Text, 10);
    FIELD(VersionNo, Long);
    FIELD(TOPID2, Text, 10);        // the price list's terms
    FIELD(UsePriceListView, Short); // 1: the costs at list prices count, 0: those at item costs
    FIELD(Approved, Short);
    FIELD(Printed, Short);
    FIELD(Created_by, Text, 12);
    FIELD(Changed_by, Text, 12);

    // The costs of the whole quantity at list prices, and (2) at item costs.
    FIELD(LabCost, Decimal, 19, 4);
    FIELD(MatCost, Decimal, 19, 4);
    FIELD(OHCost, Decimal, 19, 4);
    FIELD(TotalCost, Decimal, 19, 4);
    FIELD(LabCost2, Decimal, 19, 4);
    FIELD(MatCost2, Decimal, 19, 4);
    FIELD(OHCost2, Decimal, 19, 4);
    FIELD(TotalCost2, Decimal, 19, 4);
    FIELD(OHMCost, Decimal, 19, 4);
    FIELD(OHWCost, Decimal, 19, 4);
    FIELD(OHSCost, Decimal, 19, 4);

    // The discounts, and what they leave.
    FIELD(LabDiscPct, Decimal, 7, 4);
    FIELD(MatDiscPct, Decimal, 7, 4);
    FIELD(OHMDiscPct, Decimal, 7, 4);
    FIELD(OHWDiscPct, Decimal, 7, 4);
    FIELD(OHSDiscPct, Decimal, 7, 4);
    FIELD(LabDiscAmt, Decimal, 19, 4);
    FIELD(MatDiscAmt, Decimal, 19, 4);
    FIELD(OHMDiscAmt, Decimal, 19, 4);
    FIELD(OHWDiscAmt, Decimal, 19, 4);
    FIELD(OHSDiscAmt, Decimal, 19, 4);
    FIELD(LabNetAmt, Decimal, 19, 4);
    FIELD(MatNetAmt, Decimal, 19, 4);
    FIELD(OHNetAmt, Decimal, 19, 4);
    FIELD(OHMNetAmt, Decimal, 19, 4);
    FIELD(OHWNetAmt, Decimal, 19, 4);
    FIELD(OHSNetAmt, Decimal, 19, 4);
    FIELD(NetTotalCost, Decimal, 19, 4);
    FIELD(NetCostPerUnit, Decimal, 19, 4);
    FIELD(EstPctMargin, Decimal, 7, 4); // on top of NetCostPerUnit
    FIELD(EstSPricePerUnit, Decimal, 19, 4);

    PrimaryKey primary{{SiteID, Sys}, AutoNumbered};
    UniqueKey onePerNumber{{SiteID, TrNo}, "TrNo <> ''"};
    Index byNumber{{TrNo}};
    ListOrder listed{TrDate, {PeriodID}};
    ListOrder numbered{TrNo, {PeriodID}};
    Relation type{{TrType}, MFTT, OnDelete::Refuse};
};
RECORD(INCostPreCalc, INPC);

/// The routing that a pre-calculation costs its item by.
struct INCostPreCalcDtl : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    FIELD(LineNo, Long);
    FIELD(RouID, Long);
    FIELD(Desc_, Text, 100);
    FIELD(QtyRou, Decimal, 19, 4);
    FIELD(ItemID, Text, 30);
    FIELD(Changed_by, Text, 12);
    PrimaryKey primary{{SiteID, Sys, LineNo}, AutoNumbered};
    Relation document{{SiteID, Sys}, INPC, OnDelete::Cascade};
};
RECORD(INCostPreCalcDtl, INPCD);

/// The approvers of a pre-calculation.
struct INCostPreCalcApproval : ApprovalTable {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    PrimaryKey primary{{SiteID, Sys, ApproverNo}};
    Relation document{{SiteID, Sys}, INPC, OnDelete::Cascade};
};
RECORD(INCostPreCalcApproval, INCA);

/// Of a row of INI26, in SQL that both engines take: a pre-calculation may be made for it, as it is valued at standard
/// cost, not a service and not blocked.
inline const std::string& itemIsCostable()
{
    static const std::string sql = "INI26.ValueMtd = 'STD' AND coalesce(INI26.ItemType, 0) <> "
                                   + std::to_string(static_cast<int>(ItemType::Service))
                                   + " AND coalesce(INI26.Blocked, 0) = 0";
    return sql;
}

/// The items that a pre-calculation may be made for. Their lookup begins with these keys, as few of a large item
/// master may pass.
struct MF_CostableItem : Table {
    FIELD(ItemID, Text, 30);
    PrimaryKey primary{{ItemID}};
    KeysOf keys{this, INI26, itemIsCostable(), {{INI26, {}, {INI26.ValueMtd, INI26.ItemType, INI26.Blocked}}}};
};
RECORD(MF_CostableItem, MFCI);

/// The costed structure of a pre-calculation's item, a row per component.
struct INCostPreCalcResult : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    FIELD(LineNo, Long);
    FIELD(Parent, Text, 30);
    FIELD(Level_, Long);
    FIELD(Child, Text, 30);
    FIELD(Seq, Long);
    FIELD(ParentSeq, Long);
    FIELD(Type_, Short); // the child's ItemType
    FIELD(QtyReq, Real); // without scrap
    FIELD(ScrapFactor, Real);
    FIELD(ScrapFixed, Real);
    FIELD(ScrapQty, Real);
    FIELD(QTReq, Real); // with scrap
    FIELD(UnitID, Text, 5);
    FIELD(ChildCost, Real);
    FIELD(NoPrice, Short);           // 1: bought, but not on the price list
    FIELD(MatCost, Decimal, 19, 4);  // at list prices
    FIELD(MatCost2, Decimal, 19, 4); // at item costs
    FIELD(LBCost, Real);
    FIELD(OVHCost, Real);
    FIELD(TotalCost, Real);
    FIELD(TotalCost2, Real);
    PrimaryKey primary{{SiteID, Sys, LineNo}, AutoNumbered};
    Relation document{{SiteID, Sys}, INPC, OnDelete::Cascade};
};
RECORD(INCostPreCalcResult, INPCR);

/// The material cost of each result row.
struct vINCostPreCalcResult : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    FIELD(LineNo, Long);
    FIELD(TotalCost, Decimal, 19, 4);  // at list prices
    FIELD(TotalCost2, Decimal, 19, 4); // at item costs
    PrimaryKey primary{{SiteID, Sys, LineNo}};
    ViewOf view{this, R"(
        SELECT SiteID, Sys, LineNo, MatCost AS TotalCost, MatCost2 AS TotalCost2
        FROM INCostPreCalcResult)"};
};
RECORD(vINCostPreCalcResult, vINCP);

/// The result rows whose item has no purchase price.
struct vINCostPreCalcResultNPP : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    FIELD(LineNo, Long);
    FIELD(Child, Text, 30);
    FIELD(Purchase_Unit, Text, 10);
    FIELD(Purchase_Ccy, Text, 3);
    PrimaryKey primary{{SiteID, Sys, LineNo}};
    ViewOf view{this, R"(
        SELECT r.SiteID, r.Sys, r.LineNo, r.Child, i.Purchase_Unit, i.Purchase_Ccy
        FROM INCostPreCalcResult r
        LEFT JOIN INItem i ON i.ItemID = r.Child
        WHERE r.NoPrice = 1)"};
};
RECORD(vINCostPreCalcResultNPP, vINCNPP);

/// One row per open pre-calculation form.
struct IN_TempSessionCostPreCalc : Table {
    FIELD(SessionID, Long);
    PrimaryKey primary{{SessionID}, AutoNumbered};
};
RECORD(IN_TempSessionCostPreCalc, INTS);

/// What one routing check found, a row per operation number of each made item.
struct MF_TempRoutingExpired : Table {
    FIELD(SessionID, Long);
    FIELD(LineNo, Long);
    FIELD(ItemBOM, Text, 30);
    FIELD(Level_, Long);
    FIELD(SeqNo, Long);
    FIELD(OperNo, Long);
    FIELD(Status_, Short);       // 3: the item has no suitable routing
    FIELD(OperationEff_, Short); // 1: a revision is effective
    PrimaryKey primary{{SessionID, LineNo}, AutoNumbered};
};
RECORD(MF_TempRoutingExpired, MFTRE);

/// What one bill-of-material check found: the positions that have no effective row.
struct MF_TempBOMExpired : Table {
    FIELD(SessionID, Long);
    FIELD(Parent, Text, 30);
    FIELD(Seq, Long);
    PrimaryKey primary{{SessionID, Parent, Seq}};
};
RECORD(MF_TempBOMExpired, MFTBE);

} // namespace korva
