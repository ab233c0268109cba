// The triggers of the cost codes: their trail, and their relation to the shift log.
#include "platform/database/write.h"
#include "platform/routines/login.h"
#include "platform/schema/calendar.h"
#include "platform/schema/costcode.h"

namespace korva::DBA {

namespace {

bool renamed(const Record* before, const Record* after)
{
    return before && after && (*before)[MFCC.CostID] != (*after)[MFCC.CostID];
}

/// The shift log takes unknown codes, so no foreign key can do this.
void guardShiftLog(const Record* before, const Record* after)
{
    if (renamed(before, after))
        update(MFS, {{MFS.CostID, (*after)[MFCC.CostID]}}, MFS.CostID == (*before)[MFCC.CostID]);
    if (!after && from(MFS).where(MFS.CostID == (*before)[MFCC.CostID]).any())
        throw DatabaseError("The record of MF_CostCode cannot be deleted, because it is used in MF_Shift.",
                            DatabaseError::Cause::Relation);
}

void writeTrail(const Record* before, const Record* after)
{
    if (before && after && before->values() == after->values())
        return;
    const Record& code = after ? *after : *before;
    if (renamed(before, after))
        update(MFCT, {{MFCT.CostID, code[MFCC.CostID]}}, MFCT.CostID == (*before)[MFCC.CostID]);
    const TrailAction action = !before ? TrailAction::Insert : after ? TrailAction::Change : TrailAction::Delete;
    const Timestamp moment = serverTime();
    insertInto(MFCT, {{MFCT.CostID, code[MFCC.CostID]},
                      {MFCT.Description, code[MFCC.Description]},
                      {MFCT.DateTime_DATE, moment.date},
                      {MFCT.DateTime_TIME, moment.time},
                      {MFCT.UserID, currentLogin()},
                      {MFCT.Action, action}});
}

const Trigger shiftLog{MFCC, guardShiftLog};
const Trigger trail{MFCC, writeTrail};

} // namespace

} // namespace korva::DBA
