/*
 * Holds the model, the cell painter and the table that together show a list's rows. ListModel
 * answers Qt from the ListView it was last given, CellPainter draws what it answers, and ListTable
 * hands clicks and changes of size to its callbacks. showList has to come before header() and
 * arrangeColumns, because the cast in header() relies on the ListHeader made there.
 */
#include "desktop/list_table.h"

#include "desktop/appearance.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace korva::desktop {
namespace {

constexpr int Padding = 6;

class CellPainter : public QStyledItemDelegate {
public:
    CellPainter(QObject* parent, QWidget& focusHolder) : QStyledItemDelegate(parent), focusHolder_(focusHolder) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        constexpr int IconSize = 16;
        const bool current = option.state & QStyle::State_Selected;
        // The table takes no focus itself, so the strong colour follows the widget that holds it
        // on the table's behalf.
        const bool strong = current && focusHolder_.window()->focusWidget() == &focusHolder_;
        if (current)
            painter->fillRect(option.rect, strong ? colour::Accent : colour::PaleAccent);

        QRect area = option.rect.adjusted(Padding, 0, -Padding, 0);
        const QString text = index.data().toString();
        if (const auto icon = index.data(Qt::DecorationRole).value<QIcon>(); !icon.isNull()) {
            const auto place = text.isEmpty() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
            const QRect spot = QStyle::alignedRect(Qt::LeftToRight, place, {IconSize, IconSize}, area);
            if (strong) // dark icons would be lost on it
                painter->fillRect(spot.adjusted(-1, -1, 1, 1), colour::PaleAccent);
            icon.paint(painter, spot);
            // Text after an icon starts 16 + 6 = 22 pixels further right.
            area.setLeft(area.left() + IconSize + Padding);
        }
        painter->setPen(strong ? QColor(Qt::white) : option.palette.color(QPalette::Text));
        painter->drawText(area, index.data(Qt::TextAlignmentRole).toInt() | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(text, Qt::ElideRight, area.width(), Qt::TextSingleLine));
    }

private:
    QWidget& focusHolder_;
};

} // namespace

int widthOfCell(const QFontMetrics& metrics, const QString& text)
{
    // Uses the same padding as CellPainter, so a text of 60 pixels needs 73.
    return metrics.horizontalAdvance(text) + 2 * Padding + 1; // the advance may have been rounded down
}

void ListModel::setList(const ListView& list)
{
    // Skipping the reset keeps the selection and scroll position, which a reset would lose. It is
    // needed when rows or the number of columns change, as indexes held by the views may then no
    // longer fit.
    if (list.rows == list_.rows && list.columns.size() == list_.columns.size()) {
        list_ = list;
        return;
    }
    beginResetModel();
    list_ = list;
    endResetModel();
}

int ListModel::rowCount(const QModelIndex&) const
{
    // The rows must be there even when the list is empty, as they are read without a test.
    return static_cast<int>(list_.rows->size());
}

int ListModel::columnCount(const QModelIndex&) const
{
    return static_cast<int>(list_.columns.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    const CellView& cell = (*list_.rows)[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return toQt(cell.text);
    case Qt::DecorationRole:
        return iconOf(cell.icon);
    case Qt::TextAlignmentRole:
        // Handed over as a plain number because CellPainter reads it with toInt.
        return alignmentOf(list_.columns[index.column()].alignment).toInt();
    default:
        return {};
    }
}

QVariant ListModel::headerData(int column, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return toQt(list_.columns[column].header);
}

ListTable::ListTable(QWidget* parent) : QTableView(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Stops selection by the person; code can still mark a row through the selection model.
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    // Otherwise Qt would scroll to the current row whenever it changes.
    setAutoScroll(false);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setHorizontalScrollMode(ScrollPerPixel);
    // Makes the bar's value a row number, which ListControl counts on when it keeps the top row in
    // place.
    setVerticalScrollMode(ScrollPerItem);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(lineHeight() - 2);
}

void ListTable::showList(ListModel& model, QWidget& focusHolder)
{
    setHorizontalHeader(new ListHeader(model.list()));
    // The view does not own its delegate, so the table is made its parent to have it deleted.
    setItemDelegate(new CellPainter(this, focusHolder));
    setModel(&model);
}

ListHeader& ListTable::header() const
{
    return *static_cast<ListHeader*>(horizontalHeader());
}

void ListTable::arrangeColumns(const ListView& list)
{
    // Positions are filled from the left, so a move never disturbs those already settled. For
    // order 2, 0, 1 the first move puts column 2 in front, and the others are then in place.
    for (int position = 0; int column : list.order) {
        header().moveSection(header().visualIndex(column), position++);
        setColumnHidden(column, list.columns[column].width == 0);
    }
    header().viewport()->update();
}

void ListTable::setWantedSize(QSize size)
{
    if (std::exchange(wanted_, size) != size)
        updateGeometry();
}

QSize ListTable::minimumSizeHint() const
{
    return wanted_.boundedTo({pixelsFor(25), header().sizeHint().height() + 3 * lineHeight()});
}

void ListTable::mousePressEvent(QMouseEvent* event)
{
    // The base class is not called, so Qt's own handling of clicks stays out; below the last row
    // rowAt gives -1.
    onClicked(rowAt(event->position().toPoint().y()), false);
}

void ListTable::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click with another button counts as a single one.
    onClicked(rowAt(event->position().toPoint().y()), event->button() == Qt::LeftButton);
}

void ListTable::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (onRoomChanged)
        onRoomChanged();
}

void ListTable::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // Needed besides resizeEvent, because the listener ignores changes while the table is hidden.
    if (onRoomChanged)
        onRoomChanged();
}

} // namespace korva::desktop
