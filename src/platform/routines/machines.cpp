// The shift log and the machine-usage documents may name machines that do not exist, so no relation ties them to
// MF_Machine. This trigger keeps what they say of those that do.
#include "platform/database/write.h"
#include "platform/schema/orders.h"

namespace korva::DBA {

namespace {

void keepMachineUses(const Record* before, const Record* after)
{
    if (!before)
        return;
    const std::string machine = (*before)[MFM.McID];
    if (after && (*after)[MFM.McID] == machine)
        return;
    for (const ColumnRef use : Columns{MCH.McID, MFS.McID}) {
        if (after)
            update(use->table(), {{use, (*after)[MFM.McID]}}, *use == machine);
        else if (from(use->table()).where(*use == machine).any())
            throw DatabaseError("The record of MF_Machine cannot be deleted, because it is used in "
                                    + std::string(use->table().name()) + '.',
                                DatabaseError::Cause::Relation);
    }
}

const Trigger machineUses{MFM, keepMachineUses};

} // namespace

} // namespace korva::DBA
