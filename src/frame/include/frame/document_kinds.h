// What the windows ask of every kind of document, beside its description.
#pragma once

#include "platform/database/query.h"
#include "platform/routines/document_descriptions.h"

namespace korva {

/// The signed-in user is registered for the transaction type in that column.
[[nodiscard]] Condition isUsersType(const Column& type);

} // namespace korva
