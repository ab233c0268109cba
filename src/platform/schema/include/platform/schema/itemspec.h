// What is tested on an item: templates, item specifications with their history, and sample sizes.
#pragma once

#include "platform/database/table.h"

namespace korva {

enum class LineKind { FillableHeader = 1, UnfillableHeader = 2, FillableDetail = 3 };

/// One test. The lines of templates, of item specifications and of their history add their keys to these fields.
struct TestLineTable : Table {
    using Table::Table;

    FIELD(Seq, Long); // stays the same from the template down to sheets and certificates
    FIELD(No_, Text, 10);
    FIELD(Label1, Text, 100);
    FIELD(Label2, Text, 100);
    FIELD(Unit, Text, 30);
    FIELD(InspectionMtd, Text, 100);
    FIELD(InspectionTool, Text, 100);
    FIELD(InspectionStd, Text, 100);
    FIELD(UseHD, Short);       // LineKind
    FIELD(UseAnalyzed, Short); // 1: goes onto certificates of analysis
    FIELD(UseIS, Short);       // 1: goes onto inspection sheets
};

/// The templates from which item specifications are built.
struct INItemSpecTpl : Table {
    FIELD(TplID, Long);
    FIELD(Desc_, Text, 50);
    PrimaryKey primary{{TplID}};
};
RECORD(INItemSpecTpl, INIST);

/// The tests of a template.
struct INItemSpecTplDtl : TestLineTable {
    FIELD(TplID, Long);
    PrimaryKey primary{{TplID, Seq}, AutoNumbered};
    Relation header{{TplID}, INIST, OnDelete::Cascade};
};
RECORD(INItemSpecTplDtl, INISTD);

enum class SpecTypeGroup { FinishedGoods = 1, Material = 2 };

/// The types of item specification.
struct MF_ItemSpecType : Table {
    FIELD(TypeID, Long);
    FIELD(Description, Text, 35);
    FIELD(Group_, Short); // SpecTypeGroup
    PrimaryKey primary{{TypeID}};
    Remark group{Group_, "1 finished goods, 2 material"};
};
RECORD(MF_ItemSpecType, MFINST);

/// The item specifications, one per item. Comp to Line_ are twelve free attributes that each plant names itself.
struct INItemSpec : Table {
    FIELD(ItemID, Text, 30);
    FIELD(Type_, Long);
    FIELD(TplID, Long);
    FIELD(CustID, Text, 10);
    FIELD(Comp, Text, 100);
    FIELD(FormulaRND, Text, 100);
    FIELD(RollDirection, Text, 100);
    FIELD(Size_, Text, 100);
    FIELD(Color, Text, 100);
    FIELD(Foreground, Text, 100);
    FIELD(Background, Text, 100);
    FIELD(Side, Text, 20);
    FIELD(ColorCount, Text, 20);
    FIELD(JOCylinder, Text, 100);
    FIELD(RegNo, Text, 100);
    FIELD(Line_, Text, 100);
    FIELD(Date_, Date);
    FIELD(Blocked, Byte);
    FIELD(Obsolete, Byte);
    FIELD(Remarks, Text, 500);
    PrimaryKey primary{{ItemID}};
    Relation type{{Type_}, MFINST, OnDelete::Refuse};
    Relation specTemplate{{TplID}, INIST, OnDelete::Refuse};
};
RECORD(INItemSpec, INISP);

/// The tests of an item specification.
struct INItemSpecDtl : TestLineTable {
    FIELD(ItemID, Text, 30);
    PrimaryKey primary{{ItemID, Seq}};
    Relation header{{ItemID}, INISP, OnDelete::Cascade};
};
RECORD(INItemSpecDtl, INISPD);

/// Every state that a test of an item specification has had; it outlives the test.
struct INItemSpecDtlHist : TestLineTable {
    FIELD(ItemID, Text, 30);
    FIELD(HistNo, Long);
    FIELD(Last_Modified, Text, 25); // in ISO form, so that it sorts by time
    PrimaryKey primary{{ItemID, HistNo}, AutoNumbered};
};
RECORD(INItemSpecDtlHist, INISPH);

/// The history as its list shows it.
struct vINItemSpecDtlHist : Table {
    FIELD(ItemID, Text, 30);
    FIELD(HistNo, Long);
    FIELD(Seq, Long);
    FIELD(Last_Modified, Text, 25);
    FIELD(No_, Text, 10);
    FIELD(Label1, Text, 100);
    FIELD(Label2, Text, 100);
    FIELD(Unit, Text, 30);
    FIELD(InspectionMtd, Text, 100);
    FIELD(InspectionTool, Text, 100);
    FIELD(InspectionStd, Text, 100);
    PrimaryKey primary{{ItemID, HistNo}};
    ViewOf view{this, R"(
        SELECT ItemID, HistNo, Seq, Last_Modified, No_, Label1, Label2, Unit, InspectionMtd, InspectionTool,
               InspectionStd
        FROM INItemSpecDtlHist)"};
};
RECORD(vINItemSpecDtlHist, vINISPDH);

/// The sample size QT for a received quantity from Qty1 to Qty2, both included.
struct INItemSmpl : Table {
    FIELD(SmplID, Long);
    FIELD(Qty1, Decimal, 19, 4);
    FIELD(Qty2, Decimal, 19, 4);
    FIELD(QT, Decimal, 19, 4);
    PrimaryKey primary{{SmplID}, AutoNumbered};
};
RECORD(INItemSmpl, INISM);

} // namespace korva
