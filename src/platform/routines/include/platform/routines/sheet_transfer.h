// The location transfer that moves an inspection sheet's accepted goods out of quarantine. A trigger makes it in the
// transaction in which a sheet of a type with CreateLocTrf_ becomes approved.
#pragma once

#include "platform/database/connection.h"

namespace korva {

/// Fails an approval for whose transfer the quarantine location holds too little.
struct InsufficientStock : DatabaseError {
    using DatabaseError::DatabaseError;
};

/// Inside a transaction, the answer holds until that ends.
[[nodiscard]] bool hasPostedTransfer(std::string_view laNo);

namespace DBA {

/// Whether the sheet's approval made a transfer.
[[nodiscard]] bool MF_CheckUnapproveInspectionSheet(std::string_view laNo);

/// Removes the sheet's transfer and answers 0; or answers 1 and keeps it, when that would leave negative stock.
[[nodiscard]] int MF_InspectionSheetDelLocTrans(std::string_view laNo);

} // namespace DBA

} // namespace korva
