// The windows of cost pre-calculation.
#pragma once

namespace korva {

} // namespace korva
