#include "platform/database/query.h"

#include "platform/database/column_sql.h"
#include "platform/database/list_order.h"
#include "platform/runtime/text.h"

#include <algorithm>

namespace korva {

namespace {

enum class JoinKind { AtMostOne, Many, Inner };

struct Join {
    const Table* table;
    Condition on;
    JoinKind kind;
};

struct Ordering {
    ColumnRef column;
    Direction direction;
};

/// Where a page starts: at a row's values in the leading columns of the order.
struct PageStart {
    std::vector<Value> values;
    bool inclusive = false;
};

Value sortingParameter(const Column& column, const Value& given)
{
    const Value value = comparableWith(column, given);
    if (isTemporal(column))
        return value.isBlank() ? sortingBlank(column) : value.text();
    return parameterFor(column, value);
}

/// Its rows can be found by their values in this column alone.
bool leadsAnIndex(const Column& column)
{
    const Table& table = column.table();
    const auto leads = [&](const Columns& columns) { return !columns.empty() && columns.front().is(column); };
    return std::ranges::any_of(table.keys(), [&](const Key* key) { return leads(key->columns); })
           || std::ranges::any_of(listOrdersOf(table), [&](const ListOrder* order) { return leads(order->pinned); })
           || std::ranges::any_of(table.relations(),
                                  [&](const Relation* relation) { return leads(relation->columns); });
}

/// A blank value is also found as null, but "x = 0 OR x IS NULL" keeps both engines from reading the index of x in
/// its order. The program never stores null for a blank there, so where no row holds null, which the index tells at
/// once, the test is dropped.
void dropNeedlessNullTests(const Table& table, Sql& sql)
{
    if (table.isView())
        return;
    for (const ColumnRef column : table.columns()) {
        const std::string test = orIsNull(*column);
        if (sql.text.find(test) == std::string::npos || !leadsAnIndex(*column))
            continue;
        if (!execute({"SELECT 1 FROM " + aliasedName(table) + " WHERE " + qualifiedName(*column) + " IS NULL LIMIT 1"})
                 .rows.empty())
            continue;
        for (auto at = sql.text.find(test); at != std::string::npos; at = sql.text.find(test, at))
            sql.text.erase(at, test.size());
    }
}

} // namespace

struct Query::Clauses {
    const Table* table;
    std::shared_ptr<const Columns> selected;
    std::vector<Join> joins;
    Condition condition;
    std::vector<Ordering> order;
    PageStart start;
    std::optional<int> limit;
    std::optional<Lock> forUpdate;
    const Table* kept = nullptr;

    [[nodiscard]] Columns identity() const
    {
        Columns columns = table->primaryKey().columns;
        for (const Join& join : joins)
            if (join.kind == JoinKind::Many)
                std::ranges::copy(join.table->primaryKey().columns, std::back_inserter(columns));
        return columns;
    }

    /// The first table's key is never null, and only the bare column is found in its index.
    [[nodiscard]] std::string sortKey(const Column& column) const
    {
        const std::string name = qualifiedName(column);
        return isAmong(column, table->primaryKey().columns) ? name : withNullAsBlank(column, name);
    }

    /// PostgreSQL sorts by an expression in twice the time it takes to sort by a bare column. Sorted bare, with nulls
    /// before all else, a text differs from the order that counts null as blank only among its blanks; so a page
    /// without a blank is read that way, and one with blanks again. The index of a ListOrder holds the expression.
    [[nodiscard]] const Column* bareSortColumn() const
    {
        if (engine() != Engine::PostgreSQL || order.empty() || !limit || forUpdate)
            return nullptr;
        const Column& column = *order.front().column;
        const auto ordered = [&](const ListOrder* listOrder) { return &listOrder->sorted == &column; };
        if (column.type().kind != Kind::Text || isAmong(column, table->primaryKey().columns)
            || !isAmong(column, *selected) || std::ranges::any_of(listOrdersOf(column.table()), ordered))
            return nullptr;
        return &column;
    }

    [[nodiscard]] Condition afterStart() const
    {
        // Both engines would scan from the first row that has the pinned values if these were compared again.
        std::vector<std::string> keys;
        std::vector<Value> values;
        for (std::size_t place = 0; place < start.values.size(); ++place) {
            const Column& column = *order.at(place).column;
            if (condition.pins(column, start.values[place]))
                continue;
            keys.push_back(sortKey(column));
            values.push_back(sortingParameter(column, start.values[place]));
        }
        if (keys.empty())
            return start.values.empty() || start.inclusive ? Condition() : Condition::never();
        const std::string beyond = order.front().direction == Direction::Ascending ? ">" : "<";
        const Condition after(Sql{'(' + joined(keys, ", ") + ") " + beyond + (start.inclusive ? "= (" : " (")
                                      + placeholders(keys.size()) + ')',
                                  values});
        // SQLite finds an expression in the index of a ListOrder only when it is compared by itself.
        if (engine() == Engine::SQLite && keys.size() > 1 && keys.front().starts_with("COALESCE"))
            return Condition(Sql{keys.front() + ' ' + beyond + "= ?", {values.front()}}) && after;
        return after;
    }

    [[nodiscard]] std::string orderClause(bool bareFirst = false) const
    {
        Columns sorted;
        std::vector<std::string> terms;
        const auto add = [&](ColumnRef column, Direction direction) {
            if (isAmong(*column, sorted))
                return;
            const bool descending = direction == Direction::Descending;
            if (sorted.empty() && bareFirst)
                terms.push_back(qualifiedName(*column) + (descending ? " DESC NULLS LAST" : " NULLS FIRST"));
            else
                terms.push_back(sortKey(*column) + (descending ? " DESC" : ""));
            sorted.push_back(column);
        };
        for (const Ordering& ordering : order)
            add(ordering.column, ordering.direction);
        for (const ColumnRef column : identity())
            add(column, Direction::Ascending);
        return " ORDER BY " + joined(terms, ", ");
    }

    /// Of all rows that the conditions allow, in no order.
    [[nodiscard]] Sql unorderedSelect(const std::string& results) const
    {
        std::string tables = aliasedName(*table);
        Condition found;
        if (kept) {
            // SQLite takes the left side of a CROSS JOIN for the outer loop, whatever it guesses of the others.
            tables = aliasedName(*kept) + " CROSS JOIN " + tables;
            const Columns& key = table->primaryKey().columns;
            for (std::size_t place = 0; place < key.size(); ++place)
                found = found && *key[place] == *kept->columns()[place];
        }
        Sql sql{"SELECT " + results + " FROM " + tables};
        for (const Join& join : joins) {
            sql.text += (join.kind == JoinKind::Inner ? " JOIN " : " LEFT JOIN ") + aliasedName(*join.table) + " ON ";
            sql += join.on.sql().text.empty() ? Sql{"1 = 1"} : join.on.sql();
        }
        sql += whereClause(*table, found && afterStart() && condition);
        // Only where a limit makes the order of the index count.
        if (limit)
            dropNeedlessNullTests(*table, sql);
        return sql;
    }

    [[nodiscard]] Sql orderedSelect(const std::string& results, bool bareFirst = false) const
    {
        Sql sql = unorderedSelect(results);
        sql.text += orderClause(bareFirst);
        if (limit)
            sql.text += " LIMIT " + std::to_string(*limit);
        // Adding a row that refers to a locked one asks for a lock that only the stronger one excludes; taking that
        // for no reason lets two such writers wait for each other.
        if (forUpdate && engine() == Engine::PostgreSQL)
            sql.text += std::string(*forUpdate == Lock::Keys ? " FOR UPDATE OF " : " FOR NO KEY UPDATE OF ")
                        + quotedIdentifier(table->prefix());
        return sql;
    }

    /// The order matters only where it decides which rows are taken, or in which sequence they are locked.
    [[nodiscard]] Sql selectInAnyOrder(const std::string& results) const
    {
        return limit || forUpdate ? orderedSelect(results) : unorderedSelect(results);
    }

    [[nodiscard]] Value aggregate(std::string_view function, const std::string& operand) const
    {
        const Sql rows = selectInAnyOrder(operand + " AS operand");
        return execute({"SELECT " + std::string(function) + "(operand) FROM (" + rows.text + ") AS found", rows.values})
            .first();
    }
};

Query::Query(const Table& table)
    : clauses_(std::make_shared<const Clauses>(Clauses{&table, std::make_shared<const Columns>(table.columns())}))
{
}

Query::Query(const Query&) = default;
Query& Query::operator=(const Query&) = default;
Query::~Query() = default;

template <typename Change>
Query Query::with(Change change) const
{
    auto clauses = std::make_shared<Clauses>(*clauses_);
    change(*clauses);
    Query changed = *this;
    changed.clauses_ = std::move(clauses);
    return changed;
}

Query Query::join(const Table& table, const Condition& on) const
{
    return with([&](Clauses& clauses) { clauses.joins.push_back({&table, on, JoinKind::AtMostOne}); });
}

Query Query::joinMany(const Table& table, const Condition& on) const
{
    return with([&](Clauses& clauses) { clauses.joins.push_back({&table, on, JoinKind::Many}); });
}

Query Query::innerJoin(const Table& table, const Condition& on) const
{
    return with([&](Clauses& clauses) { clauses.joins.push_back({&table, on, JoinKind::Inner}); });
}

Query Query::where(const Condition& condition) const
{
    return with([&](Clauses& clauses) { clauses.condition = clauses.condition && condition; });
}

Query Query::select(const Columns& columns) const
{
    return with([&](Clauses& clauses) { clauses.selected = std::make_shared<const Columns>(columns); });
}

Query Query::orderBy(const Column& column, Direction direction) const
{
    return with([&](Clauses& clauses) { clauses.order.push_back({column, direction}); });
}

Query Query::limit(int rows) const
{
    return with([&](Clauses& clauses) { clauses.limit = std::max(rows, 0); });
}

Query Query::through(const Table& kept) const
{
    if (!kept.keysOf() || kept.keysOf()->base.name() != clauses_->table->name())
        throw std::logic_error(std::string(kept.name()) + " does not keep keys of this query's table.");
    return with([&](Clauses& clauses) { clauses.kept = &kept; });
}

Query Query::forUpdate(Lock lock) const
{
    return with([lock](Clauses& clauses) { clauses.forUpdate = lock; });
}

Query Query::seek(const Columns& order, Direction direction, const std::vector<Value>& start, bool inclusive) const
{
    return with([&](Clauses& clauses) {
        clauses.order.clear();
        for (const ColumnRef column : order)
            clauses.order.push_back({column, direction});
        clauses.start = {start, inclusive};
    });
}

const Table& Query::table() const
{
    return *clauses_->table;
}

Columns Query::identity() const
{
    return clauses_->identity();
}

Sql Query::sql() const
{
    return clauses_->orderedSelect(resultList());
}

std::string Query::resultList() const
{
    std::vector<std::string> results;
    for (const ColumnRef column : *clauses_->selected)
        results.push_back(qualifiedName(*column));
    return joined(results, ", ");
}

std::vector<Record> Query::rows() const
{
    const std::string results = resultList();
    if (const Column* sorted = clauses_->bareSortColumn()) {
        std::vector<Record> records = rowsOf(clauses_->orderedSelect(results, true));
        if (std::ranges::none_of(records, [&](const Record& row) { return row.value(*sorted).isBlank(); }))
            return records;
    }
    return rowsOf(clauses_->orderedSelect(results));
}

std::vector<Record> Query::rowsOf(const Sql& sql) const
{
    const Columns& columns = *clauses_->selected;
    ResultSet result = execute(sql);
    std::vector<Record> records;
    records.reserve(result.rows.size());
    for (std::vector<Value>& values : result.rows) {
        for (std::size_t place = 0; place < columns.size(); ++place)
            values[place] = readFrom(*columns[place], std::move(values[place]));
        records.emplace_back(clauses_->selected, std::move(values));
    }
    return records;
}

std::optional<Record> Query::first() const
{
    std::vector<Record> found = limit(std::min(clauses_->limit.value_or(1), 1)).rows();
    if (found.empty())
        return std::nullopt;
    return std::move(found.front());
}

bool Query::any() const
{
    if (clauses_->forUpdate)
        return count() > 0; // EXISTS would lock only the first row
    Sql sql{"SELECT "};
    return !execute(sql += exists(*this).sql()).first().isBlank();
}

int Query::count() const
{
    if (clauses_->limit || clauses_->forUpdate)
        return clauses_->aggregate("count", "1").as<int>();
    // Only in this form does SQLite count a whole table without reading its rows.
    return execute(clauses_->unorderedSelect("count(*)")).first().as<int>();
}

Decimal Query::sum(const Column& column) const
{
    return clauses_->aggregate("sum", qualifiedName(column)).decimal();
}

Value Query::firstValue(const Column& column) const
{
    const auto row = select({column}).first();
    return row ? row->value(column) : Value::blank(column.type().kind);
}

Value Query::aggregate(std::string_view function, const Column& column) const
{
    return readFrom(column, clauses_->aggregate(function, qualifiedName(column)));
}

Query from(const Table& table)
{
    return Query(table);
}

Condition exists(const Query& query)
{
    Sql rows = query.clauses_->selectInAnyOrder("1");
    return Condition(Sql{"EXISTS (" + rows.text + ')', std::move(rows.values)});
}

std::optional<Record> findRow(const Table& table, const std::vector<Value>& key)
{
    return from(table).where(matches(table.primaryKey().columns, key)).first();
}

} // namespace korva
