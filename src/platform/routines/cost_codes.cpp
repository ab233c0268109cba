// The trigger that keeps the trail of the cost codes.
#include "platform/database/write.h"
#include "platform/routines/login.h"
#include "platform/routines/triggers.h"
#include "platform/schema/costcode.h"

namespace korva::DBA {

namespace {

void writeTrail(const Record* before, const Record* after)
{
    // A save that leaves all values as they were adds nothing to the trail.
    if (before && after && before->values() == after->values())
        return;
    const Record& code = after ? *after : *before;
    // Earlier trail rows move to the new CostID first, so the history stays under one code: when A
    // becomes B, the rows of A are turned into rows of B.
    if (before && (*before)[MFCC.CostID] != code[MFCC.CostID])
        update(MFCT, {{MFCT.CostID, code[MFCC.CostID]}}, MFCT.CostID == (*before)[MFCC.CostID]);
    // No row before means an insert, and no row after means a deletion, which records the last
    // stored values.
    const TrailAction action = !before ? TrailAction::Insert : after ? TrailAction::Change : TrailAction::Delete;
    const Timestamp moment = serverTime();
    insertInto(MFCT, {{MFCT.CostID, code[MFCC.CostID]},
                      {MFCT.Description, code[MFCC.Description]},
                      {MFCT.DateTime_DATE, moment.date},
                      {MFCT.DateTime_TIME, moment.time},
                      {MFCT.UserID, currentLogin()},
                      {MFCT.Action, action}});
}

} // namespace

void addCostCodeTriggers()
{
    addTrigger(MFCC, writeTrail);
}

} // namespace korva::DBA
