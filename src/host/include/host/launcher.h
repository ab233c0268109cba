// The middle of the main window: every menu entry one click away, on a card for each subject.
#pragma once

#include "host/menus.h"

class QWidget;

namespace korva {

[[nodiscard]] QWidget* makeLauncher(const std::vector<Subject>& subjects);

} // namespace korva
