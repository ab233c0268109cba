// Reading a window back from the desktop's widgets.
#pragma once

#include "desktop/desktop.h"

namespace korva::script {

/// The window with the title, focus, texts, items, cells and states that its widgets show, in place of those it
/// asked for.
[[nodiscard]] WindowView readWidgets(const Desktop& desktop, WindowView window);

} // namespace korva::script
