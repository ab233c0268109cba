// What only inspection sheets demand of an approval and an unapproval. The list and the form both use it.
#pragma once

#include "frame/document_approval.h"

namespace korva {

/// Results, quantities and the set-up of the location transfer; and taking that transfer back.
[[nodiscard]] ApprovalChecks sheetApprovalChecks();

} // namespace korva
