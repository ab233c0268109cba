// The windows of certificates of analysis.
#pragma once

namespace korva {

} // namespace korva
