// Selects built from the catalogue, with the same answers on both engines. Values are always bound.
//
//     from(INL).join(INW, INL.WarehouseID == INW.ID).where(isClear(INL.QA_) && INW.SiteID == site).rows()
//
// A comparison with a field is a condition on its column. To compare with what the record buffer holds, read
// it: `MFR2.Sys == MFR1.sys()`.
#pragma once

#include "platform/database/connection.h"
#include "platform/database/table.h"

namespace korva {

/// A condition of SQL. The default one holds for every row and vanishes when combined with `&&`.
class Condition {
public:
    Condition();
    /// Portable SQL with record prefixes as table aliases, for what the operators cannot say.
    explicit Condition(Sql sql);
    Condition(const Condition&);
    Condition(Condition&&) noexcept;
    Condition& operator=(const Condition&);
    Condition& operator=(Condition&&) noexcept;
    ~Condition();

    /// Holds for no row.
    [[nodiscard]] static Condition never();
    /// Its text is empty for the default condition.
    [[nodiscard]] const Sql& sql() const { return sql_; }
    /// It is known to hold only for rows that have `value` in `column`.
    [[nodiscard]] bool pins(const Column& column, const Value& value) const;

private:
    friend Condition operator&&(const Condition& left, const Condition& right);
    friend Condition operator==(const Column& column, const Value& value);

    Sql sql_;
    bool conjunction_ = false; ///< needs no parentheses beside an AND
    std::vector<std::pair<ColumnRef, Value>> pinned_;
};

Condition operator&&(const Condition& left, const Condition& right);
Condition operator||(const Condition& left, const Condition& right);
/// Holds wherever `condition` does not, null or not.
Condition operator!(const Condition& condition);

// Against a value, a null text or number counts as "" or 0, also in a table that a join found no row of. An empty
// date or time equals only an empty one and is neither before nor after any other. Texts are compared without
// trailing blanks, and never cut to the column's size.
Condition operator==(const Column& column, const Value& value);
Condition operator!=(const Column& column, const Value& value);
Condition operator<(const Column& column, const Value& value);
Condition operator<=(const Column& column, const Value& value);
Condition operator>(const Column& column, const Value& value);
Condition operator>=(const Column& column, const Value& value);

// Between two columns null matches nothing, as in SQL.
Condition operator==(const Column& left, const Column& right);
Condition operator!=(const Column& left, const Column& right);
Condition operator<(const Column& left, const Column& right);
Condition operator<=(const Column& left, const Column& right);
Condition operator>(const Column& left, const Column& right);
Condition operator>=(const Column& left, const Column& right);

/// Null, 0 or empty.
[[nodiscard]] Condition isClear(const Column& column);
[[nodiscard]] Condition isSet(const Column& column);
/// Both ends included.
[[nodiscard]] Condition between(const Column& column, const Value& low, const Value& high);
[[nodiscard]] Condition isAnyOf(const Column& column, const std::vector<Value>& values);
/// For a text column and any number of texts, which travel as one value. Null is not among them.
[[nodiscard]] Condition isAmong(const Column& column, const std::vector<std::string>& texts);
/// The text holds `part`, in any case. No character of `part` is special.
[[nodiscard]] Condition contains(const Column& column, std::string_view part);
/// Each column equals the value at its place.
[[nodiscard]] Condition matches(const Columns& columns, const std::vector<Value>& values);
/// The row of `table` with the primary key that `row` has.
[[nodiscard]] Condition hasKeyOf(const Table& table, const Record& row);

enum class Direction { Ascending, Descending };

/// What a transaction that locks rows means to do with them.
enum class Lock { Columns, Keys };

/// Each step answers a new query; the last ones run it and throw DatabaseError. None touches a record buffer.
class Query {
public:
    explicit Query(const Table& table);
    Query(const Query&);
    Query& operator=(const Query&);
    ~Query();

    /// A left outer join that finds at most one row.
    [[nodiscard]] Query join(const Table& table, const Condition& on) const;
    /// A left outer join that may find several rows, each of which gives a row of the result.
    [[nodiscard]] Query joinMany(const Table& table, const Condition& on) const;
    /// Like `join`, but drops the rows for which it finds none.
    [[nodiscard]] Query innerJoin(const Table& table, const Condition& on) const;
    /// Adds to the conditions so far.
    [[nodiscard]] Query where(const Condition& condition) const;
    /// Without it, all columns of the first table.
    [[nodiscard]] Query select(const Columns& columns) const;
    /// Adds to the order so far, with null sorting as blank. Ties, and a query without an order, go by `identity`.
    [[nodiscard]] Query orderBy(const Column& column, Direction direction = Direction::Ascending) const;
    [[nodiscard]] Query limit(int rows) const;
    /// Only the rows of the first table whose keys `kept` holds (see KeysOf), found by those keys without reading the
    /// others. For a kept table that is small beside its base.
    [[nodiscard]] Query through(const Table& kept) const;
    /// Inside a transaction: keeps others from changing the first table's rows until it ends. Rows that refer to
    /// them may still be added meanwhile, unless the lock is for changing their keys or deleting them.
    [[nodiscard]] Query forUpdate(Lock lock = Lock::Columns) const;

    /// One page of a long list: orders by `order`, all in one direction, and keeps the rows after the one that has
    /// the values `start` there (and that one too, when `inclusive`). Without `start`, from the beginning.
    /// `order` must tell all rows apart. In primary-key order this reads no more of the table than it answers.
    [[nodiscard]] Query seek(const Columns& order, Direction direction, const std::vector<Value>& start = {},
                             bool inclusive = false) const;

    [[nodiscard]] const Table& table() const;
    /// What tells result rows apart: the first table's primary key, and that of every `joinMany` table.
    [[nodiscard]] Columns identity() const;
    [[nodiscard]] Sql sql() const;

    [[nodiscard]] std::vector<Record> rows() const;
    [[nodiscard]] std::optional<Record> first() const;
    [[nodiscard]] bool any() const;
    [[nodiscard]] int count() const;
    /// Exact, and 0 without rows.
    [[nodiscard]] Decimal sum(const Column& column) const;

    /// Of the first row. This and the next two are blank without rows.
    template <typename T>
    [[nodiscard]] T value(const Field<T>& field) const
    {
        return firstValue(field).template as<T>();
    }
    template <typename T>
    [[nodiscard]] T max(const Field<T>& field) const
    {
        return aggregate("max", field).template as<T>();
    }
    template <typename T>
    [[nodiscard]] T min(const Field<T>& field) const
    {
        return aggregate("min", field).template as<T>();
    }

private:
    struct Clauses;
    friend Condition exists(const Query& query);

    template <typename Change>
    [[nodiscard]] Query with(Change change) const;
    [[nodiscard]] Value firstValue(const Column& column) const;
    [[nodiscard]] Value aggregate(std::string_view function, const Column& column) const;
    [[nodiscard]] std::string resultList() const;
    [[nodiscard]] std::vector<Record> rowsOf(const Sql& sql) const;

    std::shared_ptr<const Clauses> clauses_;
};

[[nodiscard]] Query from(const Table& table);

/// The query, whose conditions may name columns of the outer one, finds a row.
[[nodiscard]] Condition exists(const Query& query);

/// The whole row with that primary key.
[[nodiscard]] std::optional<Record> findRow(const Table& table, const std::vector<Value>& key);

} // namespace korva
