// Which items the signed-in user may work with. Both conditions are for a query over INItem.
#pragma once

#include "platform/database/query.h"

namespace korva {

/// The item has a group, and that lies in the user's range.
[[nodiscard]] Condition itemOfUsersGroups();

/// By the configuration value QRT_Item_UserLimited. 0: every item; 1: those whose ledger group is valid in an entity of
/// the user; otherwise none.
[[nodiscard]] Condition itemOfUsersEntities();

} // namespace korva
