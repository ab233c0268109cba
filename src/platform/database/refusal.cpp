/*
 * Turns an engine's refusal of a statement into a sentence that names the tables concerned. A
 * duplicate key needs only the table at hand; for a broken relation the database is queried again,
 * upwards for a parent that is missing or downwards for records that still refer to the doomed
 * ones.
 */
#include "platform/database/refusal.h"

#include "platform/database/column_sql.h"

#include <algorithm>

namespace korva {

namespace {

// The cause is passed on, so a caller can still tell the kinds of refusal apart after the
// rewording.
DatabaseError reworded(const DatabaseError& error, const std::string& explanation)
{
    return DatabaseError(explanation + "\n(" + error.what() + ')', error.cause());
}

std::string nameOf(const Table* table)
{
    // Null means that the search found no culprit, and the sentence still has to read well.
    return table ? std::string(table->name()) : "another table";
}

bool lacksParent(const Relation& relation, const Record& row)
{
    // One null column is enough to make the whole reference empty, so such a row needs no parent,
    // even if its other columns are filled.
    const auto isNull = [&](ColumnRef column) { return storesBlankAsNull(*column) && row.value(*column).isBlank(); };
    return std::ranges::none_of(relation.columns, isNull) && !findRow(relation.parent, row.valuesOf(relation.columns));
}

const Table* findMissingParent(const Table& table, std::span<const Record> rows)
{
    for (const Record& row : rows)
        for (const Relation* relation : table.relations())
            if (lacksParent(*relation, row))
                return &relation->parent;
    return nullptr;
}

Condition childrenOf(const Relation& relation, const Table& parent, const Condition& parents)
{
    // The parents' condition is nested as a subquery, so its values serve the placeholders
    // unchanged. The relation's columns must stand in the order of the parent's primary key.
    const Sql keys = whereClause(parent, parents);
    return Condition(Sql{'(' + nameList(relation.columns) + ") IN (SELECT " + nameList(parent.primaryKey().columns)
                             + " FROM " + aliasedName(parent) + keys.text + ')',
                         keys.values});
}

/// SQLite does not say which relation refused, so both engines are asked the same questions.
const Table* findReferrer(const Table& parent, const Condition& doomed, int depth)
{
    constexpr int MaxDepth = 6; // relations may form cycles
    for (const Table* child : catalogue()) {
        for (const Relation* relation : child->relations()) {
            // Compared by name, as several Table objects may describe one table.
            if (relation->parent.name() != parent.name())
                continue;
            const Condition children = childrenOf(*relation, parent, doomed);
            if (!from(*child).where(children).any())
                continue;
            // Under another rule the search goes on below, with these children as the doomed
            // records: their own children may be what refuses.
            if (relation->onDelete == OnDelete::Refuse)
                return child;
            if (const Table* referrer = depth < MaxDepth ? findReferrer(*child, children, depth + 1) : nullptr)
                return referrer;
        }
    }
    return nullptr;
}

} // namespace

DatabaseError duplicateKey(const DatabaseError& error, const Table& table)
{
    return reworded(error, "A record with the same key already exists in " + nameOf(&table) + '.');
}

DatabaseError missingParent(const DatabaseError& error, const Table& table, std::span<const Record> rows)
{
    return reworded(error, "The record of " + nameOf(&table) + " refers to a record that does not exist in "
                               + nameOf(findMissingParent(table, rows)) + '.');
}

DatabaseError stillReferredTo(const DatabaseError& error, const Table& table, const Condition& where)
{
    return reworded(error, "The record of " + nameOf(&table) + " cannot be deleted, because it is used in "
                               + nameOf(findReferrer(table, where, 0)) + '.');
}

} // namespace korva
