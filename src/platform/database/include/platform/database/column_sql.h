// How the catalogue's tables, columns and values appear in SQL. Nothing outside this folder includes it.
#pragma once

#include "platform/database/query.h"

namespace korva {

/// `"in_location"`
[[nodiscard]] std::string sqlName(const Table& table);
/// `"in_location" AS "inl"`
[[nodiscard]] std::string aliasedName(const Table& table);
/// `"locationid"`
[[nodiscard]] std::string sqlName(const Column& column);
/// `"inl"."locationid"`
[[nodiscard]] std::string qualifiedName(const Column& column);
/// `"siteid", "locationid"`
[[nodiscard]] std::string nameList(const Columns& columns);
/// `?, ?, ?`
[[nodiscard]] std::string placeholders(std::size_t count);

/// What a comparison ends with when it also holds for null.
[[nodiscard]] std::string orIsNull(const Column& column);
/// " WHERE ..." for a statement whose first table is `table`; empty for the default condition.
[[nodiscard]] Sql whereClause(const Table& table, const Condition& condition);
Sql& operator+=(Sql& sql, const Sql& more);

/// A date, time or timestamp.
[[nodiscard]] bool isTemporal(const Column& column);
[[nodiscard]] bool isAmong(const Column& column, const Columns& columns);
[[nodiscard]] bool isInPrimaryKey(const Column& column);
/// A date or time, or the last column of an optional relation.
[[nodiscard]] bool storesBlankAsNull(const Column& column);

/// `value` in the column's kind, neither cut nor rounded.
[[nodiscard]] Value comparableWith(const Column& column, const Value& value);
/// What to bind for a value of the column's kind.
[[nodiscard]] Value parameterFor(const Column& column, Value value);
/// What the engine answered for the column, as a record holds it.
[[nodiscard]] Value readFrom(const Column& column, Value answered);

/// What null sorts as. Those of dates and times come before all others, both as text and as PostgreSQL reads them.
[[nodiscard]] std::string sortingBlank(const Column& column);
/// What the column, which SQL knows as `name`, is sorted by.
[[nodiscard]] std::string withNullAsBlank(const Column& column, std::string name);

} // namespace korva
