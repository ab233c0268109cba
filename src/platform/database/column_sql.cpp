#include "platform/database/column_sql.h"

#include "platform/runtime/text.h"

#include <algorithm>

namespace korva {

namespace {

/// A whole number stays one, for PostgreSQL uses the index of an integer column only then.
Value wholeIfPossible(const Value& value)
{
    if (std::holds_alternative<std::int64_t>(value.content()))
        return value;
    const Decimal number = value.decimal();
    constexpr int Int64Digits = 18;
    return number == number.rounded(0) && number.fits(Int64Digits, 0) ? Value(number.toInteger()) : Value(number);
}

/// ASCII without a zero, which is valid UTF-8 as it stands, and without trailing blanks.
bool isPlainText(const Value& value)
{
    const auto* text = std::get_if<std::string>(&value.content());
    return text && (text->empty() || text->back() != ' ')
           && std::ranges::all_of(*text, [](char byte) { return byte > 0; });
}

/// Sizes are not enforced: what another program has stored must be shown, and found again by its key.
Value converted(const ValueType& type, Value&& value)
{
    switch (type.kind) {
    case Kind::Text:
        if (isPlainText(value))
            return std::move(value);
        return clipped(validUtf8(value.text()));
    case Kind::Byte:
    case Kind::Short:
    case Kind::Long:
        return value.integer();
    case Kind::Decimal:
        return type.size > 0 ? value.decimal().rounded(type.places) : value.decimal();
    default:
        return value.storedAs(type);
    }
}

} // namespace

std::string sqlName(const Table& table)
{
    return quotedIdentifier(table.name());
}

std::string aliasedName(const Table& table)
{
    return sqlName(table) + " AS " + quotedIdentifier(table.prefix());
}

std::string sqlName(const Column& column)
{
    return quotedIdentifier(column.name());
}

std::string qualifiedName(const Column& column)
{
    return quotedIdentifier(column.table().prefix()) + '.' + sqlName(column);
}

std::string nameList(const Columns& columns)
{
    std::vector<std::string> names;
    for (const ColumnRef column : columns)
        names.push_back(sqlName(*column));
    return joined(names, ", ");
}

std::string placeholders(std::size_t count)
{
    return joined(std::vector<std::string>(count, "?"), ", ");
}

std::string orIsNull(const Column& column)
{
    return " OR " + qualifiedName(column) + " IS NULL";
}

std::string sortingBlank(const Column& column)
{
    if (column.type().kind == Kind::Time)
        return "-00:00:01";
    return isTemporal(column) ? "-infinity" : column.type().isNumber() ? "0" : "";
}

std::string withNullAsBlank(const Column& column, std::string name)
{
    const Kind kind = column.type().kind;
    const bool onSQLite = engine() == Engine::SQLite;
    if (kind == Kind::Time && !onSQLite)
        name = "CAST(" + name + " AS INTERVAL)"; // no time is earlier than midnight
    const bool storedAsNumber = column.type().isNumber() && kind != Kind::Decimal;
    const std::string blank = storedAsNumber ? sortingBlank(column) : '\'' + sortingBlank(column) + '\'';
    return "COALESCE(" + name + ", " + blank + (kind == Kind::Decimal && onSQLite ? ") COLLATE decimal" : ")");
}

Sql whereClause(const Table& table, const Condition& condition)
{
    Sql sql = condition.sql();
    if (sql.text.empty())
        return sql;
    // The first table's key is never null, and asking would keep the engines from reading it in index order.
    for (const ColumnRef column : table.primaryKey().columns) {
        const std::string needless = orIsNull(*column);
        for (auto at = sql.text.find(needless); at != std::string::npos; at = sql.text.find(needless, at))
            sql.text.erase(at, needless.size());
    }
    sql.text.insert(0, " WHERE ");
    return sql;
}

Sql& operator+=(Sql& sql, const Sql& more)
{
    sql.text += more.text;
    sql.values.insert(sql.values.end(), more.values.begin(), more.values.end());
    return sql;
}

bool isTemporal(const Column& column)
{
    return column.type().kind != Kind::Text && !column.type().isNumber();
}

bool isAmong(const Column& column, const Columns& columns)
{
    return std::ranges::any_of(columns, [&](ColumnRef other) { return other.is(column); });
}

bool isInPrimaryKey(const Column& column)
{
    return isAmong(column, column.table().primaryKey().columns);
}

bool storesBlankAsNull(const Column& column)
{
    const auto endsWithIt = [&](const Relation* relation) { return relation->columns.back().is(column); };
    return isTemporal(column)
           || (std::ranges::any_of(column.table().relations(), endsWithIt) && !isInPrimaryKey(column));
}

Value comparableWith(const Column& column, const Value& value)
{
    switch (column.type().kind) {
    case Kind::Text:
        return clipped(value.text());
    case Kind::Byte:
    case Kind::Short:
    case Kind::Long:
        return wholeIfPossible(value);
    case Kind::Real:
        return value.real();
    case Kind::Decimal:
        return value.decimal();
    case Kind::Date:
        return value.date();
    case Kind::Time:
        return value.time();
    case Kind::Timestamp:
        return value.timestamp();
    }
    return value;
}

Value parameterFor(const Column& column, Value value)
{
    // SQLite keeps and compares decimals as text, and PostgreSQL gives a text the column's type.
    return column.type().kind == Kind::Decimal ? Value(value.text()) : std::move(value);
}

Value readFrom(const Column& column, Value answered)
{
    if (answered.isNull())
        return Value::blank(column.type().kind);
    try {
        return converted(column.type(), std::move(answered));
    } catch (const OverflowError&) {
        return Value::blank(column.type().kind); // one absurd value must not make a whole list unreadable
    }
}

} // namespace korva
