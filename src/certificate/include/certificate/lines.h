// The tests of a certificate, with their results.
#pragma once

#include "platform/harbu/browse_list.h"

namespace korva {

/// The list of lines, whose form takes the template from the certificate in INICAH. It has no filter yet.
[[nodiscard]] Browse certificateLines();

} // namespace korva
