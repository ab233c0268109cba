/*
 * Paints the headings of a list, with group headings above neighbouring columns, and reports when
 * the person has resized a column. Sizes and painting both rest on the ListView given at
 * construction. For a resize, mouseMoveEvent marks the time of the drag, the sectionResized signal
 * notes the column, and mouseReleaseEvent passes it to onResized once.
 */
#include "desktop/list_header.h"

#include "desktop/appearance.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace korva::desktop {
namespace {

constexpr QColor Background{0xea, 0xee, 0xf4};
constexpr int Padding = 6;
constexpr int ArrowRoom = 11;

QSize sizeOfText(const std::string& text)
{
    // Measured in the bold font that paintSection uses; line breaks count, so two lines give twice
    // the height.
    return QFontMetrics(boldFont()).size(0, toQt(text));
}

void paintCell(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, Background);
    painter.setPen(colour::Rule);
    painter.drawLine(area.topRight(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
}

void paintText(QPainter& painter, const QRect& area, const std::string& text, Qt::Alignment alignment)
{
    QStringList lines = toQt(text).split('\n');
    for (QString& line : lines)
        line = painter.fontMetrics().elidedText(line, Qt::ElideRight, area.width() + 1);
    painter.setPen(colour::Text);
    painter.drawText(area, static_cast<int>(alignment), lines.join('\n'));
}

} // namespace

ListHeader::ListHeader(const ListView& list) : QHeaderView(Qt::Horizontal), list_(list)
{
    setSectionsClickable(true);
    setMinimumSectionSize(pixelsFor(1));
    // The signal also comes when code sets a width, so it counts only during a drag.
    connect(this, &QHeaderView::sectionResized, this, [this](int column) {
        if (dragging_)
            resized_ = column;
    });
}

int ListHeader::widthOfHeader(int column) const
{
    const ColumnView& view = list_.columns[column];
    // At least 1, as the division below would fail on an empty group. A group text of 120 pixels
    // over three columns asks 40 of each; a header of 50 needs 61 with the arrow, so the result is
    // 61 + 12 = 73.
    const int members = std::max(1, static_cast<int>(groupOf(column).size()));
    return std::max(sizeOfText(view.header).width() + ArrowRoom, sizeOfText(view.group).width() / members)
           + 2 * Padding;
}

QSize ListHeader::sizeHint() const
{
    int height = lineHeight();
    for (const auto& column : list_.columns) {
        const int own = std::max(lineHeight(), sizeOfText(column.header).height() + Padding);
        // The height added for a group must equal the offset of own in paintSection, or the
        // headings would not fit.
        if (column.width > 0)
            height = std::max(height, own + (column.group.empty() ? 0 : lineHeight() - Padding));
    }
    return {length(), height};
}

std::vector<int> ListHeader::groupOf(int column) const
{
    // Gathers neighbours with the same group in display order. A run that ends before the column
    // turns up is dropped: with groups A, A, B, A the last column gets itself alone. Hidden
    // columns do not break a run.
    std::vector<int> run;
    bool found = false;
    for (int other : list_.order) {
        if (list_.columns[other].width == 0)
            continue;
        if (list_.columns[other].group == list_.columns[column].group)
            run.push_back(other);
        else if (found)
            break;
        else
            run.clear();
        found = found || other == column;
    }
    return run;
}

void ListHeader::paintSection(QPainter* painter, const QRect& area, int column) const
{
    const ColumnView& view = list_.columns[column];
    painter->save();
    painter->setClipRect(area);
    painter->setFont(boldFont());
    QRect own = area;
    if (!view.group.empty()) {
        own.setTop(area.top() + lineHeight() - Padding);
        paintGroup(*painter, QRect(area.topLeft(), own.topRight() - QPoint(0, 1)), column);
    }
    paintCell(*painter, own);
    own.adjust(Padding, 0, -Padding, 0);
    if (column == list_.sortColumn) {
        paintArrow(*painter, own);
        // The arrow is already painted at the right edge, and the text now has to stop short of
        // it.
        own.setRight(own.right() - ArrowRoom);
    }
    paintText(*painter, own, view.header, alignmentOf(view.alignment));
    painter->restore();
}

void ListHeader::paintGroup(QPainter& painter, const QRect& area, int column) const
{
    // Each member paints the whole heading, of which only its own part shows.
    QRect whole = area;
    // Section positions ignore scrolling, while area is where the section is painted. A section at
    // 300 painted at 180 gives -120, which puts the other members in the right place.
    const int shift = area.left() - sectionPosition(column);
    for (int member : groupOf(column))
        whole |= QRect(sectionPosition(member) + shift, area.top(), sectionSize(member), area.height());
    paintCell(painter, whole);
    paintText(painter, whole, list_.columns[column].group, Qt::AlignCenter);
}

void ListHeader::paintArrow(QPainter& painter, const QRect& area) const
{
    const QPointF middle(area.right() - 2, area.center().y() + 1);
    // Y grows downwards, so a positive tip points down, for descending order.
    const double tip = list_.descending ? 2.5 : -2.5;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::Accent);
    painter.drawPolygon(QPolygonF({middle + QPointF(-4, -tip), middle + QPointF(4, -tip), middle + QPointF(0, tip)}));
}

void ListHeader::mousePressEvent(QMouseEvent* event)
{
    resized_ = -1;
    QHeaderView::mousePressEvent(event);
}

void ListHeader::mouseMoveEvent(QMouseEvent* event)
{
    dragging_ = true;
    QHeaderView::mouseMoveEvent(event);
    dragging_ = false;
}

void ListHeader::mouseReleaseEvent(QMouseEvent* event)
{
    QHeaderView::mouseReleaseEvent(event);
    // The column is cleared before the callback runs, so one drag is reported once.
    if (resized_ >= 0 && onResized)
        onResized(std::exchange(resized_, -1));
}

void ListHeader::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event); // two quick clicks turn the order twice
}

} // namespace korva::desktop
