// The number under which a new sheet is stored until its real one is issued.
#pragma once

#include <string>

namespace korva {

/// ":" and the count of all sheets, or the next count that is free. Inside the transaction that stores the sheet;
/// nobody else can draw one until that ends.
[[nodiscard]] std::string TemporaryDocumentNumber();

} // namespace korva
