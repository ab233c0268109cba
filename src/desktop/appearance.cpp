/*
 * Sets up one look for the whole application and turns character counts into pixel sizes for
 * windows and controls. applyAppearance() installs the style, palette, font and icon theme; the
 * measuring functions then read the application font, so it has to run before anything is sized.
 * Field widths pass through two stages: a view's width is rounded up to a step in characters, and
 * pixelsFor() converts that step to pixels. charactersIn() goes the other way by searching over
 * the same formula, so the two agree.
 */
#include "desktop/appearance.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace korva::desktop {
namespace {

constexpr QSize SmallestScreen(1366, 768);
constexpr QMargins WindowFrame(8, 40, 8, 8); ///< what a window manager may add

// Must stay in ascending order, because fieldWidth() does a binary search on it. The last step is
// also the limit above which isWide() calls a value long.
constexpr std::array FieldSteps{4, 8, 12, 16, 20, 30, 45};
constexpr int UsualField = 20;
constexpr int LongestNumber = 16;

QPalette lightPalette()
{
    QPalette palette(QColor(0xf8, 0xf9, 0xfb), colour::Window);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group, setColor() writes the role for every colour group, so the Disabled
        // shade has to be set after it.
        palette.setColor(role, colour::Text);
        palette.setColor(QPalette::Disabled, role, QColor(0x8d, 0x95, 0xa1));
    }
    // Has to follow the loop, which has just given disabled Text the paler grey.
    palette.setColor(QPalette::Disabled, QPalette::Text, colour::Muted); // a value must stay easy to read
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, colour::Window);
    palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf9, 0xfc));
    palette.setColor(QPalette::Highlight, colour::Accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Mid, colour::Rule);
    return palette;
}

// There is no default label, so a compiler that checks switches over enums can report an Icon that
// has no case. The last return serves values outside the enum.
const char* themeName(Icon icon)
{
    switch (icon) {
    case Icon::None:
        return "";
    case Icon::Yes:
        return "emblem-success";
    case Icon::Printed:
        return "printer";
    case Icon::Void:
        return "emblem-error";
    case Icon::Blocked:
        return "emblem-locked";
    case Icon::Stop:
        return "dialog-error";
    case Icon::Warning:
        return "dialog-warning";
    case Icon::Question:
        return "dialog-question";
    case Icon::Information:
        return "dialog-information";
    case Icon::Insert:
        return "list-add";
    case Icon::Change:
        return "document-edit";
    case Icon::Delete:
        return "edit-delete";
    case Icon::Select:
        return "dialog-ok-apply";
    case Icon::Ok:
        return "dialog-ok";
    case Icon::Cancel:
        return "dialog-cancel";
    case Icon::Exit:
        return "dialog-close";
    case Icon::Clear:
        return "edit-clear";
    case Icon::Sort:
        return "view-sort-ascending";
    case Icon::Lookup:
        return "edit-find";
    case Icon::Print:
        return "document-print";
    case Icon::Preview:
        return "document-print-preview";
    case Icon::Approve:
        return "document-sign";
    case Icon::Copy:
        return "edit-copy";
    case Icon::Refresh:
        return "view-refresh";
    case Icon::First:
        return "go-top";
    case Icon::Previous:
        return "go-up";
    case Icon::Next:
        return "go-down";
    case Icon::Last:
        return "go-bottom";
    case Icon::History:
        return "view-history";
    }
    return "";
}

} // namespace

void applyAppearance()
{
    QApplication::setStyle("Fusion");
    QApplication::setPalette(lightPalette());
    QApplication::setFont(QFont("Liberation Sans", 10));
    // Not every platform plug-in knows where themes are installed.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << "/usr/share/icons");
    QIcon::setThemeName("breeze");
    // Looked up in the current theme, hence after the theme has been named.
    QApplication::setWindowIcon(QIcon::fromTheme("applications-engineering"));
}

QIcon iconOf(Icon icon)
{
    return icon == Icon::None ? QIcon() : QIcon::fromTheme(themeName(icon));
}

QFont boldFont()
{
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

Qt::Alignment alignmentOf(Alignment alignment)
{
    if (alignment == Alignment::Center)
        return Qt::AlignCenter;
    return Qt::AlignVCenter | (alignment == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft);
}

QRect roomForWindows(const QWidget& window)
{
    const bool unreal = QApplication::platformName() == "offscreen"; // its screen has a size that means nothing
    // For the offscreen platform this gives 1350 x 720 at (8, 40): 1366 less 8 + 8, and 768 less
    // 40 + 8.
    return (unreal ? QRect({}, SmallestScreen) : window.screen()->availableGeometry()).marginsRemoved(WindowFrame);
}

QSize largestWindow(const QWidget& window)
{
    // boundedTo() takes the smaller width and the smaller height separately, so even a huge screen
    // gives at most 1350 x 720.
    return roomForWindows(window).size().boundedTo(SmallestScreen.shrunkBy(WindowFrame));
}

int lineHeight()
{
    return QFontMetrics(QApplication::font()).height() + 10;
}

int pixelsFor(int characters)
{
    // Short values are mostly codes in capitals, which are wider than the running text of long ones.
    constexpr int LongestCode = 12;
    const double digit = QFontMetricsF(QApplication::font()).horizontalAdvance('0');
    const int capitals = std::min(characters, LongestCode);
    // With a digit 8 pixels wide, 20 characters take 8 * (1.15 * 12 + 0.9 * 8) + 14 = 182 pixels.
    return static_cast<int>(std::lround(digit * (1.15 * capitals + 0.9 * (characters - capitals)))) + 14;
}

int charactersIn(int pixels)
{
    // Starts at one, so that is the answer for zero or negative pixels too. The loop ends because
    // pixelsFor() grows with the count.
    int characters = 1;
    while (pixelsFor(characters) < pixels)
        ++characters;
    return characters;
}

int fieldWidth(const ControlView& view)
{
    // Capping at the last step or below guarantees that lower_bound() finds an element, so its
    // result can be dereferenced.
    const int longest = view.alignment == Alignment::Right ? LongestNumber : FieldSteps.back();
    // A width of 13 becomes the step 16, and 60 becomes 45. With no width given, a left-aligned
    // field gets 20 and a right-aligned one 16.
    const int wanted = std::min(view.width > 0 ? view.width : UsualField, longest);
    return pixelsFor(*std::ranges::lower_bound(FieldSteps, wanted));
}

bool isWide(const ControlView& view)
{
    // Right-aligned values never count as wide. For the others 45 characters still fit the last
    // step, and 46 do not.
    return view.alignment != Alignment::Right && view.width > FieldSteps.back();
}

} // namespace korva::desktop
