// The rights of each kind of document's list, under which its documents are also approved and voided elsewhere.
#pragma once

#include "platform/rights/access.h"
#include "platform/routines/documents.h"

namespace korva {

// Slot 7 of a sheet is empty, and each kind places Approve and Void where it always has.
inline constexpr Security SheetListRights{
    "TINItemInspect", "Access|Insert|Change|Delete|Print|Reprint||Void|Approve|Preview|Restrict ChangeNo"};
inline constexpr Security CertificateListRights{
    "TINItemCA", "Access|Insert|Change|Delete|Print|Reprint|Approve|Void|Preview|Restrict ChangeNo"};
inline constexpr Security PreCalculationListRights{"TCostPreCalc", "Access|Print|Reprint|Approve|Insert|Change|Delete"};

[[nodiscard]] const Security& listRightsOf(DocumentKind kind);

} // namespace korva
