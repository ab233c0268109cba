// The Alt keys of a window's buttons and tabs, so that the keyboard reaches every one of them.
#pragma once

#include "platform/runtime/view.h"

namespace korva {

/// Gives each button, check box and tab page of the window an Alt key of its own. A mark that a caption has is kept
/// unless a control before it has taken that letter; the rest take the first free letter of a word of their caption,
/// else any free letter of it. Controls without a letter in their caption get none. Message boxes keep theirs. A
/// control that takes turns with another in one place answers the other's key, if its caption has that letter.
void giveAltKeys(ControlView& root);

/// The letter that "&" marks, in capitals; 0 when there is none.
[[nodiscard]] char altKeyOf(std::string_view caption);

} // namespace korva
