// Copying routings and their operations. All throw DatabaseError, and then have changed nothing.
#pragma once

#include "platform/database/table.h"

namespace korva::DBA {

/// Copies a routing with all revisions of its operations and their machines. The source is named by id, item and
/// quantity; as quantities arrive with two decimals, routing `sys` is taken when it fits them so far. A target that
/// exists keeps its `sys`, and is left alone without `overwrite`. A copy onto itself changes nothing.
void MF_CopyRouting(int sys, int sourceId, const std::string& sourceItem, Decimal sourceUpTo, int targetId,
                    const std::string& targetItem, Decimal targetUpTo, bool overwrite);

enum class OperationCopy {
    Add = 0,       ///< as a new, open-ended revision
    Overwrite = 1, ///< over a revision, which keeps its `Sys2` and its expiry
    Supersede = 2, ///< like Add, and the open-ended revision before it is closed
};

/// Copies one revision of an operation with its machines, within routing `sys`. The source is named by its operation
/// and revision numbers alone. `sys2` is kept for its callers' signature.
void MF_CopyRoutingDtl(int sys2, int sys, int sourceOperation, int targetOperation, int sourceRevision,
                       int targetRevision, Date effective, OperationCopy mode);

/// Inside a transaction: keeps others from adding or changing revisions of the routing until it ends.
void lockRouting(int sys);

/// When the revision before this row of MF_RoutingDtl is open-ended, ends it the day before this one takes effect.
void closePreviousRevision(const Record& revision);

} // namespace korva::DBA
