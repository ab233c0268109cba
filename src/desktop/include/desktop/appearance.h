// The look that all windows share: style, colours, icons and measures.
#pragma once

#include "platform/runtime/view.h"

#include <QColor>
#include <QFont>
#include <QIcon>

class QWidget;

namespace korva::desktop {

namespace colour {
constexpr QColor Window{0xf2, 0xf4, 0xf7};
constexpr QColor Text{0x1f, 0x26, 0x30};
constexpr QColor Muted{0x5c, 0x66, 0x75};
constexpr QColor Rule{0xd3, 0xd8, 0xe0};
constexpr QColor Accent{0x1f, 0x5f, 0xb0};
constexpr QColor PaleAccent{0xd6, 0xe4, 0xf7};
constexpr QColor ReadOnly{0xe9, 0xec, 0xf0};
constexpr QColor Required{0xc6, 0x28, 0x28};
} // namespace colour

// In pixels.
constexpr int Margin = 12;
constexpr int Gap = 8;
constexpr int LineGap = 5;

/// Sets the style, font, palette and icon theme of the application.
void applyAppearance();

[[nodiscard]] QIcon iconOf(Icon icon);
[[nodiscard]] QFont boldFont();
[[nodiscard]] Qt::Alignment alignmentOf(Alignment alignment);

/// The part of its screen that a window's contents can take.
[[nodiscard]] QRect roomForWindows(const QWidget& window);
/// No window opens larger, so that with its frame it fits this screen and the smallest one in use.
[[nodiscard]] QSize largestWindow(const QWidget& window);

/// The height of every one-line input, so that neighbours line up.
[[nodiscard]] int lineHeight();
/// The room that so many characters of ordinary data take, with their padding.
[[nodiscard]] int pixelsFor(int characters);
/// The fewest characters for which pixelsFor() gives that much.
[[nodiscard]] int charactersIn(int pixels);
/// The width of a control's value: one of a few steps, which keeps the right edges of a form tidy.
[[nodiscard]] int fieldWidth(const ControlView& view);
/// Whether a control's value is so long that it should take all the width it can get.
[[nodiscard]] bool isWide(const ControlView& view);

[[nodiscard]] inline QString toQt(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace korva::desktop
