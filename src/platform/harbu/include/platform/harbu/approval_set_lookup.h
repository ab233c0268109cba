// The suite's lookup of approval sets.
#pragma once

namespace korva {

/// Leaves the chosen set in the record buffer of VQApprovalSet.
void SELECTVQAPPROVALSET();

} // namespace korva
