#include "platform/database/definitions.h"

#include "platform/database/column_sql.h"
#include "platform/database/list_order.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace korva {

namespace {

bool onSQLite()
{
    return engine() == Engine::SQLite;
}

/// As the engine keeps the name that quotedIdentifier writes.
std::string keptName(std::string_view name)
{
    const std::string quoted = quotedIdentifier(name);
    return quoted.substr(1, quoted.size() - 2);
}

std::string engineType(const Column& column)
{
    const ValueType& type = column.type();
    if (!onSQLite())
        return sqlType(type) + (type.kind == Kind::Text ? " COLLATE \"C\"" : "");
    if (type.kind == Kind::Decimal)
        return "TEXT COLLATE decimal";
    return isTemporal(column) ? "TEXT" : sqlType(type);
}

std::string columnDefinition(const Column& column)
{
    std::string definition = sqlName(column) + ' ' + engineType(column);
    if (isInPrimaryKey(column))
        definition += " NOT NULL";
    if (!storesBlankAsNull(column))
        definition += column.type().isNumber() ? " DEFAULT 0" : " DEFAULT ''";
    return definition;
}

/// An SQLite client that lacks our collation could not write to an index that uses it.
std::string indexedColumns(const Columns& columns)
{
    std::vector<std::string> terms;
    for (const ColumnRef column : columns)
        terms.push_back(sqlName(*column)
                        + (onSQLite() && column->type().kind == Kind::Decimal ? " COLLATE BINARY" : ""));
    return '(' + joined(terms, ", ") + ')';
}

std::string indexedColumns(const ListOrder& order)
{
    const std::string pinned = order.pinned.empty() ? "" : nameList(order.pinned) + ", ";
    return '(' + pinned + withNullAsBlank(order.sorted, sqlName(order.sorted)) + ", "
           + nameList(order.sorted.table().primaryKey().columns) + ')';
}

std::string foreignKey(const Relation& relation)
{
    return "FOREIGN KEY (" + nameList(relation.columns) + ") REFERENCES " + sqlName(relation.parent) + " ("
           + nameList(relation.parent.primaryKey().columns) + ") ON UPDATE CASCADE"
           + (relation.onDelete == OnDelete::Cascade ? " ON DELETE CASCADE" : "");
}

SchemaObject tableDefinition(const Table& table)
{
    std::vector<std::string> parts;
    for (const ColumnRef column : table.columns())
        parts.push_back(columnDefinition(*column));
    parts.push_back("PRIMARY KEY " + indexedColumns(table.primaryKey().columns));
    // SQLite cannot add them later, and does not mind a parent that is not there yet.
    if (onSQLite())
        for (const Relation* relation : table.relations())
            parts.push_back(foreignKey(*relation));
    // Stored in key order, so that a page of a list is one stretch of the file.
    const std::string name = keptName(table.name());
    return {"table", name, name,
            "CREATE TABLE " + sqlName(table) + " (\n    " + joined(parts, ",\n    ")
                + (onSQLite() ? "\n) WITHOUT ROWID" : "\n)")};
}

bool leadsWith(const Columns& index, const Columns& columns)
{
    return index.size() >= columns.size()
           && std::all_of(index.begin(), index.begin() + std::ssize(columns),
                          [&](ColumnRef column) { return isAmong(*column, columns); });
}

std::vector<SchemaObject> indexDefinitions(const Table& table)
{
    std::vector<SchemaObject> script;
    int count = 0;
    const auto create = [&](const auto& columns, bool unique, std::string_view where) {
        const std::string name = std::string(table.name()) + "_key" + std::to_string(++count);
        script.push_back({"index", keptName(name), keptName(table.name()),
                          std::string(unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + quotedIdentifier(name)
                              + " ON " + sqlName(table) + ' ' + indexedColumns(columns)
                              + (where.empty() ? "" : " WHERE ") + std::string(where)});
    };
    std::vector<Columns> indexed;
    for (const Key* key : table.keys()) {
        if (key->role != Key::Role::Primary)
            create(key->columns, key->role == Key::Role::Unique, key->where);
        if (key->where.empty())
            indexed.push_back(key->columns);
    }
    for (const ListOrder* order : listOrdersOf(table))
        create(*order, false, {});
    // Without these, deleting a parent would read all of this table.
    for (const Relation* relation : table.relations()) {
        if (std::ranges::any_of(indexed, [&](const Columns& index) { return leadsWith(index, relation->columns); }))
            continue;
        create(relation->columns, false, {});
        indexed.push_back(relation->columns);
    }
    return script;
}

/// Makes a view's computed column compare and sort like a table's, and by the very value that is read from it.
std::string viewColumn(const Column& column)
{
    const ValueType& type = column.type();
    const std::string name = sqlName(column);
    if (type.kind == Kind::Text && !onSQLite())
        return "CAST(" + name + " AS TEXT) COLLATE \"C\"";
    if (type.kind != Kind::Decimal)
        return name;
    const std::string places = std::to_string(type.size > 0 ? type.places : Decimal::Places);
    if (!onSQLite())
        return "round(CAST(" + name + " AS NUMERIC), " + places + ')';
    return "CAST(CASE typeof(" + name + ") WHEN 'real' THEN round(" + name + ", " + places + ") ELSE " + name
           + " END AS TEXT) COLLATE decimal";
}

/// PostgreSQL cannot merge a view that begins with WITH into the statement that reads it, so that a join could not
/// seek the view's rows by their key; SQLite cannot name the columns of a subquery.
SchemaObject viewDefinition(const Table& view)
{
    std::vector<std::string> results;
    for (const ColumnRef column : view.columns())
        results.push_back(viewColumn(*column) + " AS " + sqlName(*column));
    const std::string names = " (" + nameList(view.columns()) + ")";
    const std::string select(view.viewSelect());
    const std::string head = "CREATE VIEW " + sqlName(view) + " AS ";
    const std::string name = keptName(view.name());
    if (onSQLite())
        return {"view", name, name,
                head + "WITH declared" + names + " AS (\n" + select + "\n) SELECT " + joined(results, ", ")
                    + " FROM declared"};
    return {"view", name, name,
            head + "SELECT " + joined(results, ", ") + " FROM (\n" + select + "\n) AS declared" + names};
}

/// `condition` about the row that NEW names, made about the one that `row` names.
std::string aboutRow(std::string_view condition, std::string_view row)
{
    std::string text(condition);
    const auto partOfName = [&](std::size_t at) {
        return at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
    };
    for (auto at = text.find("NEW."); at != std::string::npos; at = text.find("NEW.", at + 4))
        if (!partOfName(at))
            text.replace(at, 3, row);
    return text;
}

std::string sameKey(const Columns& columns, const std::string& left, std::string_view row)
{
    std::vector<std::string> terms;
    for (const ColumnRef column : columns)
        terms.push_back(left + sqlName(*column) + " = " + std::string(row) + '.' + sqlName(*column));
    return joined(terms, " AND ");
}

/// Brings the kept keys up to date for the rows of the base that the old or new written rows select. SQLite names
/// each such row OLD or NEW in a trigger for each row. PostgreSQL hands a trigger for a whole statement a table of
/// them, and plans the statements here anew each time, as plans made while a large load began would not fit its end.
std::string refreshedKeys(const Table& kept, const KeysOf::Source& source, bool old)
{
    const KeysOf& keys = *kept.keysOf();
    const Columns& key = keys.base.primaryKey().columns;
    const std::string keyNames = '(' + nameList(key) + ')';
    std::vector<std::string> qualified;
    std::vector<std::string> written;
    for (const ColumnRef column : key) {
        qualified.push_back(qualifiedName(*column));
        written.push_back("written." + sqlName(*column));
    }
    const std::string selected = "SELECT " + joined(qualified, ", ") + " FROM " + aliasedName(keys.base) + " WHERE ";
    const bool ownRow = source.rows.empty();
    const std::string row = onSQLite() ? (old ? "OLD" : "NEW") : "written";
    std::string rows =
        ownRow ? sameKey(key, quotedIdentifier(keys.base.prefix()) + '.', row) : aboutRow(source.rows, row);
    // A base row's old key may be gone from the base.
    std::string deleted = ownRow ? sameKey(key, "", row) : keyNames + " IN (" + selected + rows + ')';
    if (!onSQLite()) {
        const std::string rowsTable = old ? " FROM korva_old AS written" : " FROM korva_new AS written";
        rows = "EXISTS (SELECT 1" + rowsTable + " WHERE " + rows + ')';
        deleted = keyNames + " IN (" + (ownRow ? "SELECT " + joined(written, ", ") + rowsTable : selected + rows) + ')';
    }
    // Whoever else wrote what these rows depend on waits here until they are decided, so that the last to decide
    // sees all that was written; otherwise two could each miss the other's. A write of a base row holds it already.
    // Someone who wrote the same rows at the same time may still have added the key already.
    const std::string statements[] = {
        onSQLite() || ownRow ? std::string()
                             : selected + rows + " ORDER BY " + joined(qualified, ", ") + " FOR NO KEY UPDATE OF "
                                   + quotedIdentifier(keys.base.prefix()),
        "DELETE FROM " + sqlName(kept) + " WHERE " + deleted,
        "INSERT INTO " + sqlName(kept) + ' ' + keyNames + ' ' + selected + '(' + rows + ") AND ("
            + std::string(keys.where) + ") ON CONFLICT DO NOTHING",
    };
    std::string body;
    for (const std::string& statement : statements)
        if (!statement.empty())
            body += onSQLite() ? statement + ";\n" : "EXECUTE $sql$" + statement + "$sql$;\n";
    return body;
}

std::vector<SchemaObject> triggerDefinition(const Table& kept, const KeysOf::Source& source, std::string_view event)
{
    const std::string unquoted =
        lowerCase(std::string(kept.name()) + '_' + std::string(source.table.name()) + '_' + std::string(event));
    const std::string name = quotedIdentifier(unquoted);
    const std::string table = keptName(source.table.name());
    std::string body;
    if (event != "INSERT")
        body += refreshedKeys(kept, source, true);
    if (event != "DELETE")
        body += refreshedKeys(kept, source, false);
    if (onSQLite()) {
        std::string when = std::string(event);
        if (event == "UPDATE") {
            Columns watched = source.watched;
            if (source.rows.empty())
                for (const ColumnRef column : source.table.primaryKey().columns)
                    if (!isAmong(*column, watched))
                        watched.push_back(column);
            when += " OF " + nameList(watched);
        }
        return {{"trigger", keptName(unquoted), table,
                 "CREATE TRIGGER " + name + " AFTER " + when + " ON " + sqlName(source.table) + " FOR EACH ROW BEGIN\n"
                     + body + "END"}};
    }
    const std::string tables = event == "INSERT"   ? "NEW TABLE AS korva_new"
                               : event == "DELETE" ? "OLD TABLE AS korva_old"
                                                   : "OLD TABLE AS korva_old NEW TABLE AS korva_new";
    return {{"function", keptName(unquoted), "",
             "CREATE FUNCTION " + name + "() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN\n" + body
                 + "RETURN NULL;\nEND $$"},
            {"trigger", keptName(unquoted), table,
             "CREATE TRIGGER " + name + " AFTER " + std::string(event) + " ON " + sqlName(source.table)
                 + " REFERENCING " + tables + " FOR EACH STATEMENT EXECUTE FUNCTION " + name + "()"}};
}

std::vector<SchemaObject> triggerDefinitions(const Table& kept)
{
    const Columns& key = kept.keysOf()->base.primaryKey().columns;
    if (kept.columns().size() != key.size()
        || !std::ranges::equal(kept.columns(), key,
                               [](ColumnRef left, ColumnRef right) { return left->name() == right->name(); }))
        throw std::logic_error(std::string(kept.name()) + " must have the columns of its base's primary key.");
    std::vector<SchemaObject> script;
    for (const KeysOf::Source& source : kept.keysOf()->sources)
        for (const std::string_view event : {"INSERT", "UPDATE", "DELETE"})
            std::ranges::move(triggerDefinition(kept, source, event), std::back_inserter(script));
    return script;
}

} // namespace

std::string sqlType(const ValueType& type)
{
    const std::string size = std::to_string(type.size);
    switch (type.kind) {
    case Kind::Text:
        return type.size > 0 ? "VARCHAR(" + size + ')' : "TEXT";
    case Kind::Byte:
    case Kind::Short:
        return "SMALLINT";
    case Kind::Long:
        return "INTEGER";
    case Kind::Real:
        return "DOUBLE PRECISION";
    case Kind::Decimal:
        return type.size > 0 ? "NUMERIC(" + size + ',' + std::to_string(type.places) + ')' : "NUMERIC";
    case Kind::Date:
        return "DATE";
    case Kind::Time:
        return "TIME(2)"; // no finer than a record holds it, or a row would not be found by what was read from it
    case Kind::Timestamp:
        return "TIMESTAMP(2)";
    }
    throw std::logic_error("Unknown kind of field");
}

std::vector<SchemaObject> catalogueObjects()
{
    std::vector<SchemaObject> tables;
    std::vector<SchemaObject> relations;
    std::vector<SchemaObject> views;
    std::vector<SchemaObject> triggers;
    for (const Table* table : catalogue()) {
        if (table->isView()) {
            views.push_back(viewDefinition(*table));
            continue;
        }
        tables.push_back(tableDefinition(*table));
        std::ranges::move(indexDefinitions(*table), std::back_inserter(tables));
        if (table->keysOf())
            std::ranges::move(triggerDefinitions(*table), std::back_inserter(triggers));
        if (!onSQLite())
            for (const Relation* relation : table->relations())
                relations.push_back({"", "", keptName(table->name()),
                                     "ALTER TABLE " + sqlName(*table) + " ADD " + foreignKey(*relation)});
    }
    for (std::vector<SchemaObject>* more : {&relations, &views, &triggers})
        std::ranges::move(*more, std::back_inserter(tables));
    return tables;
}

std::string catalogueDefinitions()
{
    std::string script;
    for (const SchemaObject& object : catalogueObjects())
        script += object.sql + ";\n";
    return script;
}

} // namespace korva
