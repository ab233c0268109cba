// The exception log's lines about documents.
#pragma once

#include <string>

namespace korva {

/// "Supervisor (LOGIN) `action` transaction no `number`", for what has been stored. A failure is shown and the caller
/// carries on, so this is never called inside a transaction.
void logDocumentAction(const std::string& action, const std::string& number, std::string_view documentName);

} // namespace korva
