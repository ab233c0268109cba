// Cost codes: the hourly rates of labour, machines and work centers.
#pragma once

#include "platform/database/table.h"

namespace korva {

enum class CostCodeType { Labor = 1, Machine = 2, WorkCenter = 3, Activity = 4 };

/// The cost codes.
struct MF_CostCode : Table {
    FIELD(CostID, Text, 10);
    FIELD(Description, Text, 50);
    FIELD(Type_, Short); // CostCodeType
    FIELD(Rate, Real);
    FIELD(EntityID, Text, 10);
    FIELD(SiteID, Text, 10);
    FIELD(CostAccount, Text, 100); // a Code of GLCOA
    PrimaryKey primary{{CostID}};
    Remark unusedRate{Rate, "never read: costing takes the rate of a version in MF_CostCodeDtl"};
    Remark type{Type_, "1 labour, 2 machine, 3 work center, 4 activity"};
};
RECORD(MF_CostCode, MFCC);
RECORD(MF_CostCode, MFCC1);
inline constexpr const MF_CostCode& MF_CostCode1 = MFCC1;

/// The versions of a cost code's rate, each valid from one day to another, both included.
struct MF_CostCodeDtl : Table {
    FIELD(CostID, Text, 10);
    FIELD(VersionNo, Long);
    FIELD(StartDate, Date);
    FIELD(EndDate, Date);
    FIELD(Rate, Real); // per hour, in the home currency
    PrimaryKey primary{{CostID, VersionNo}, AutoNumbered};
    Relation costCode{{CostID}, MFCC, OnDelete::Cascade};
};
RECORD(MF_CostCodeDtl, MFCCD);

/// The accounts on which a cost code's actual costs are booked.
struct MF_CostCodeAct : Table {
    FIELD(CostID, Text, 10);
    FIELD(ActualCOAID, Long);
    PrimaryKey primary{{CostID, ActualCOAID}};
    Relation costCode{{CostID}, MFCC, OnDelete::Cascade};
};
RECORD(MF_CostCodeAct, MFCA);

enum class TrailAction { Insert = 1, Change = 2, Delete = 3 };

/// Who changed a cost code, and when; it outlives the code.
struct MF_CostCodeTrail : Table {
    FIELD(Sys, Long);
    FIELD(CostID, Text, 10);
    FIELD(Description, Text, 50);
    FIELD(DateTime_DATE, Date);
    FIELD(DateTime_TIME, Time);
    FIELD(UserID, Text, 15);
    FIELD(Action, Byte); // TrailAction
    PrimaryKey primary{{Sys}, AutoNumbered};
    Index byCostCode{{CostID, Sys}};
    Remark action{Action, "1 insert, 2 change, 3 delete"};
};
RECORD(MF_CostCodeTrail, MFCT);

} // namespace korva
