// What a certificate's form shows about its item and its source without the certificate holding it.
#pragma once

#include "platform/database/table.h"

namespace korva {

/// Whatever cannot be found is blank.
struct Particulars {
    std::string customerName;
    std::string productType;
    std::string rollDirection;
    std::string manualRef;
    bool needsLot = false; ///< a conversion made an item kept in lots, at a location that asks for them

    // Only of a production request.
    std::string requestSite;
    int requestSys = 0;
    std::string orderedBy;
    bool hasReceipts = false;
    bool hasShipments = false;
};

/// `certificate` is a row of INICAH, stored or not.
[[nodiscard]] Particulars particularsOf(const Record& certificate);

} // namespace korva
