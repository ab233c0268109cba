/*
 * Holds a sliding stretch of a query's rows for a list and reads more in pages as the current row
 * moves. Each page is sought from the first or last row held, and rows beyond MostRows are dropped
 * at the opposite end. The current row is kept as a copy and found again by its identity columns,
 * so it survives even when its page has been dropped. Changes to the held rows raise revision_,
 * and shift_ records how far extending has moved them.
 */
#include "platform/harbu/row_pager.h"

#include <algorithm>

namespace korva {

namespace {

constexpr int Above = -1;
constexpr int Below = 1;

void addMissing(Columns& columns, const Columns& wanted)
{
    for (const ColumnRef& column : wanted) {
        if (std::ranges::none_of(columns, [&](const ColumnRef& held) { return held.is(*column); }))
            columns.push_back(column);
    }
}

} // namespace

RowPager::RowPager(const Query& query, Columns selected, const Column* sort, Direction direction)
    : query_(query), identity_(query.identity()), direction_(direction)
{
    if (sort)
        order_.push_back(*sort);
    // The identity columns settle ties in the sort column. Without them, seeking past the last of
    // several equal values could skip or repeat rows.
    addMissing(order_, identity_);

    Columns columns = query.table().columns();
    addMissing(columns, selected);
    addMissing(columns, order_);
    query_ = query.select(columns);
}

RowPager::Page RowPager::read(int side, const Record* start, bool inclusive) const
{
    // Reading above runs against the list's order, so that the limit keeps the rows nearest to the
    // start; they are turned round again below.
    const bool ascending = (direction_ == Direction::Ascending) == (side == Below);
    Page page{query_
                  .seek(order_, ascending ? Direction::Ascending : Direction::Descending,
                        start ? start->valuesOf(order_) : std::vector<Value>{}, inclusive)
                  .limit(PageRows + 1)
                  .rows()};
    // One row more than a page is asked for, merely to learn whether others follow. It is the
    // farthest from the start, so it must go before the page is reversed.
    page.more = page.rows.size() > PageRows;
    if (page.more)
        page.rows.pop_back();
    if (side == Above)
        std::ranges::reverse(page.rows);
    return page;
}

/// Starts afresh from a page that was read towards `side`, on the row it was read from.
void RowPager::hold(Page page, int side)
{
    rows_ = std::move(page.rows);
    moreAbove_ = side == Above && page.more;
    moreBelow_ = side == Below && page.more;
    current_.reset();
    if (!rows_.empty())
        current_ = side == Below ? rows_.front() : rows_.back();
    shift_ = 0;
    ++revision_;
}

void RowPager::goToFirst()
{
    hold(read(Below, nullptr), Below);
}

void RowPager::goToLast()
{
    hold(read(Above, nullptr), Above);
}

bool RowPager::goTo(const Condition& condition)
{
    const std::optional<Record> row = query_.where(condition).first();
    if (row)
        goNear(*row);
    return row.has_value();
}

void RowPager::goNear(const Record& row)
{
    Page page = read(Below, &row, true);
    // Nothing lies at or below the row, so the last page is the nearest.
    if (page.rows.empty())
        return goToLast();
    hold(std::move(page), Below);
    // Assumed, as extend would otherwise read nothing; extend then sets it to what it finds.
    moreAbove_ = true;
    extend(Above);
    // The rows put in front belong to the new stretch and are not a shift of the old one.
    shift_ = 0;
}

void RowPager::extend(int side)
{
    if (rows_.empty() || !(side == Below ? moreBelow_ : moreAbove_))
        return;
    const Page page = read(side, side == Below ? &rows_.back() : &rows_.front());
    rows_.insert(side == Below ? rows_.end() : rows_.begin(), page.rows.begin(), page.rows.end());
    // With MostRows + 5 rows after a page below, the first 5 go and shift_ rises by 5. After a
    // page of 20 above, shift_ falls by 20, whatever is cut at the end.
    const auto surplus = std::max<std::ptrdiff_t>(std::ssize(rows_) - MostRows, 0);
    if (side == Below) {
        rows_.erase(rows_.begin(), rows_.begin() + surplus);
        shift_ += surplus;
        moreBelow_ = page.more;
        moreAbove_ |= surplus > 0;
    } else {
        rows_.erase(rows_.end() - surplus, rows_.end());
        shift_ -= std::ssize(page.rows);
        moreAbove_ = page.more;
        moreBelow_ |= surplus > 0;
    }
    ++revision_;
}

void RowPager::move(int rows)
{
    // The current row may have been dropped from the stretch. It is passed as a copy because hold
    // resets current_.
    if (current_ && currentIndex() < 0)
        goNear(Record(*current_));
    if (!current_)
        return;
    // One extension brings at most a page, so a longer step could not be served.
    rows = std::clamp(rows, -PageRows, PageRows);
    if (const int target = currentIndex() + rows; target < 0 || target >= std::ssize(rows_))
        extend(target < 0 ? Above : Below);
    // The index is looked up again because extending may have moved the row: at index 2, a step of
    // -5 with 20 rows added in front starts from 22 and ends at 17. Where no more rows exist, the
    // step stops at the edge.
    pick(std::clamp(currentIndex() + rows, 0, static_cast<int>(rows_.size()) - 1));
}

void RowPager::pick(int index)
{
    if (index >= 0 && index < std::ssize(rows_))
        current_ = rows_[index];
}

int RowPager::currentIndex() const
{
    if (!current_)
        return -1;
    const auto isCurrent = [this](const Record& row) {
        return std::ranges::all_of(identity_,
                                   [&](const ColumnRef& key) { return row.value(*key) == current_->value(*key); });
    };
    const auto found = std::ranges::find_if(rows_, isCurrent);
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

bool RowPager::rereadCurrent()
{
    // A row that was deleted or no longer meets the query is not found; the copy and the held rows
    // then stay as they were.
    const std::optional<Record> fresh = current_ ? query_.where(isRow(*current_)).first() : std::nullopt;
    if (!fresh)
        return false;
    // The row keeps its place even when its sort value has changed.
    if (const int index = currentIndex(); index >= 0)
        rows_[index] = *fresh;
    current_ = fresh;
    ++revision_;
    return true;
}

} // namespace korva
