// Translates the keyboard into the window model's terms.
#pragma once

#include <QChar>

#include <string>

class QKeyEvent;

namespace korva::desktop {

/// The KeyCode of a key that the window model knows; 0 for any other.
[[nodiscard]] int keyCodeOf(const QKeyEvent& event);

/// Whether a key is the model's wherever the focus is. The others are its only when the control has no use for them.
[[nodiscard]] bool isWindowKey(int code);

/// The capital of the letter that "&" marks in a caption; null when there is none.
[[nodiscard]] QChar mnemonicOf(const std::string& caption);

/// A caption as it reads on the screen.
[[nodiscard]] QString withoutMnemonic(const std::string& caption);

} // namespace korva::desktop
