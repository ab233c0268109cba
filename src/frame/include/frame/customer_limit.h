// Which customers a user may work with where the configuration value QRT_Customer_UserLimited is 1.
#pragma once

#include "platform/database/query.h"

namespace korva {

/// For a query over ARCustomer: the customer's ledger group is valid in an entity of the signed-in user.
[[nodiscard]] Condition customerOfUsersEntities();

} // namespace korva
