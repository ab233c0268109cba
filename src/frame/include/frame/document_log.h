// The exception log's lines about documents.
#pragma once

#include <string>

namespace korva {

/// "Supervisor (LOGIN) `action` transaction no `number`". Called inside the transaction of the action that it records,
/// so that the action and its line are stored together or not at all: a line that cannot be written throws.
void logDocumentAction(const std::string& action, const std::string& number, std::string_view documentName);

} // namespace korva
