// The windows of quality inspection.
#pragma once

namespace korva {

} // namespace korva
