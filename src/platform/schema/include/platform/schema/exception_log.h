// The exception log of noteworthy actions, and the copies of it that its viewers show.
#pragma once

#include "platform/database/table.h"

namespace korva {

/// One line for each noteworthy action of a user.
struct VQExceptionLog : Table {
    FIELD(Sys, Long);
    FIELD(EventDate, Timestamp);
    FIELD(EventStatus, Short);
    FIELD(EventStr, Text, 255);
    FIELD(Module, Text, 10);
    FIELD(Menu, Text, 25);
    FIELD(Submenu, Text, 25);
    PrimaryKey primary{{Sys}, AutoNumbered};
    Index byDate{{Module, EventDate}};
};
RECORD(VQExceptionLog, VQEL);

/// One row per open viewer, so that its number is taken even while it has no lines to show.
struct VQTempExceptionSession : Table {
    FIELD(SessionID, Long);
    FIELD(LoginID, Text, 12);
    PrimaryKey primary{{SessionID}, AutoNumbered};
};
RECORD(VQTempExceptionSession, VQES);

/// The log lines that one viewer shows. Date and time are apart because the viewer sorts by either.
struct VQTempExceptionLog : Table {
    FIELD(SessionID, Long);
    FIELD(Sys, Long);
    FIELD(EventDate_DATE, Date);
    FIELD(EventDate_TIME, Time);
    FIELD(EventStatus, Short);
    FIELD(EventStr, Text, 255);
    FIELD(Menu, Text, 25);
    FIELD(Submenu, Text, 25);
    PrimaryKey primary{{SessionID, Sys}};
    Relation viewer{{SessionID}, VQES, OnDelete::Cascade};
};
RECORD(VQTempExceptionLog, VQE2);

} // namespace korva
