// The inspection sheets of received goods.
#pragma once

#include "platform/database/list_order.h"
#include "platform/schema/approval.h"
#include "platform/schema/inventory.h"
#include "platform/schema/itemspec.h"
#include "platform/schema/production.h"

namespace korva {

/// The inspection sheets, each of one line of a goods receipt.
struct INItemInspectSheet : Table {
    FIELD(LaNo, Text, 50); // the sheet's number; temporary while it starts with ":"
    FIELD(Date_, Date);
    FIELD(PeriodID, Long);
    FIELD(Type_, Long);
    FIELD(TplID, Long);
    FIELD(OrderNo, Text, 15); // the TrNo of the goods receipt
    FIELD(OrderLineNo, Long);
    FIELD(SuppID, Text, 10);
    FIELD(ItemID, Text, 30);
    FIELD(Size_, Text, 50);
    FIELD(ReceiptDate, Date);
    FIELD(ArrivalDate, Date);
    FIELD(InspectionDate, Date);
    FIELD(Qty, Decimal, 19, 4);
    FIELD(QtySmpl, Decimal, 19, 4);
    FIELD(UnitID, Text, 5);
    FIELD(QtyAccepted, Decimal, 19, 4);
    FIELD(QtyRejected, Decimal, 19, 4);
    FIELD(Remark1, Text, 100); // on what is accepted
    FIELD(Remark2, Text, 100); // on what is rejected
    FIELD(Remark3, Text, 100);
    FIELD(Printed, Short);
    FIELD(TrType, Text, 5);
    FIELD(Approved, Short);
    FIELD(Void_, Short);
    FIELD(Created_by, Text, 12);
    FIELD(Changed_by, Text, 12);
    PrimaryKey primary{{LaNo}};
    UniqueKey onePerReceiptLine{{OrderNo, OrderLineNo}, "coalesce(Void_, 0) = 0 AND OrderNo <> ''"};
    Index byReceiptLine{{OrderNo, OrderLineNo, Void_}};
    Index byPeriod{{PeriodID, LaNo}};
    ListOrder listed{ItemID}; // the list opens in the order of the items
    Relation type{{TrType}, MFTT, OnDelete::Refuse};
    Relation specType{{Type_}, MFINST, OnDelete::Refuse};
    Relation specTemplate{{TplID}, INIST, OnDelete::Refuse};
};
RECORD(INItemInspectSheet, INIIS);

/// The tests of a sheet, with what was found in each sample.
struct INItemInspectSheetDtl : Table {
    FIELD(LaNo, Text, 50);
    FIELD(Seq, Long);
    FIELD(No_, Text, 10);
    FIELD(Label1, Text, 100);
    FIELD(Label2, Text, 100);
    FIELD(InspectionStd, Text, 100);
    FIELD(Sample1, Text, 100);
    FIELD(Sample2, Text, 100);
    FIELD(Sample3, Text, 100);
    FIELD(Sample4, Text, 100);
    FIELD(Sample5, Text, 100);
    FIELD(Sample6, Text, 100);
    FIELD(Sample7, Text, 100);
    FIELD(Sample8, Text, 100);
    FIELD(Sample9, Text, 100);
    FIELD(Sample10, Text, 100);
    FIELD(Sample11, Text, 100);
    FIELD(Sample12, Text, 100);
    FIELD(Sample13, Text, 100);
    FIELD(Sample14, Text, 100);
    FIELD(Sample15, Text, 100);
    FIELD(Changed_by, Text, 12);
    PrimaryKey primary{{LaNo, Seq}};
    Relation sheet{{LaNo}, INIIS, OnDelete::Cascade};
};
RECORD(INItemInspectSheetDtl, INIISD);

/// The approvers of a sheet.
struct INItemInspectSheetApproval : ApprovalTable {
    FIELD(LaNo, Text, 50);
    PrimaryKey primary{{LaNo, ApproverNo}};
    Relation sheet{{LaNo}, INIIS, OnDelete::Cascade};
};
RECORD(INItemInspectSheetApproval, INIISAP);

/// Of a row of INT4, in SQL that both engines take: its lines, as d, that lie in a quality-assurance location and that
/// no sheet, but a void one, names.
inline const std::string& linesWaitingForInspection()
{
    static const std::string sql = R"(SELECT 1 FROM INTransDtl AS d JOIN INLocation AS l ON l.LocationID = d.LocationID
                       WHERE d.SiteID = INT4.SiteID AND d.Sys = INT4.Sys AND l.QA_ = 1 AND NOT EXISTS (
                           SELECT 1 FROM INItemInspectSheet AS s
                           WHERE s.OrderNo = INT4.TrNo AND s.OrderLineNo = d.LineNo AND coalesce(s.Void_, 0) = 0))";
    return sql;
}

/// Of a row of INT4, in SQL: it is an approved goods receipt with such a line.
inline const std::string& receiptWaitingForInspection()
{
    static const std::string sql = "INT4.TransCode = " + sqlNumber(InventoryTranscode::GoodsReceipt)
                                   + " AND INT4.Approved = 1 AND EXISTS (\n                       "
                                   + linesWaitingForInspection() + ')';
    return sql;
}

/// The approved goods receipts with a line in a quality-assurance location that no sheet, but a void one, names.
struct MF_WaitingReceipt : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    PrimaryKey primary{{SiteID, Sys}};
    KeysOf keys{this,
                INT4,
                receiptWaitingForInspection(),
                {{INT4, {}, {INT4.TransCode, INT4.Approved, INT4.TrNo}},
                 {INT2,
                  "INT4.SiteID = NEW.SiteID AND INT4.Sys = NEW.Sys",
                  {INT2.SiteID, INT2.Sys, INT2.LineNo, INT2.LocationID}},
                 {INL,
                  "(INT4.SiteID, INT4.Sys) IN (SELECT SiteID, Sys FROM INTransDtl WHERE LocationID = NEW.LocationID)",
                  {INL.LocationID, INL.QA_}},
                 {INIIS, "INT4.TrNo = NEW.OrderNo", {INIIS.OrderNo, INIIS.OrderLineNo, INIIS.Void_}}}};
};
RECORD(MF_WaitingReceipt, MFWR);

} // namespace korva
