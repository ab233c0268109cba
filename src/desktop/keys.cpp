/*
 * Turns Qt key events into the program's integer key codes and reads the ampersand marks in
 * captions. keyCodeOf settles a few Ctrl combinations first, sends the rest through plainCode and
 * adds the modifier bits. A code of zero stands for a key that has none.
 */
#include "desktop/keys.h"

#include "desktop/appearance.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace korva::desktop {
namespace {

constexpr int Modifiers = ShiftModifier | CtrlModifier | AltModifier;

int plainCode(int key)
{
    // The codes from F1Key on must run in Qt's order: Key_F5 gives F1Key + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return F1Key + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Tab:
        return TabKey;
    case Qt::Key_Backtab:
        return ShiftTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EnterKey;
    case Qt::Key_Escape:
        return EscKey;
    case Qt::Key_PageUp:
        return PageUpKey;
    case Qt::Key_PageDown:
        return PageDownKey;
    case Qt::Key_End:
        return EndKey;
    case Qt::Key_Home:
        return HomeKey;
    case Qt::Key_Up:
        return UpKey;
    case Qt::Key_Down:
        return DownKey;
    case Qt::Key_Insert:
        return InsertKey;
    case Qt::Key_Delete:
        return DeleteKey;
    default:
        return 0;
    }
}

} // namespace

int keyCodeOf(const QKeyEvent& event)
{
    const auto held = event.modifiers();
    if (held & Qt::ControlModifier && event.key() == Qt::Key_H)
        return CtrlH;
    if (held & Qt::ControlModifier && event.key() == Qt::Key_Apostrophe)
        return CtrlQuote; // with or without Shift, which some keyboards need for it
    if (held & Qt::ControlModifier && (event.key() == Qt::Key_Left || event.key() == Qt::Key_Right))
        return CtrlModifier + (event.key() == Qt::Key_Left ? LeftKey : RightKey);
    const int code = plainCode(event.key());
    // Leaves before the modifiers are added, or an unknown key with Shift would come out as a bare
    // ShiftModifier.
    if (code == 0)
        return 0;
    return code | (held & Qt::ShiftModifier ? ShiftModifier : 0) | (held & Qt::ControlModifier ? CtrlModifier : 0)
           | (held & Qt::AltModifier ? AltModifier : 0);
}

bool isWindowKey(int code)
{
    // Shift+F5 counts as F5 here, while CtrlH is compared with its modifiers still on.
    const int key = code & ~Modifiers;
    return key == TabKey || key == EscKey || key >= F1Key || code == CtrlH;
}

QChar mnemonicOf(const std::string& caption)
{
    // Doubled ampersands go first, so "A && &B" yields B.
    const QString text = toQt(caption).remove("&&");
    const auto mark = text.indexOf('&');
    return mark >= 0 && mark + 1 < text.size() ? text[mark + 1].toUpper() : QChar();
}

QString withoutMnemonic(const std::string& caption)
{
    // The character after each mark is kept, so "Save && &Quit" becomes "Save & Quit".
    static const QRegularExpression marked("&(.)");
    return toQt(caption).replace(marked, "\\1");
}

} // namespace korva::desktop
