// What production works with: work centers and their manpower, machines, tools and toolkits.
#pragma once

#include "platform/schema/calendar.h"
#include "platform/schema/costcode.h"
#include "platform/schema/production.h"

namespace korva {

/// The work centers.
struct MF_WorkCenter : Table {
    FIELD(WCID, Text, 10);
    FIELD(Description, Text, 50);
    FIELD(CalID, Text, 10);
    FIELD(EntityID, Text, 10);
    FIELD(SiteID, Text, 10);
    FIELD(LocationID, Text, 10);   // of its work in process
    FIELD(CapDay, Decimal, 11, 2); // hours
    FIELD(CapWeek, Decimal, 11, 2);
    FIELD(LbRateID, Text, 10);
    FIELD(WCRateID, Text, 10);
    FIELD(TrType, Text, 5);
    FIELD(WIP_Acc, Long); // a COAID of GLCOA
    FIELD(Remarks, Text, 200);
    PrimaryKey primary{{WCID}};
    Relation calendar{{CalID}, MFC1, OnDelete::Refuse};
    Relation laborRate{{LbRateID}, MFCC, OnDelete::Refuse};
    Relation workCenterRate{{WCRateID}, MFCC, OnDelete::Refuse};
    Relation type{{TrType}, MFTT, OnDelete::Refuse};
};
RECORD(MF_WorkCenter, MFW);

/// The people at a work center during a day line of a calendar. One row of a line may name no work center.
struct MF_CalendarDtlActQty : Table {
    FIELD(CalID, Text, 10);
    FIELD(SiteID, Text, 10);
    FIELD(DateID, Date);
    FIELD(Seq, Long);
    FIELD(LineNo, Long);
    FIELD(WCID, Text, 10);
    FIELD(Qty_, Long);
    PrimaryKey primary{{CalID, DateID, Seq, LineNo}, AutoNumbered};
    UniqueKey onePerWorkCenter{{CalID, DateID, Seq, WCID}};
    UniqueKey oneWithoutWorkCenter{{CalID, DateID, Seq}, "WCID IS NULL"};
    Relation dayLine{{CalID, DateID, Seq}, MFC2, OnDelete::Cascade};
    Relation workCenter{{WCID}, MFW, OnDelete::Refuse};
};
RECORD(MF_CalendarDtlActQty, MFC3);

/// The machines.
struct MF_Machine : Table {
    FIELD(McID, Text, 10);
    FIELD(Description, Text, 50);
    FIELD(WCID, Text, 10);
    FIELD(CapDay, Decimal, 11, 2); // hours
    FIELD(CapWeek, Decimal, 11, 2);
    FIELD(SetupRateID, Text, 10);
    FIELD(McRateID, Text, 10);
    FIELD(MchGroupID, Text, 10);
    FIELD(Blocked_, Short);
    FIELD(Remarks, Text, 200);
    PrimaryKey primary{{McID}};
    Index byWorkCenter{{WCID, McID}};
    Relation workCenter{{WCID}, MFW, OnDelete::Refuse};
    Relation setupRate{{SetupRateID}, MFCC, OnDelete::Refuse};
    Relation machineRate{{McRateID}, MFCC, OnDelete::Refuse};
};
RECORD(MF_Machine, MFM);

/// The machines that can stand in for a machine.
struct MF_MchSubstitute : Table {
    FIELD(McID, Text, 10);
    FIELD(No, Long);
    FIELD(McSubID, Text, 30);
    FIELD(WCID, Text, 10);
    FIELD(Description, Text, 50);
    FIELD(Equivalence, Short); // percent
    PrimaryKey primary{{McID, No}, AutoNumbered};
    Relation machine{{McID}, MFM, OnDelete::Cascade};
    Relation substitute{{McSubID}, MFM, OnDelete::Refuse};
};
RECORD(MF_MchSubstitute, MFMS);

enum class ToolLifeType { NotApplicable = 1, HoursUsed = 2, TimesUsed = 3, QuantityProduced = 4 };
enum class ToolMethod { MinFirst = 1, MaxFirst = 2 };

/// The items that are tracked as tools.
struct MF_Tool : Table {
    FIELD(ToolID, Text, 30); // an ItemID of INItem
    FIELD(Description, Text, 40);
    FIELD(Type_, Short);  // ToolLifeType
    FIELD(Method, Short); // ToolMethod
    FIELD(UseWH, Short);  // 1: WhLocationID is a warehouse, 0: a location
    FIELD(WhLocationID, Text, 19);
    FIELD(UnitSetID, Text, 5);
    FIELD(LifeUnit, Text, 5);
    PrimaryKey primary{{ToolID}};
    Remark lifeType{Type_, "1 not applicable, 2 hours used, 3 times used, 4 quantity produced"};
    Remark method{Method, "1 the minimum first, 2 the maximum first"};
};
RECORD(MF_Tool, MFTL1);

/// The physical copies of a tool.
struct MF_ToolDtl : Table {
    FIELD(ToolID, Text, 30);
    FIELD(ToolNo, Text, 30); // a lot of the tool's item
    FIELD(Life, Decimal, 25, 4);
    FIELD(Remain, Decimal, 25, 4);
    FIELD(Refurb, Decimal, 25, 4); // the refurbishing point
    FIELD(MaxRefurb, Long);
    FIELD(RefurbNo, Long); // refurbishings done
    FIELD(Status, Short);  // 1: blocked
    FIELD(Warnpct, Decimal, 19, 4);
    FIELD(WarnLife, Decimal, 25, 4);
    PrimaryKey primary{{ToolID, ToolNo}};
    Relation tool{{ToolID}, MFTL1, OnDelete::Refuse};
};
RECORD(MF_ToolDtl, MFTL2);

/// The sets of tools that operations need.
struct MF_ToolKit : Table {
    FIELD(ToolKitID, Text, 30);
    FIELD(Description, Text, 50);
    PrimaryKey primary{{ToolKitID}};
};
RECORD(MF_ToolKit, MFTK);

/// The tools of a toolkit.
struct MF_ToolKitDtl : Table {
    FIELD(ToolkitID, Text, 30);
    FIELD(ToolID, Text, 30);
    PrimaryKey primary{{ToolkitID, ToolID}};
    Relation toolkit{{ToolkitID}, MFTK, OnDelete::Cascade};
    Relation tool{{ToolID}, MFTL1, OnDelete::Refuse};
};
RECORD(MF_ToolKitDtl, MFTK3);

} // namespace korva
