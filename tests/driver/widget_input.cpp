/*
 * Turns an input for a window into the Qt key and mouse events that should cause it. Keys, typing,
 * closing and raising are dealt with on the window itself; the rest goes to the widget of one
 * control, which must be visible and, except for scrolling, enabled. Keys go to the widget that
 * has the focus, so the right control must have been given it before. Gaining the focus, and
 * focusing a control that a click would press, are sent to the desktop as inputs instead.
 */
#include "driver/widget_input.h"

#include "driver/controls.h"
#include "driver/failure.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <map>

namespace korva::script {
namespace {

// Throws a Failure naming the class wanted and the one found. A null widget ends there too,
// because qobject_cast passes null through.
template <typename Widget>
Widget& as(QWidget* widget)
{
    auto* const found = qobject_cast<Widget*>(widget);
    if (!found)
        throw Failure(std::string("a ") + Widget::staticMetaObject.className(),
                      widget ? widget->metaObject()->className() : "no widget");
    return *found;
}

/// Keys go where the window has its focus, whichever window the X server gives the keyboard to.
QWidget* keyTarget(QWidget& window)
{
    return window.focusWidget() ? window.focusWidget() : &window;
}

void pressKey(QWidget& window, int code)
{
    static const std::map<int, Qt::Key> named{
        {TabKey, Qt::Key_Tab},           {EnterKey, Qt::Key_Return},
        {EscKey, Qt::Key_Escape},        {PageUpKey, Qt::Key_PageUp},
        {PageDownKey, Qt::Key_PageDown}, {EndKey, Qt::Key_End},
        {HomeKey, Qt::Key_Home},         {UpKey, Qt::Key_Up},
        {DownKey, Qt::Key_Down},         {InsertKey, Qt::Key_Insert},
        {LeftKey, Qt::Key_Left},         {RightKey, Qt::Key_Right},
        {DeleteKey, Qt::Key_Delete},     {QuoteKey, Qt::Key_Apostrophe},
    };
    // Qt has a key of its own for this, Backtab, which comes with Shift held.
    if (code == ShiftTab)
        return QTest::keyClick(keyTarget(window), Qt::Key_Backtab, Qt::ShiftModifier);
    const int bare = code & ~CtrlModifier;
    // The table goes first; then codes from F1Key on count up from Qt's F1, so F1Key + 3 becomes
    // Key_F4. Other codes pass unchanged, which suits capital letters, as Qt numbers them by their
    // ASCII codes.
    const int key = named.contains(bare) ? named.at(bare) : bare >= F1Key ? Qt::Key_F1 + bare - F1Key : bare;
    QTest::keyClick(keyTarget(window), static_cast<Qt::Key>(key), code == bare ? Qt::NoModifier : Qt::ControlModifier);
}

void typeOver(QWidget& window, const std::string& text)
{
    // With everything selected, the first key typed replaces the old text.
    QTest::keyClick(keyTarget(window), Qt::Key_A, Qt::ControlModifier);
    if (text.empty()) {
        // Erasing what is empty already would not count as an edit.
        QTest::keyClick(keyTarget(window), Qt::Key_0);
        QTest::keyClick(keyTarget(window), Qt::Key_Backspace);
    }
    // Goes by code points, not UTF-16 units, so that a character outside the basic plane is one
    // key event and not two halves. The target is asked for at each one, so keys follow the focus
    // if it moves.
    for (const char32_t character : QString::fromStdString(text).toUcs4()) {
        const Qt::Key key = character == '\n' ? Qt::Key_Return : static_cast<Qt::Key>(QChar::toUpper(character));
        QTest::sendKeyEvent(QTest::Click, keyTarget(window), key, QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
}

void click(QWidget& widget, QPoint at)
{
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at);
}

/// Near the left edge, because a check box or radio button may be wider than its caption.
void clickButton(QAbstractButton& button)
{
    click(button, {std::min(8, button.width() / 2), button.height() / 2});
}

// Takes a point that no row can reach: with rows 200 high in all and a table 100 high, y is 300.
// Scrolling down only moves the rows further up, so this holds wherever the list stands.
void clickBelowRows(QTableView& table)
{
    // There may be no such spot in sight, and QTest clicks only within a widget.
    const QPointF at(0, table.verticalHeader()->length() + table.height());
    QMouseEvent press(QEvent::MouseButtonPress, at, table.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(table.viewport(), &press);
}

void clickInto(QWidget& widget, const ControlView& control, int window)
{
    switch (control.kind) {
    case ControlKind::Entry:
        return click(widget, widget.rect().center());
    case ControlKind::TextBox:
        return click(*as<QAbstractScrollArea>(&widget).viewport(), {4, 4});
    case ControlKind::DropList:
        click(widget, widget.rect().center());
        // The click has opened the list as well, so it is closed with nothing chosen.
        return as<QComboBox>(&widget).hidePopup();
    case ControlKind::List:
        return clickBelowRows(as<QTableView>(&widget));
    default: // no click reaches a button without pressing it
        sendInput(window, {{Input::Focus, control.id}});
    }
}

// Home goes to the first item and each Down one further, so index 3 takes Home, three Downs and
// Return. The count relies on Down stopping at each item on the way.
void chooseFromDropList(QComboBox& box, int index)
{
    click(box, box.rect().center());
    QAbstractItemView& items = *box.view();
    if (!items.isVisible())
        throw Failure("the drop list opens", "it does not");
    QTest::keyClick(&items, Qt::Key_Home);
    for (int moved = 0; moved < index; ++moved)
        QTest::keyClick(&items, Qt::Key_Down);
    QTest::keyClick(&items, Qt::Key_Return);
}

void choose(QWidget& widget, const ControlView& control, int index)
{
    if (control.kind == ControlKind::DropList) {
        chooseFromDropList(as<QComboBox>(&widget), index);
    } else if (control.kind == ControlKind::Tabs) {
        QTabBar& bar = *as<QTabWidget>(&widget).tabBar();
        click(bar, bar.tabRect(index).center());
    } else {
        // The index counts in the order of findChildren, as readOption does when it lists the
        // items. Past the last button value() gives null, which as() turns into a Failure.
        clickButton(as<QRadioButton>(widget.findChildren<QRadioButton*>().value(index)));
    }
}

/// Scrolls the cell into sight.
QPoint pointOfCell(QTableView& table, int row, int column)
{
    const QModelIndex index = table.model()->index(row, column);
    // Scrolling comes first, as visualRect depends on it. The cell is then cut to the viewport, so
    // that a large one is hit where it shows: one from 50 to 449 in a viewport 300 wide is clicked
    // at 174.
    table.scrollTo(index);
    return table.visualRect(index).intersected(table.viewport()->rect()).center();
}

void clickRow(QTableView& table, const Input& input)
{
    // This is the column now at the left edge, which need not be column 0 once the table is
    // scrolled sideways.
    const QPoint at = pointOfCell(table, input.number, table.columnAt(0));
    if (input.action == Input::DoubleClick)
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    else
        click(*table.viewport(), at);
}

void clickHeader(QTableView& table, int column)
{
    QHeaderView& header = *table.horizontalHeader();
    QScrollBar& sideways = *table.horizontalScrollBar();
    // Brings the column's right edge to that of the header: a column at 500, 100 wide, in a header
    // 300 wide gives 300. A negative result is held at the bar's minimum. The bar must count in
    // pixels for this.
    sideways.setValue(header.sectionPosition(column) + header.sectionSize(column) - header.width());
    // The viewport position is right only after the scrolling above. The middle of the section
    // keeps clear of its edges, where a drag would resize it.
    click(*header.viewport(),
          {header.sectionViewportPosition(column) + header.sectionSize(column) / 2, header.height() * 3 / 4});
}

void scroll(QTableView& table, int toward)
{
    // Goes all the way: a negative number to the first row, zero or more to the last.
    table.verticalScrollBar()->triggerAction(toward < 0 ? QScrollBar::SliderToMinimum : QScrollBar::SliderToMaximum);
}

void workControl(QWidget& widget, const WindowView& window, const Input& input)
{
    const ControlView& control = *controlWithId(window, input.control).control;
    // Scrolling works the scroll bar by program and not by mouse, so a disabled list can still be
    // scrolled.
    if (!widget.isVisible() || (!widget.isEnabled() && input.action != Input::Scroll))
        throw Failure("the widget of " + inQuotes(nameOf(control)) + " can be used", "it is hidden or disabled");
    switch (input.action) {
    case Input::Focus:
        return clickInto(widget, control, window.id);
    case Input::Press:
        return clickButton(as<QAbstractButton>(&widget));
    case Input::Choose:
        return choose(widget, control, input.number);
    case Input::SelectRow:
    case Input::DoubleClick:
        return clickRow(as<QTableView>(&widget), input);
    case Input::ClickHeader:
        return clickHeader(as<QTableView>(&widget), input.number);
    case Input::Scroll:
        return scroll(as<QTableView>(&widget), input.number);
    default:
        throw std::logic_error("No step gives this input.");
    }
}

} // namespace

void synthesise(const Desktop& desktop, const WindowView& window, const Input& input)
{
    QWidget& frame = as<QWidget>(desktop.windowWidget(window.id));
    switch (input.action) {
    case Input::Key:
        return pressKey(frame, input.number);
    case Input::Edit:
        return typeOver(frame, input.text);
    case Input::Close:
        frame.close();
        return;
    case Input::GainFocus:
        // Activation would need a window manager.
        frame.raise();
        sendInput(window.id, {input});
        return;
    default:
        workControl(as<QWidget>(desktop.controlWidget(window.id, input.control)), window, input);
    }
}

} // namespace korva::script
