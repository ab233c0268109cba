// Working the desktop's widgets with synthesised keys and clicks.
#pragma once

#include "desktop/desktop.h"

namespace korva::script {

/// Does with keyboard and mouse what should make the desktop send `input` to that window.
void synthesise(const Desktop& desktop, const WindowView& window, const Input& input);

} // namespace korva::script
