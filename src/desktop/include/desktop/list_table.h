// The table in which a list's rows show. It selects nothing by itself: it reports clicks and shows what it is told.
#pragma once

#include "desktop/list_header.h"

#include <QAbstractTableModel>
#include <QTableView>

namespace korva::desktop {

/// The pixels that a cell needs to show all of `text`.
[[nodiscard]] int widthOfCell(const QFontMetrics& metrics, const QString& text);

class ListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    [[nodiscard]] const ListView& list() const { return list_; }
    void setList(const ListView& list);

    [[nodiscard]] int rowCount(const QModelIndex& = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int column, Qt::Orientation orientation, int role) const override;

private:
    ListView list_{.rows = std::make_shared<RowsView>()};
};

class ListTable : public QTableView {
public:
    explicit ListTable(QWidget* parent = nullptr);

    /// The current row stands out more while `focusHolder` has the focus.
    void showList(ListModel& model, QWidget& focusHolder);
    [[nodiscard]] ListHeader& header() const;
    /// Puts the columns in the list's order and hides those without width.
    void arrangeColumns(const ListView& list);
    void setWantedSize(QSize size);
    [[nodiscard]] QSize sizeHint() const override { return wanted_; }
    [[nodiscard]] QSize minimumSizeHint() const override;
    using QTableView::updateGeometries;

    /// The row is -1 for a click below the last one.
    std::function<void(int row, bool twice)> onClicked;
    std::function<void()> onRoomChanged;

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    QSize wanted_;
};

} // namespace korva::desktop
