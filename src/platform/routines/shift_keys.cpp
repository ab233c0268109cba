// The shift log and the machine-usage documents may name machines, shift types and labour codes that do not exist, so
// no relation ties them to those masters. These triggers keep what they say of the ones that do.
#include "platform/database/write.h"
#include "platform/routines/triggers.h"
#include "platform/schema/calendar.h"
#include "platform/schema/costcode.h"
#include "platform/schema/orders.h"

namespace korva::DBA {

namespace {

/// A changed key follows into its uses, and a key in use cannot be deleted.
void keepUses(const Column& key, const Columns& uses, const Record* before, const Record* after)
{
    if (!before || before->value(key).isBlank() || (after && after->value(key) == before->value(key)))
        return;
    for (const ColumnRef use : uses) {
        const Condition namesIt = *use == before->value(key);
        if (after)
            update(use->table(), {{use, after->value(key)}}, namesIt);
        else if (from(use->table()).where(namesIt).any())
            throw DatabaseError("The record of " + std::string(key.table().name())
                                    + " cannot be deleted, because it is used in " + std::string(use->table().name())
                                    + '.',
                                DatabaseError::Cause::Relation);
    }
}

void keepMachineUses(const Record* before, const Record* after)
{
    keepUses(MFM.McID, {MCH.McID, MFS.McID}, before, after);
}

void keepShiftTypeUses(const Record* before, const Record* after)
{
    keepUses(MFT.TimeID, {MFS.TimeID, MCH.Shift}, before, after);
}

void keepLabourCodeUses(const Record* before, const Record* after)
{
    keepUses(MFCC.CostID, {MFS.CostID, MCH.Labor}, before, after);
}

} // namespace

void addShiftKeyTriggers()
{
    addTrigger(MFM, keepMachineUses);
    addTrigger(MFT, keepShiftTypeUses);
    addTrigger(MFCC, keepLabourCodeUses);
}

} // namespace korva::DBA
