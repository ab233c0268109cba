// The inspection sheets of received goods.
#pragma once

#include "platform/schema/approval.h"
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

} // namespace korva
