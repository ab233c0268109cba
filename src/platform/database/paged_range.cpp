#include "platform/database/paged_range.h"

#include "platform/database/column_sql.h"

namespace korva {

namespace {

/// Sorting so many takes a few milliseconds.
constexpr int MostRowsToSort = 1000;

bool isFull(const Column& column, int low, int high)
{
    return !execute({"SELECT 1 FROM " + aliasedName(column.table()) + " WHERE " + qualifiedName(column)
                         + " BETWEEN ? AND ? LIMIT 1 OFFSET ?",
                     {low, high, MostRowsToSort}})
                .rows.empty();
}

} // namespace

Condition pagedRange(const Column& column, int low, int high)
{
    const Condition range = between(column, low, high);
    // PostgreSQL knows from its statistics.
    if (engine() != Engine::SQLite || !isFull(column, low, high))
        return range;
    // The sign keeps SQLite from looking into the parentheses for an index to use.
    return Condition(Sql{"+(" + range.sql().text + ')', range.sql().values});
}

} // namespace korva
