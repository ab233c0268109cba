/*
 * Overwrites a copy of the window that was asked for with what its Qt widgets show. The walk
 * starts at the root control, and the class of each widget decides which fields are read; the
 * others keep the values asked for. A control's content is read before its children, because tabs
 * fill in the captions and states of their pages and settle which page is in front.
 */
#include "driver/widget_reading.h"

#include "driver/failure.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace korva::script {
namespace {

void readEntry(const QLineEdit& entry, ControlView& control)
{
    // In any other echo mode the text is read as one star for each code point, so "abc" gives
    // "***".
    control.text = entry.echoMode() == QLineEdit::Normal ? entry.text().toStdString()
                                                         : std::string(entry.text().toUcs4().size(), '*');
    control.readOnly = entry.isReadOnly();
}

void readDropList(const QComboBox& box, ControlView& control)
{
    control.items.clear();
    for (int index = 0; index < box.count(); ++index)
        control.items.push_back(box.itemText(index).toStdString());
    control.selected = box.currentIndex();
}

void readOption(const QWidget& group, ControlView& control)
{
    control.items.clear();
    // Stays -1 when no button is checked.
    control.selected = -1;
    for (const QRadioButton* button : group.findChildren<QRadioButton*>()) {
        // The size before the button is added is its own index.
        if (button->isChecked())
            control.selected = static_cast<int>(control.items.size());
        control.items.push_back(button->text().toStdString());
    }
}

void readTabs(const QTabWidget& tabs, ControlView& control)
{
    control.selected = tabs.currentIndex();
    for (int index = 0; index < tabs.count(); ++index) {
        // Each page needs a child to write to, or at() throws. A page takes over the hidden and
        // disabled state of the whole, and readControl does not read these again for a Tab.
        ControlView& tab = control.children.at(index);
        tab.caption = tabs.tabText(index).toStdString();
        tab.hidden = control.hidden || !tabs.isTabVisible(index);
        tab.disabled = control.disabled || !tabs.isTabEnabled(index);
    }
}

CellView readCell(const QModelIndex& index, const RowsView& asked)
{
    // A picture does not tell its name; that there is one is all that can be read.
    const bool pictured = !index.data(Qt::DecorationRole).isNull();
    // The icon is taken from the rows asked for, so a missing picture shows up as None, but a
    // different one does not show up. A picture outside those rows makes at() throw.
    return {index.data().toString().toStdString(),
            pictured ? asked.at(index.row()).at(index.column()).icon : Icon::None};
}

void readList(const QTableView& table, ListView& list)
{
    const QAbstractItemModel& model = *table.model();
    list.order.clear();
    for (int column = 0; column < model.columnCount(); ++column) {
        // Lists the model's columns as they stand on the screen: with the last of three dragged to
        // the front, the order is 2, 0, 1. Headers, widths and cells keep the model's numbering.
        list.order.push_back(table.horizontalHeader()->logicalIndex(column));
        list.columns.at(column).header = model.headerData(column, Qt::Horizontal).toString().toStdString();
        list.columns.at(column).width = table.columnWidth(column);
    }

    // Built apart, because readCell still looks up icons in the old rows until the last cell is
    // read.
    RowsView rows(model.rowCount());
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            rows[row].push_back(readCell(model.index(row, column), *list.rows));
    list.rows = std::make_shared<const RowsView>(std::move(rows));

    const QModelIndexList selected = table.selectionModel()->selectedIndexes();
    // A selected row has an index for each of its cells, and the first tells the row; -1 means
    // that nothing is selected.
    list.current = selected.empty() ? -1 : selected.front().row();
}

void readContent(const QWidget& widget, ControlView& control)
{
    if (const auto* entry = qobject_cast<const QLineEdit*>(&widget)) {
        readEntry(*entry, control);
    } else if (const auto* box = qobject_cast<const QPlainTextEdit*>(&widget)) {
        control.text = box->toPlainText().toStdString();
        control.readOnly = box->isReadOnly();
    } else if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        control.text = label->text().toStdString();
        // In a caption a single ampersand marks the access key and a doubled one shows as itself,
        // so a label showing "R&D" gives the caption "R&&D".
        if (control.kind != ControlKind::Text)
            control.caption = label->text().replace("&", "&&").toStdString();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        // Gives 1 for a checked button and 0 for any other.
        control.selected = button->isChecked();
    } else if (const auto* dropList = qobject_cast<const QComboBox*>(&widget)) {
        readDropList(*dropList, control);
    } else if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget)) {
        readTabs(*tabs, control);
    } else if (const auto* table = qobject_cast<const QTableView*>(&widget)) {
        readList(*table, control.list);
    } else if (control.kind == ControlKind::Option) {
        readOption(widget, control);
    }
}

/// Qt hides whatever is on a tab page that is `behind`, so there the widgets do not tell what is hidden.
void readControl(const Desktop& desktop, WindowView& window, ControlView& control, bool behind)
{
    const QWidget* widget = desktop.controlWidget(window.id, control.id);
    if (widget && control.kind != ControlKind::Tab) {
        if (!behind)
            control.hidden = !widget->isVisible();
        control.disabled = !widget->isEnabled();
        readContent(*widget, control);
        // The focus may be on a part inside the control's widget, so ancestors count as well.
        // Children are read later and overwrite this, which leaves the innermost control that
        // qualifies.
        if (widget->isAncestorOf(widget->window()->focusWidget()) && control.kind >= ControlKind::Entry)
            window.focus = control.id;
    }
    // The index advances only for tabs. With page 1 of three selected, pages 0 and 2 are behind,
    // and so is everything below them.
    for (int index = 0; ControlView & child : control.children)
        readControl(desktop, window, child,
                    behind || (control.kind == ControlKind::Tabs && index++ != control.selected));
}

} // namespace

WindowView readWidgets(const Desktop& desktop, WindowView window)
{
    const QWidget* frame = desktop.windowWidget(window.id);
    if (!frame || !frame->isVisible())
        throw Failure("the window " + inQuotes(window.title) + " on the desktop", "it is not there");
    window.title = frame->windowTitle().toStdString();
    // Set again only where readControl finds the focus, so 0 stands for none.
    window.focus = 0;
    readControl(desktop, window, window.root, false);
    return window;
}

} // namespace korva::script
