#include "platform/harbu/file_manager.h"

namespace korva {

namespace {

/// Answers whether there was a row.
bool load(const Table& table, const std::optional<Record>& row)
{
    if (row)
        table.buffer() = {*row, row};
    else
        table.clear();
    return row.has_value();
}

DatabaseError rowVanished(const Table& table)
{
    return DatabaseError("The record is no longer in " + std::string(table.name())
                             + ". Someone else has deleted it or changed its key.",
                         DatabaseError::Cause::RowVanished);
}

const Record& storedRow(const Table& table)
{
    const std::optional<Record>& stored = table.buffer().stored;
    if (!stored)
        throw DatabaseError("No record of " + std::string(table.name()) + " has been read.",
                            DatabaseError::Cause::RowVanished);
    return *stored;
}

std::optional<Record> readAgain(const Table& table, const Record& row)
{
    return from(table).where(hasKeyOf(table, row)).first();
}

Assignments changesBetween(const Record& stored, const Record& current)
{
    Assignments changes;
    for (const ColumnRef column : current.columns())
        if (current.value(*column) != stored.value(*column))
            changes.push_back({column, current.value(*column)});
    return changes;
}

} // namespace

bool FILEMANAGER::FetchByKey(const Table& table, const std::vector<Value>& key)
{
    return load(table, findRow(table, key));
}

bool FILEMANAGER::LookupByKey(const Table& table, const Condition& condition)
{
    return load(table, from(table).where(condition).first());
}

bool FILEMANAGER::RereadRow(const Table& table)
{
    const std::optional<Record>& stored = table.buffer().stored;
    const std::optional<Record> row = stored ? readAgain(table, *stored) : std::nullopt;
    return row && load(table, row);
}

void FILEMANAGER::InsertRow(const Table& table)
{
    load(table, insertInto(table, table.buffer().current));
}

void FILEMANAGER::UpdateRow(const Table& table)
{
    const Record current = table.buffer().current;
    const Record& stored = storedRow(table);
    if (update(table, changesBetween(stored, current), hasKeyOf(table, stored)) == 0)
        throw rowVanished(table);
    load(table, current);
}

void RELATIONMANAGER::DeleteRow(const Table& table)
{
    if (deleteFrom(table, hasKeyOf(table, storedRow(table))) == 0)
        throw rowVanished(table);
    table.buffer().stored.reset();
}

} // namespace korva
