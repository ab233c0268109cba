// Working time: shift types, calendars, the machine shift log and planning scenarios.
#pragma once

#include "platform/schema/system.h"

namespace korva {

/// The shift types.
struct MF_Time : Table {
    FIELD(TimeID, Text, 10);
    FIELD(Description, Text, 40);
    FIELD(Work, Short); // 1: working time
    PrimaryKey primary{{TimeID}};
};
RECORD(MF_Time, MFT);

/// The working calendars.
struct MF_Calendar : Table {
    FIELD(CalID, Text, 10);
    FIELD(Description, Text, 40);
    PrimaryKey primary{{CalID}};
};
RECORD(MF_Calendar, MFC1);

/// The day lines of a calendar, one per shift of a date.
struct MF_CalendarDtl : Table {
    FIELD(CalID, Text, 10);
    FIELD(SiteID, Text, 10);
    FIELD(YearID, Short);
    FIELD(WeekID, Text, 10); // the week's number, as text
    FIELD(DateID, Date);
    FIELD(Seq, Long);
    FIELD(TimeID, Text, 10);
    FIELD(Start_, Time);
    FIELD(End_, Time);
    FIELD(Hour_, Real);
    FIELD(LineNo, Long); // its place in the list after the latest search
    PrimaryKey primary{{CalID, DateID, Seq}};
    Remark week{WeekID, "the date's week of `YearID`, as text without leading zeros: weeks begin on Sunday, and week "
                        "1 is the one that holds 1 January"};
    Remark sequence{Seq, "the line's number within its date, from 1: a second shift of the day is 2"};
    Remark hours{Hour_, "the hours from `Start_` to `End_`, past midnight when `End_` is not later, as the form "
                        "reckons them; a loader writes them"};
    Remark place{LineNo, "the line's place in the list after the latest Search; write 0"};
    Index byWeek{{CalID, YearID, WeekID}};
    Relation calendar{{CalID}, MFC1, OnDelete::Cascade};
    Relation shiftType{{TimeID}, MFT, OnDelete::Refuse};
};
RECORD(MF_CalendarDtl, MFC2);

/// The start and end of each day line as hh:mm.
struct vMF_CalendarDtl : Table {
    FIELD(calid, Text, 10);
    FIELD(dateid, Date);
    FIELD(seq, Long);
    FIELD(_Start, Text, 8);
    FIELD(_End, Text, 8);
    PrimaryKey primary{{calid, dateid, seq}};
    ViewOf view{this, R"(
        SELECT CalID, DateID, Seq, substr(CAST(Start_ AS TEXT), 1, 5) AS _Start,
               substr(CAST(End_ AS TEXT), 1, 5) AS _End
        FROM MF_CalendarDtl)"};
};
RECORD(vMF_CalendarDtl, vMFC);

/// The machine shift log. Its machine, shift type and labour code need not exist, and a new entry has none yet.
struct MF_Shift : Table {
    FIELD(Sys, Long);
    FIELD(DateID, Date);
    FIELD(McID, Text, 10);
    FIELD(TimeID, Text, 10);
    FIELD(CostID, Text, 10);
    FIELD(EndMonth, Short);
    PrimaryKey primary{{Sys}, AutoNumbered};
    UniqueKey onePerShift{{DateID, McID, TimeID, CostID}, "McID <> ''"};
    Index byDate{{DateID, McID}};
};
RECORD(MF_Shift, MFS);

/// The employees who worked a logged shift.
struct MF_ShiftDtl : Table {
    FIELD(Sys, Long);
    FIELD(seq, Long);
    FIELD(EmployeeID, Text, 10);
    FIELD(Remark, Text, 100);
    PrimaryKey primary{{Sys, seq}, AutoNumbered};
    Relation entry{{Sys}, MFS, OnDelete::Cascade};
    Relation employee{{EmployeeID}, VQEM, OnDelete::Refuse};
};
RECORD(MF_ShiftDtl, MFSD);

/// The planning scenarios.
struct MF_Scenario : Table {
    FIELD(SceID, Text, 10);
    FIELD(Description, Text, 50);
    FIELD(Start_, Date);
    FIELD(End_, Date);
    FIELD(Status, Short); // 1: closed
    FIELD(SiteID, Text, 10);
    PrimaryKey primary{{SceID}};
};
RECORD(MF_Scenario, MFS1);

/// The blocks of a scenario, each of PerNo periods of LDays days.
struct MF_ScenarioPlanPeriod : Table {
    FIELD(SceID, Text, 10);
    FIELD(Seq, Long);
    FIELD(LDays, Long);
    FIELD(PerNo, Long);
    PrimaryKey primary{{SceID, Seq}};
    Relation scenario{{SceID}, MFS1, OnDelete::Cascade};
};
RECORD(MF_ScenarioPlanPeriod, MFS2);

} // namespace korva
