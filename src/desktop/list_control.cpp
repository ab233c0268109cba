// A List: keeps its table in step with the stretch of rows that the model holds, and asks for more at its ends.
#include "desktop/appearance.h"
#include "desktop/column_widths.h"
#include "desktop/control.h"
#include "desktop/list_table.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <map>

namespace korva::desktop {
namespace {

// In characters. A picture allows for the longest value there could be; most are far shorter.
constexpr int WidestText = 50;
constexpr int NarrowedText = 20;
constexpr int NarrowedNumber = 12;

// Two tables share one model and one selection: self() is the main table, and frozen_ lies over
// its left edge. draw() takes in a new view, and fitToRoom() then settles whatever depends on the
// visible size. What the person does goes to the sink as an Input.
class ListControl : public ControlOf<ListTable> {
public:
    ListControl(const ControlView& view, InputSink& sink, int usualLines)
        : ControlOf(view, sink), usualLines_(usualLines)
    {
        // showList comes before the set-up below, because it replaces the header and sets the
        // model, and with it the selection model, that those steps use.
        for (ListTable* table : tables()) {
            table->showList(*model_, self());
            table->onClicked = [this](int row, bool twice) { takeClick(row, twice); };
            connect(&table->header(), &QHeaderView::sectionClicked, this,
                    [this](int column) { send(Input::ClickHeader, column); });
        }
        setUpFrozenColumns();
        watchHeader();
        self().onRoomChanged = [this] { fitToRoom(); };
        connect(self().verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { askForRowsSoon(); });
    }

    bool takeKey(QKeyEvent& event) override
    {
        // With Ctrl they choose the column to sort by.
        if ((event.key() != Qt::Key_Left && event.key() != Qt::Key_Right) || event.modifiers() & Qt::ControlModifier)
            return false;
        QScrollBar& bar = *self().horizontalScrollBar();
        // The bar counts pixels here, and setValue keeps the result within its range.
        bar.setValue(bar.value() + (event.key() == Qt::Key_Left ? -1 : 1) * pixelsFor(12));
        return true;
    }

    int pageRows() const override
    {
        // Counts whole rows: a viewport of 205 pixels with rows of 20 gives 10. Zero means that
        // the table is not visible.
        return self().isVisible() ? std::max(1, self().viewport()->height() / rowHeight()) : 0;
    }

private:
    /// What the person made of a column, and the width in characters that the model has for it since.
    struct Dragged {
        int pixels;
        int characters;
    };

    const ListView& list() const { return model_->list(); }
    std::array<ListTable*, 2> tables() const { return {&self(), frozen_}; }
    int rowHeight() const { return self().verticalHeader()->defaultSectionSize(); }

    void takeClick(int row, bool twice)
    {
        // A click below the last row arrives as -1 and only asks for the focus.
        if (row < 0)
            askForFocus();
        else
            send(twice ? Input::DoubleClick : Input::SelectRow, row);
    }

    void watchHeader()
    {
        ListHeader& header = self().header();
        header.setSectionsMovable(true);
        // arrangeColumns moves sections too, and drawing_ keeps those moves from being sent as if
        // the person had made them.
        connect(&header, &QHeaderView::sectionMoved, this, [this](int column, int, int position) {
            if (!drawing_)
                send(Input::MoveColumn, column, position);
        });
        header.onResized = [this](int column) { takeResize(column); };
    }

    void takeResize(int resized)
    {
        // From now on the others stay as they are, or the border would not end up where it was let go.
        for (int column : list().order)
            dragged_[column] = {self().columnWidth(column), list().columns[column].width};
        // Stores the number of characters about to be sent rather than the old width. roomOf uses
        // the dragged pixels once the model holds this same number; if the model settles on
        // another, the entry no longer matches and the width is worked out afresh.
        dragged_[resized].characters = charactersIn(self().columnWidth(resized));
        send(Input::ResizeColumn, resized, dragged_[resized].characters);
    }

    void draw(const ControlView& view) override
    {
        // Has to be compared before setList, after which list() is already the new view.
        const bool newRows = view.list.rows != list().rows;
        {
            // Until this block ends, signals that the redraw itself causes neither send a column
            // move, nor ask for rows, nor start fitToRoom.
            const QScopedValueRollback drawing(drawing_, true);
            // The top row is kept as a number in the whole list, since the new stretch may begin
            // elsewhere. With firstRow 100 and the bar at 20 it is 120; if the new stretch starts
            // at 80, the bar goes to 40 and the same row stays on top.
            const std::int64_t top = list().firstRow + self().verticalScrollBar()->value();
            const int left = self().horizontalScrollBar()->value();
            // A request that comes while the table is hidden stays noted until fitToRoom can meet
            // it.
            mustReveal_ = mustReveal_ || view.list.reveal != list().reveal;
            model_->setList(view.list);
            if (newRows)
                measureCells();
            for (ListTable* table : tables())
                table->arrangeColumns(list());
            wishForRoom(view.lines > 0 ? view.lines : usualLines_);
            fitColumns();
            // The bars are restored after the columns have their widths, because setValue cuts a
            // value down to the range of the moment.
            self().horizontalScrollBar()->setValue(left);
            self().verticalScrollBar()->setValue(
                static_cast<int>(std::clamp<std::int64_t>(top - list().firstRow, 0, model_->rowCount())));
            markCurrentRow();
        }
        // Must follow the block above, since fitToRoom returns at once while drawing_ is set.
        fitToRoom();
        if (newRows)
            askForRowsSoon();
    }

    /// The measures only grow, so that columns do not jump to and fro as rows come and go.
    void measureCells()
    {
        const QFontMetrics metrics = self().fontMetrics();
        for (const auto& row : *list().rows) {
            for (int column = 0; column < model_->columnCount(); ++column)
                filled_[column] = std::max(filled_[column], widthOfCell(metrics, toQt(row[column].text)));
        }
    }

    void markCurrentRow()
    {
        // One call marks the row in both tables. Its colour also depends on the focus, of which
        // the selection model sends no signal, hence the repaint of both.
        self().selectionModel()->setCurrentIndex(model_->index(list().current, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        for (ListTable* table : tables())
            table->viewport()->update();
    }

    void wishForRoom(int lines)
    {
        if (!dragged_.empty())
            return; // widening a column is no reason for the window to grow
        // Adds up what surrounds the cells as well: the frame on both sides, the scroll bar and,
        // for the height, the header.
        int width = 2 * self().frameWidth() + self().verticalScrollBar()->sizeHint().width();
        for (const ColumnRoom& room : rooms())
            width += room.wanted;
        self().setWantedSize({std::max(width, pixelsFor(45)),
                              2 * self().frameWidth() + self().header().sizeHint().height() + lines * rowHeight()});
    }

    void fitToRoom()
    {
        // A hidden table has no settled size to fit to; its show event calls this again.
        if (drawing_ || !self().isVisible())
            return;
        fitColumns();
        // The flag is cleared as it is read, so a later resize does not pull the person back to
        // the current row.
        if (std::exchange(mustReveal_, false))
            revealCurrentRow();
        placeFrozenColumns();
    }

    void revealCurrentRow()
    {
        if (list().current < 0)
            return;
        QScrollBar& bar = *self().verticalScrollBar();
        // Scrolls no further than needed: for row 30 and pages of 10 the bar may stand from 21 to
        // 30, so 5 becomes 21 and 25 stays. The lower bound must not pass the upper one, which
        // holds because fitToRoom calls this for a visible table, where pageRows is at least 1.
        bar.setValue(std::clamp(bar.value(), list().current - pageRows() + 1, list().current));
    }

    ColumnRoom roomOf(int column) const
    {
        const ColumnView& view = list().columns[column];
        if (view.width == 0)
            return {};
        // Both widths are the same, so a dragged column asks for exactly the pixels it was given.
        if (const auto found = dragged_.find(column); found != dragged_.end() && found->second.characters == view.width)
            return {found->second.pixels, found->second.pixels};
        const int header = self().header().widthOfHeader(column);
        const int narrowed = view.alignment == Alignment::Right ? NarrowedNumber : NarrowedText;
        // A text column of 80 characters wants 50 and may be narrowed to 20, a right-aligned one
        // to 12, but neither goes below its header. The last value is the longest cell measured so
        // far, or 0.
        return {std::max(header, pixelsFor(std::min(view.width, WidestText))),
                std::max(header, pixelsFor(std::min(view.width, narrowed))),
                filled_.contains(column) ? filled_.at(column) : 0};
    }

    std::vector<ColumnRoom> rooms() const
    {
        // Filled by column number, not by position on screen, as fitColumns looks widths up by
        // column.
        std::vector<ColumnRoom> all;
        for (int column = 0; column < model_->columnCount(); ++column)
            all.push_back(roomOf(column));
        return all;
    }

    /// The widest column of text; the last column when there is none, or once the person has set widths.
    int filler() const
    {
        // Stays -1 when all columns are hidden. Of equally wide text columns the later one wins:
        // 30, 40, 40 picks the third.
        int last = -1;
        int widest = -1;
        for (int column : list().order) {
            const ColumnView& view = list().columns[column];
            if (view.width == 0)
                continue;
            last = column;
            if (view.alignment == Alignment::Left && (widest < 0 || view.width >= list().columns[widest].width))
                widest = column;
        }
        return widest >= 0 && dragged_.empty() ? widest : last;
    }

    void fitColumns()
    {
        const std::vector<int> widths = shareWidth(rooms(), self().viewport()->width(), filler());
        for (int column : list().order)
            if (widths[column] > 0)
                self().setColumnWidth(column, widths[column]);
        // Brings the scroll bar ranges up to date now, because draw() sets the bars straight
        // afterwards.
        self().updateGeometries();
    }

    /// Frozen columns are a second table, which covers the left of the first while that is scrolled sideways.
    void setUpFrozenColumns()
    {
        frozen_->hide();
        frozen_->setFrameShape(QFrame::NoFrame);
        frozen_->setSelectionModel(self().selectionModel());
        frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Borders cannot be dragged here, as takeResize listens to the main table's header alone.
        frozen_->header().setSectionResizeMode(QHeaderView::Fixed);
        frozen_->viewport()->installEventFilter(this);
        // The main table leads and the frozen one follows; wheel turns over the latter reach the
        // main bars through eventFilter.
        connect(self().verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(),
                &QScrollBar::setValue);
        connect(self().horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeFrozenColumns(); });
    }

    void placeFrozenColumns()
    {
        int width = 0;
        // The first columns in display order are the frozen ones; hidden ones among them add no
        // width.
        for (int position = 0; position < std::min(list().frozen, model_->columnCount()); ++position) {
            const int column = list().order[position];
            frozen_->setColumnWidth(column, self().columnWidth(column));
            width += self().columnWidth(column);
        }
        // Takes in the header too, so that the frozen table's own header covers the main one.
        const QRect area = self().viewport()->geometry().united(self().header().geometry());
        // If pixelsFor(20) were 140 and the area 600 wide, the frozen columns would show only
        // while narrower than 460. They also stay hidden until the list is scrolled sideways, as
        // the main table shows them in place until then.
        const bool leavesRoom = width < area.width() - pixelsFor(NarrowedText);
        frozen_->setVisible(width > 0 && leavesRoom && self().horizontalScrollBar()->value() > 0);
        frozen_->setGeometry(area.left(), area.top(), width, area.height());
        frozen_->raise();
        frozen_->updateGeometries();
        // Comes after updateGeometries, which sets the range that this value has to fit.
        frozen_->verticalScrollBar()->setValue(self().verticalScrollBar()->value());
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        const bool sideways = static_cast<QWheelEvent*>(event)->angleDelta().x() != 0;
        (sideways ? self().horizontalScrollBar() : self().verticalScrollBar())->event(event);
        return true;
    }

    void askForRowsSoon()
    {
        if (!drawing_ && missingEnd() != 0)
            sink().whenReady([this] {
                // Asked again because the person may have scrolled, or new rows come in, before
                // the sink was ready.
                if (const int end = missingEnd())
                    send(Input::Scroll, end);
            });
    }

    /// 1 when scrolled to the bottom with more rows below, -1 likewise at the top, else 0.
    int missingEnd() const
    {
        // When the rows all fit, value and maximum are both 0 and the bar is at both ends; the
        // rows below are then asked for first.
        const QScrollBar& bar = *self().verticalScrollBar();
        if (list().moreBelow && bar.value() == bar.maximum())
            return 1;
        return list().moreAbove && bar.value() == 0 ? -1 : 0;
    }

    int usualLines_;
    ListModel* model_ = new ListModel(this);
    ListTable* frozen_ = new ListTable(&self());
    std::map<int, Dragged> dragged_;
    std::map<int, int> filled_; ///< the pixels that the longest cell of each column takes
    // Starts true, so the current row is brought into view when the list first appears.
    bool mustReveal_ = true;
    bool drawing_ = false;
};

} // namespace

Control* makeList(const ControlView& view, InputSink& sink, int usualLines)
{
    return new ListControl(view, sink, usualLines);
}

} // namespace korva::desktop
