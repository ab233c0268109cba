// The header of a list: flat, with a shared heading above grouped columns and an arrow at the sort column.
#pragma once

#include "platform/runtime/view.h"

#include <QHeaderView>

#include <functional>

namespace korva::desktop {

class ListHeader : public QHeaderView {
public:
    /// The list is read whenever the header is painted.
    explicit ListHeader(const ListView& list);

    /// The width at which a column's header, and its share of its group's, show in full.
    [[nodiscard]] int widthOfHeader(int column) const;
    [[nodiscard]] QSize sizeHint() const override;

    /// Called when the person lets go of the border that they dragged.
    std::function<void(int column)> onResized;

private:
    void paintSection(QPainter* painter, const QRect& area, int column) const override;
    void paintGroup(QPainter& painter, const QRect& area, int column) const;
    void paintArrow(QPainter& painter, const QRect& area) const;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    /// The visible neighbours that share a column's group, itself among them, from left to right.
    [[nodiscard]] std::vector<int> groupOf(int column) const;

    const ListView& list_;
    bool dragging_ = false;
    int resized_ = -1;
};

} // namespace korva::desktop
