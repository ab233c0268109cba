// The rights of the routing list, under which its operations, their machines and the copies are written too.
#pragma once

#include "platform/rights/access.h"

namespace korva {

inline constexpr Security RoutingRights{"TMFRoutingHdr", "Access|Insert|Change|Delete|Insert2|Change2|Delete2|Insert3|"
                                                         "Change3|Delete3|CopyRouting|CopyRoutingDtl"};

} // namespace korva
