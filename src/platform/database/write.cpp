/*
 * Builds and runs the statements that insert, update, delete and copy rows, and calls the
 * program's own triggers after them. Without triggers a set of rows is written by one statement;
 * with triggers the rows are written one by one inside a single transaction, and the actions run
 * after each. Values given by callers pass through storedParameter, which turns certain blanks
 * into null. Apart from copyRows, writes go through runWrite, whose transaction is undone before a
 * refusal is put into words. The registered triggers are one list for the whole process, so adding
 * one changes the path that later writes to its table take.
 */
#include "platform/database/write.h"

#include "platform/database/column_sql.h"
#include "platform/database/refusal.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <array>
#include <future>

namespace korva {

namespace {

using Cause = DatabaseError::Cause;

// `action` gets a null `before` for an insert and a null `after` for a deletion; an update passes
// both.
struct RegisteredTrigger {
    const Table* table;
    void (*action)(const Record* before, const Record* after);
};

std::vector<RegisteredTrigger>& triggers()
{
    // Built on the first call, so addTrigger also works while other static objects are still being
    // initialised.
    static std::vector<RegisteredTrigger> all;
    return all;
}

bool hasTriggers(const Table& table)
{
    return std::ranges::any_of(triggers(), [&](const auto& trigger) { return trigger.table->name() == table.name(); });
}

/// The column of `table` that `column` is, though it may belong to another record over the same table.
const Column& counterpart(const Table& table, const Column& column)
{
    // An index means the same place only in tables of the same name. Without this check a column
    // of another table would silently pick an unrelated one, or run past the end.
    if (column.table().name() != table.name())
        throw std::logic_error(column.label() + " is not a column of " + std::string(table.name()));
    return *table.columns()[column.index()];
}

/// A whole row of `table` with the values of `source`.
Record asRowOf(const Table& table, const Record& source)
{
    // Columns that `source` lacks keep what a fresh Record of the table holds, so the result can
    // be used where a value is needed for each column.
    Record row(table);
    for (std::size_t place = 0; place < source.columns().size(); ++place)
        row.set(counterpart(table, *source.columns()[place]), source.values()[place]);
    return row;
}

Record withValues(const Table& table, Record row, const Assignments& values)
{
    // When a column is assigned twice, the later value wins.
    for (const auto& [column, value] : values)
        row.set(counterpart(table, *column), value);
    return row;
}

void fireTriggers(const Table& table, const Record* before, const Record* after)
{
    // Actions run in the order they were registered. An action must not call addTrigger, since a
    // growing vector would invalidate this loop.
    for (const RegisteredTrigger& trigger : triggers()) {
        if (trigger.table->name() != table.name())
            continue;
        // The records are rebuilt over the columns of the Table that was registered, which may be
        // another object of the same name. Values are carried over by position, so `before` and
        // `after` must be whole rows in table order.
        const auto columns = std::make_shared<const Columns>(trigger.table->columns());
        const Record old = before ? Record(columns, before->values()) : Record();
        const Record written = after ? Record(columns, after->values()) : Record();
        trigger.action(before ? &old : nullptr, after ? &written : nullptr);
    }
}

/// `blankAsNull` is storesBlankAsNull(column), which a caller of many rows finds once.
Value storedParameter(const Column& column, Value value, bool blankAsNull)
{
    if (!blankAsNull || !value.isBlank())
        return parameterFor(column, std::move(value));
    // A key column cannot take the null that its blank would become, so the write is refused here
    // with the column's name instead of by the engine.
    if (isInPrimaryKey(column))
        throw DatabaseError(std::string(column.name()) + " must be filled in: it is part of the key of "
                            + std::string(column.table().name()) + '.');
    return {};
}

Value storedParameter(const Column& column, const Value& value)
{
    return storedParameter(column, value, storesBlankAsNull(column));
}

/// Runs a write in a transaction of its own, so that the reason for a refusal can be looked for afterwards.
template <typename Write, typename ExplainRelation>
auto runWrite(const Table& table, Write write, ExplainRelation explainRelation)
{
    // The catch stands outside atomically, so the failed write is already rolled back when
    // explainRelation runs. That matters because it may query the tables, which PostgreSQL refuses
    // in a transaction with a failed statement. Causes other than these two pass through
    // unchanged.
    try {
        return atomically(write);
    } catch (const DatabaseError& error) {
        if (error.cause() == Cause::DuplicateKey)
            throw duplicateKey(error, table);
        if (error.cause() == Cause::Relation)
            throw explainRelation(error);
        throw;
    }
}

void insertRows(const Table& table, std::span<const Record> rows)
{
    // Each row becomes one tuple, and the loop below pushes the values row by row in the same
    // column order. `rows` must not be empty, or nothing would follow VALUES.
    const std::string tuple = '(' + placeholders(table.columns().size()) + ')';
    Sql sql{"INSERT INTO " + sqlName(table) + " (" + nameList(table.columns()) + ") VALUES "
            + joined(std::vector(rows.size(), tuple), ", ")};
    for (const Record& row : rows)
        for (const ColumnRef column : table.columns())
            sql.values.push_back(storedParameter(*column, row.value(*column)));
    runWrite(
        table, [&] { execute(sql); }, [&](const DatabaseError& error) { return missingParent(error, table, rows); });
}

/// Fills the parameters of `count` rows from the row `start` on, in the order of the table's columns.
using SliceMaker = std::function<void(std::size_t start, std::size_t count, std::span<Value> parameters)>;

/// Without triggers, in one statement that takes the rows a slice at a time, so that few are held at once. While the
/// engine writes one slice, another thread makes the next. `explainRelation` words a refusal for a missing parent.
template <typename ExplainRelation>
void insertInBulk(const Table& table, std::size_t rows, const SliceMaker& make, ExplainRelation explainRelation)
{
    if (rows == 0)
        return;
    constexpr std::size_t SliceValues = 1 << 16;
    const std::size_t width = table.columns().size();
    // A table of 10 columns gets slices of 65536 / 10 = 6553 rows. The minimum of 1 keeps a table
    // with more columns than SliceValues moving forward.
    const std::size_t sliceRows = std::max<std::size_t>(1, SliceValues / width);
    // One slice is read by the engine while the other is filled; `turn` is the index of the one to
    // hand over next.
    std::array<std::vector<Value>, 2> slices;
    std::size_t made = 0;
    std::size_t turn = 0;
    const auto startMaking = [&](std::vector<Value>& slice) {
        // `made` counts rows handed out for making, not rows finished, so start and count are
        // copied into the task. With 10 columns, 15000 rows go out as 6553, 6553 and 1894.
        const std::size_t start = made;
        const std::size_t count = std::min(sliceRows, rows - start);
        made += count;
        // The first is made at once: a thread would only delay the rows of a small insert.
        return std::async(start == 0 ? std::launch::deferred : std::launch::async,
                          [&make, &slice, start, count, width] {
                              // The storage is reused, so a slice may still hold values from two
                              // slices earlier until `make` overwrites them.
                              slice.resize(count * width);
                              make(start, count, slice);
                          });
    };
    // Declared after the slices, so that a slice being made is finished before they go.
    std::future<void> making = startMaking(slices[turn]);
    // Hands over the finished slice and starts the next one, in the buffer handed over the time
    // before. A span is therefore valid only until the following call. An empty span ends the
    // rows.
    const auto next = [&]() -> std::span<const Value> {
        if (!making.valid())
            return {};
        // Waits for the slice and rethrows here, on the writing thread, whatever `make` threw, so
        // that the transaction is undone. It also leaves `making` invalid, which ends the rows
        // unless another slice is started below.
        making.get();
        const std::vector<Value>& ready = slices[turn];
        turn ^= 1;
        if (made < rows)
            making = startMaking(slices[turn]);
        return ready;
    };
    runWrite(
        table, [&] { insertEach(sqlName(table) + " (" + nameList(table.columns()) + ')', width, next); },
        [&](const DatabaseError& error) {
            // explainRelation may call the same maker again, which must not run on two threads at
            // once.
            if (making.valid())
                making.wait();
            return explainRelation(error);
        });
}

/// For each column of the table, whether it stores a blank as null.
std::vector<bool> blanksAsNull(const Table& table)
{
    std::vector<bool> asNull;
    for (const ColumnRef column : table.columns())
        asNull.push_back(storesBlankAsNull(*column));
    return asNull;
}

void insertInBulk(const Table& table, const std::vector<Record>& rows)
{
    const Columns& columns = table.columns();
    const std::vector<bool> asNull = blanksAsNull(table);
    const auto make = [&](std::size_t start, std::size_t count, std::span<Value> parameters) {
        // Parameters lie row after row: with 3 columns, the third row of a slice starts at place
        // 6. Each column must advance the iterator exactly once, or the later rows shift.
        auto parameter = parameters.begin();
        for (const Record& row : std::span(rows).subspan(start, count)) {
            // A record of the table itself holds every column in its place.
            std::optional<Record> whole;
            if (&row.columns() != &columns)
                whole = asRowOf(table, row);
            const std::vector<Value>& given = whole ? whole->values() : row.values();
            for (std::size_t place = 0; place < columns.size(); ++place)
                *parameter++ = storedParameter(*columns[place], given[place], asNull[place]);
        }
    };
    // Whole rows are built again for the explanation, so the cost of holding them all at once is
    // paid only after a refusal.
    insertInBulk(table, rows.size(), make, [&](const DatabaseError& error) {
        std::vector<Record> whole;
        for (const Record& row : rows)
            whole.push_back(asRowOf(table, row));
        return missingParent(error, table, whole);
    });
}

// Matches by name because the two tables differ, and an index in one says nothing about the other.
const Column& sameNamed(const Table& table, const Column& column)
{
    const auto found =
        std::ranges::find_if(table.columns(), [&](ColumnRef mine) { return mine->name() == column.name(); });
    if (found == table.columns().end())
        throw std::logic_error(std::string(table.name()) + " has no column " + std::string(column.name()));
    return **found;
}

int updateRows(const Table& table, const Assignments& values, const Condition& where)
{
    // Collecting the values in a record first settles repeated assignments, so a column stands
    // once in SET with its last value. It also throws for a column of another table, which the
    // comparison of indexes below would not notice.
    const Record assigned = withValues(table, Record(table), values);
    std::vector<std::string> settings;
    Sql sql;
    for (const ColumnRef column : table.columns()) {
        if (std::ranges::none_of(values, [&](const auto& value) { return value.column->index() == column->index(); }))
            continue;
        settings.push_back(sqlName(*column) + " = ?");
        sql.values.push_back(storedParameter(*column, assigned.value(*column)));
    }
    sql.text = "UPDATE " + aliasedName(table) + " SET " + joined(settings, ", ");
    // The condition comes last, so that its parameters follow those of SET, in the order of the
    // placeholders.
    sql += whereClause(table, where);
    return runWrite(
        table, [&] { return static_cast<int>(execute(sql).changed); },
        [&](const DatabaseError& error) {
            // The update has been undone, so the first matching row still has its old values;
            // laying the new ones over it gives a row as it would have been. Only that row is used
            // for the explanation.
            const Record refused = withValues(table, from(table).where(where).first().value_or(Record(table)), values);
            return missingParent(error, table, {&refused, 1});
        });
}

int deleteRows(const Table& table, const Condition& where)
{
    Sql sql{"DELETE FROM " + aliasedName(table)};
    sql += whereClause(table, where);
    return runWrite(
        table, [&] { return static_cast<int>(execute(sql).changed); },
        [&](const DatabaseError& error) { return stillReferredTo(error, table, where); });
}

/// For a table with triggers: locks the rows, and counts those for which `write` answers true.
template <typename Write>
int writeEachRow(const Table& table, const Condition& where, Write write)
{
    // One transaction spans all rows, so an exception from a write or a trigger undoes the earlier
    // rows too.
    return atomically([&] {
        int written = 0;
        for (const Record& row : from(table).where(where).forUpdate(Lock::Keys).rows())
            written += write(row);
        return written;
    });
}

// Answers the highest number within `scope` plus one: 41 gives 42. The number is not reserved
// beyond the lock, so the row must be inserted in the same transaction.
Value drawNumber(const Column& column, const Condition& scope)
{
    const Table& table = column.table();
    // Must come before the query, or two sessions could read the same maximum. The lock is on the
    // column as a whole, so draws for different scopes wait for each other as well.
    lockUntilCommit(sqlName(table) + '.' + sqlName(column));
    Sql highest{"SELECT max(" + qualifiedName(column) + ") FROM " + aliasedName(table)};
    return Value(execute(highest += whereClause(table, scope)).first().decimal() + 1).storedAs(column.type());
}

bool needsNumber(const Table& table, const Record& row)
{
    const Key& key = table.primaryKey();
    // Only the last key column is numbered, and a number the caller has filled in stands.
    return key.autoNumbered && row.value(*key.columns.back()).isBlank();
}

void giveNumber(const Table& table, Record& row)
{
    const Columns& key = table.primaryKey().columns;
    const Columns scope(key.begin(), key.end() - 1);
    row.set(*key.back(), drawNumber(*key.back(), matches(scope, row.valuesOf(scope))));
}

} // namespace

Record insertInto(const Table& table, Record row)
{
    row = asRowOf(table, row);
    if (!needsNumber(table, row) && !hasTriggers(table)) {
        insertRows(table, {&row, 1});
        return row;
    }
    // Drawing and inserting share this transaction because drawNumber's lock ends with it, and a
    // trigger that throws takes the row back with it.
    return atomically([&] {
        if (needsNumber(table, row))
            giveNumber(table, row);
        insertRows(table, {&row, 1});
        if (!hasTriggers(table))
            return row;
        fireTriggers(table, nullptr, &row);
        // If a trigger removed the row or changed its key, the row as inserted is returned.
        return from(table).where(hasKeyOf(table, row)).first().value_or(row); // a trigger may have changed it
    });
}

Record insertInto(const Table& table, const Assignments& values)
{
    return insertInto(table, withValues(table, Record(table), values));
}

// `make` is called from another thread for slices after the first, though never for two rows at
// once. After a refusal it is called again from row 0, so it must give the same row for the same
// number.
void insertMade(const Table& table, std::size_t rows, const RowMaker& make)
{
    if (hasTriggers(table))
        throw std::logic_error("Rows are made in bulk only for tables without triggers of the program");
    const Columns& columns = table.columns();
    const std::vector<bool> asNull = blanksAsNull(table);
    const auto fill = [&](std::size_t start, std::size_t count, std::span<Value> parameters) {
        for (std::size_t row = 0; row < count; ++row) {
            const std::span<Value> values = parameters.subspan(row * columns.size(), columns.size());
            // The maker must set every value, because the span may still hold those of an earlier
            // row.
            make(start + row, values);
            for (std::size_t place = 0; place < columns.size(); ++place) {
                const Column& column = *columns[place];
                values[place] = storedParameter(column, values[place].storedAs(column.type()), asNull[place]);
            }
        }
    };
    insertInBulk(table, rows, fill, [&](const DatabaseError& error) {
        std::vector<Record> made;
        std::vector<Value> values(columns.size());
        for (std::size_t row = 0; row < rows; ++row) {
            make(row, values);
            Record& record = made.emplace_back(table);
            for (std::size_t place = 0; place < columns.size(); ++place)
                record.set(*columns[place], values[place]);
        }
        return missingParent(error, table, made);
    });
}

// Unlike insertInto, this draws no numbers, so automatic keys must already be filled in.
void insertAll(const Table& table, const std::vector<Record>& rows)
{
    if (!hasTriggers(table)) {
        insertInBulk(table, rows);
        return;
    }
    // A trigger must see the table as it is after its own row, not after a later one.
    Transaction transaction;
    for (const Record& given : rows) {
        const Record row = asRowOf(table, given);
        insertRows(table, {&row, 1});
        fireTriggers(table, nullptr, &row);
    }
    // Reached only when every row and its triggers went through.
    transaction.commit();
}

int drawnNumber(const Field<int>& column)
{
    // Compares addresses, so `column` must be the very object that the table names as drawn.
    if (column.table().drawnColumn() != &column)
        throw std::logic_error(column.label() + " is not drawn");
    // Here the number comes from the highest stored one, so two calls with no insert between them
    // give the same number, whereas a PostgreSQL sequence moves on with each call.
    if (engine() == Engine::SQLite)
        return drawNumber(column, {}).as<int>();
    std::string name = sqlName(column);
    // pg_get_serial_sequence reads the table as an identifier, which may be quoted, but takes the
    // column name literally, so the surrounding quotes are cut off: "ID" with its quotes has 4
    // characters, and the 2 from place 1 remain.
    name = name.substr(1, name.size() - 2);
    return static_cast<int>(
        execute({"SELECT nextval(pg_get_serial_sequence(?, ?))", {sqlName(column.table()), name}}).first().integer());
}

int copyRows(const Table& into, const Table& source, const Condition& where, const Assignments& constants)
{
    if (hasTriggers(into))
        throw std::logic_error("Rows are copied only into tables without triggers of the program");
    std::vector<std::string> selected;
    Sql sql;
    for (const ColumnRef column : into.columns()) {
        // A constant takes the place of the source column: for columns A, B and C with B given,
        // the query selects A, a parameter and C. The parameters of the constants precede those of
        // the condition, as in the text.
        const auto given = std::ranges::find_if(
            constants, [&](const Assignment& constant) { return &counterpart(into, *constant.column) == &*column; });
        if (given != constants.end()) {
            selected.push_back("?");
            sql.values.push_back(storedParameter(*column, given->value));
        } else {
            selected.push_back(qualifiedName(sameNamed(source, *column)));
        }
    }
    sql.text = "INSERT INTO " + sqlName(into) + " (" + nameList(into.columns()) + ") SELECT " + joined(selected, ", ")
               + " FROM " + aliasedName(source);
    // Without a savepoint of its own: it runs inside its caller's transaction, which fails with it.
    return static_cast<int>(execute(sql += whereClause(source, where)).changed);
}

void refreshStatistics(const Table& table)
{
    // SQLite plans without statistics unless it was asked to keep them. What the key's columns hold is what a join by
    // the key is planned by; the others would take several times as long to count.
    if (engine() == Engine::PostgreSQL)
        executeScript("ANALYZE " + sqlName(table) + " (" + nameList(table.primaryKey().columns) + ')');
}

int update(const Table& table, const Assignments& values, const Condition& where)
{
    // SET cannot be empty, so with nothing to assign the matching rows are just counted. upsert
    // relies on this.
    if (values.empty())
        return from(table).where(where).count();
    if (!hasTriggers(table))
        return updateRows(table, values, where);
    return writeEachRow(table, where, [&](const Record& before) {
        // Each row is addressed by the key it had before, so the key itself may be among the
        // assigned values. A trigger of an earlier row may have removed this one; it is then
        // neither reported nor counted.
        if (updateRows(table, values, hasKeyOf(table, before)) == 0)
            return false;
        const Record after = withValues(table, before, values);
        fireTriggers(table, &before, &after);
        return true;
    });
}

int deleteFrom(const Table& table, const Condition& where)
{
    if (!hasTriggers(table))
        return deleteRows(table, where);
    return writeEachRow(table, where, [&](const Record& before) {
        if (deleteRows(table, hasKeyOf(table, before)) == 0)
            return false;
        fireTriggers(table, &before, nullptr);
        return true;
    });
}

void upsert(const Table& table, const Assignments& values)
{
    const Record row = withValues(table, Record(table), values);
    Assignments others = values;
    // For a table of key columns only, nothing remains. update then counts the rows with this key,
    // so an existing row is found and not inserted again.
    std::erase_if(others, [](const Assignment& value) { return isInPrimaryKey(*value.column); });
    const auto updated = [&] { return update(table, others, hasKeyOf(table, row)) > 0; };
    atomically([&] {
        if (updated())
            return;
        // runWrite has undone just the failed insert by the time of the catch, so the outer
        // transaction can go on with a second update. If the duplicate is in another unique index,
        // that update finds no row with this key and the error goes on to the caller.
        try {
            insertInto(table, row);
        } catch (const DatabaseError& error) {
            // Someone else may have inserted the row in between.
            if (error.cause() != Cause::DuplicateKey || !updated())
                throw;
        }
    });
}

int nextNumber(const Field<int>& column, const Condition& scope)
{
    return drawNumber(column, scope).as<int>();
}

// Keeps the address of `table`, which must outlive later writes. From then on the table is written
// row by row, and insertMade and copyRows refuse it.
void addTrigger(const Table& table, void (*action)(const Record* before, const Record* after))
{
    triggers().push_back({&table, action});
}

} // namespace korva
