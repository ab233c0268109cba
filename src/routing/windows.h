// The windows of cost codes and routings.
#pragma once

namespace korva {

} // namespace korva
