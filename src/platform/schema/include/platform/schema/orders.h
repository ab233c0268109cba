// What the suite's production programs write: requests, orders, machine usage and planning.
#pragma once

#include "platform/schema/workcenter.h"

namespace korva {

/// The production requests.
struct MF_PRTransHdr : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    FIELD(PeriodID, Long);    // 0: none
    FIELD(TrNoSeq, Text, 26); // the request's number
    FIELD(TrManualRef, Text, 25);
    FIELD(TrManualRef2, Text, 25);
    FIELD(TrDate, Date);
    FIELD(ItemID, Text, 30);
    FIELD(QT, Decimal, 19, 4);
    FIELD(UnitID, Text, 5);
    FIELD(BaseComp1, Text, 30);
    FIELD(BaseComp2, Text, 30);
    FIELD(BaseComp3, Text, 30);
    FIELD(BaseComp4, Text, 30);
    FIELD(Approved, Short);
    PrimaryKey primary{{SiteID, Sys}, AutoNumbered};
    UniqueKey byNumber{{TrNoSeq}};
};
RECORD(MF_PRTransHdr, PRH);

/// The sales orders that a production request serves.
struct MF_PRTransDtl : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    FIELD(LineNo, Long);
    FIELD(OrderNo, Text, 15);
    PrimaryKey primary{{SiteID, Sys, LineNo}, AutoNumbered};
    Relation request{{SiteID, Sys}, PRH, OnDelete::Cascade};
};
RECORD(MF_PRTransDtl, PRD);

/// The production requests as their lookups show them.
struct vMF_PRTransHdr : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    FIELD(TrNoSeq, Text, 26);
    FIELD(TrManualRef, Text, 25);
    FIELD(TrManualRef2, Text, 25);
    FIELD(TrDate, Date);
    FIELD(ItemID, Text, 30);
    FIELD(UnitID, Text, 5);
    FIELD(Approved, Short);
    FIELD(PeriodID, Long);
    PrimaryKey primary{{SiteID, Sys}};
    ViewOf view{this, R"(
        SELECT SiteID, Sys, TrNoSeq, TrManualRef, TrManualRef2, TrDate, ItemID, UnitID, Approved, PeriodID
        FROM MF_PRTransHdr)"};
};
RECORD(vMF_PRTransHdr, vMFPR);

enum class OrderStatus { Released = 3, Started = 4, Closed = 5 };

/// The production and service orders.
struct MF_OrderHdr : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    FIELD(PeriodID, Long);
    FIELD(EntityID, Text, 10);
    FIELD(TrType, Text, 5);
    FIELD(TrNo, Text, 15);
    FIELD(TrManualRef, Text, 25);
    FIELD(TrManualRef2, Text, 25); // the number of the request that the order was made from
    FIELD(TrDate, Date);
    FIELD(ItemID, Text, 30);
    FIELD(UnitID, Text, 10);
    FIELD(Qty_ordered, Decimal, 19, 4);
    FIELD(BaseComp1, Text, 30);
    FIELD(BaseComp2, Text, 30);
    FIELD(BaseComp3, Text, 30);
    FIELD(BaseComp4, Text, 30);
    FIELD(Approved, Short);
    FIELD(Void_, Short);
    FIELD(Status, Short); // OrderStatus
    PrimaryKey primary{{SiteID, Sys}, AutoNumbered};
    UniqueKey byNumber{{TrNo}};
    Index byRequest{{TrManualRef2}};
    Index byPeriod{{PeriodID, Status}};
    Relation type{{TrType}, MFTT, OnDelete::Refuse};
    Remark status{Status, "3 released, 4 started, 5 closed"};
};
RECORD(MF_OrderHdr, MFOH2);

/// The operations of an order.
struct MF_OrderDtl : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    FIELD(LineNo, Long);
    FIELD(WCID, Text, 10);
    PrimaryKey primary{{SiteID, Sys, LineNo}, AutoNumbered};
    Relation order{{SiteID, Sys}, MFOH2, OnDelete::Cascade};
    Relation workCenter{{WCID}, MFW, OnDelete::Refuse};
};
RECORD(MF_OrderDtl, MFOD);

/// The machine-usage documents, each of which refers to an entry of the shift log.
struct MF_MCHTransHdr : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    FIELD(TrDate, Date);
    FIELD(McID, Text, 15);
    FIELD(Shift, Text, 10); // a TimeID of MF_Time
    FIELD(Labor, Text, 10); // a CostID of MF_CostCode
    PrimaryKey primary{{SiteID, Sys}, AutoNumbered};
    Index byShift{{TrDate, McID, Shift, Labor}};
};
RECORD(MF_MCHTransHdr, MCH);

/// The finished-goods receipts that a machine usage produced.
struct MF_MCHTransDtl : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    FIELD(LineNo, Long);
    FIELD(TrNoRcp, Text, 15);
    PrimaryKey primary{{SiteID, Sys, LineNo}, AutoNumbered};
    Index byReceipt{{TrNoRcp}};
    Relation usage{{SiteID, Sys}, MCH, OnDelete::Cascade};
};
RECORD(MF_MCHTransDtl, MCD);

/// The work centers that a step of production planning has in use: a table for each of four steps.
struct WorkCenterUseTable : Table {
    FIELD(WCID, Text, 10);
    PrimaryKey primary{{WCID}};
    Relation workCenter{{WCID}, MFW, OnDelete::Refuse};
};
using MF_PTOToProcess = WorkCenterUseTable;
using MF_RPSOrderDtl = WorkCenterUseTable;
using MF_RPSPrTranshdrDtl = WorkCenterUseTable;
using MF_RPSPrTranshdrDtlMch = WorkCenterUseTable;
RECORD(MF_PTOToProcess, MFPTO);
RECORD(MF_RPSOrderDtl, MFRPO);
RECORD(MF_RPSPrTranshdrDtl, MFRPD);
RECORD(MF_RPSPrTranshdrDtlMch, MFRPM);

} // namespace korva
