// A movable, bounded stretch of a query's rows, with a current row. Pages are found by key, never by offset or count.
#pragma once

#include "platform/database/query.h"

namespace korva {

class RowPager {
public:
    static constexpr int PageRows = 100;
    static constexpr int MostRows = 4 * PageRows;

    /// Without `sort`, in the order of the query's identity. Holds no rows until it is told where to go.
    RowPager(const Query& query, Columns selected, const Column* sort, Direction direction);

    void goToFirst();
    void goToLast();
    /// To the first row that satisfies the condition; false, and no move, when there is none.
    bool goTo(const Condition& condition);
    /// To where `row` would stand: to itself, else the next, else the last. It must have the columns of this order.
    void goNear(const Record& row);
    /// Up (negative) or down, stopping at the ends.
    void move(int rows);
    void pick(int index);
    /// Reads one more page above (-1) or below (1), letting go of rows at the other end.
    void extend(int side);
    /// Reads the current row again in place; false when it no longer belongs to the query.
    bool rereadCurrent();

    [[nodiscard]] const std::vector<Record>& rows() const { return rows_; }
    [[nodiscard]] const std::optional<Record>& current() const { return current_; }
    /// -1 when the stretch has moved away from the current row.
    [[nodiscard]] int currentIndex() const;
    [[nodiscard]] bool moreAbove() const { return moreAbove_; }
    [[nodiscard]] bool moreBelow() const { return moreBelow_; }
    /// Rows let go at the top, less those added there.
    [[nodiscard]] std::int64_t shift() const { return shift_; }
    /// Changes whenever the rows do.
    [[nodiscard]] int revision() const { return revision_; }
    [[nodiscard]] Condition isRow(const Record& row) const { return matches(identity_, row.valuesOf(identity_)); }

private:
    struct Page {
        std::vector<Record> rows; ///< in the list's order
        bool more = false;
    };

    [[nodiscard]] Page read(int side, const Record* start, bool inclusive = false) const;
    void hold(Page page, int side);

    Query query_;
    Columns identity_;
    Columns order_;
    Direction direction_;

    std::vector<Record> rows_;
    std::optional<Record> current_;
    bool moreAbove_ = false;
    bool moreBelow_ = false;
    std::int64_t shift_ = 0;
    int revision_ = 0;
};

} // namespace korva
