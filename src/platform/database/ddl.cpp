#include "platform/database/ddl.h"

#include "platform/database/definitions.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <vector>

namespace korva {

namespace {

/// FNV-1a, which unlike std::hash is the same in every build.
std::string fingerprintOf(std::string_view definitions)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : definitions)
        hash = (hash ^ byte) * 0x100000001b3;
    return std::to_string(hash);
}

/// The table in which a plant keeps the fingerprint of the catalogue that made it.
const std::string CatalogueTable = "CREATE TABLE korva_catalogue (fingerprint TEXT NOT NULL PRIMARY KEY)";
/// On PostgreSQL, the description of what the catalogue makes, as the owner's connection made it, for the connections
/// of a role that may make nothing, not even temporary tables, to compare with.
const std::string ReferenceTable = "korva_schema";

/// A schema as its engine describes it: each table, column, index, constraint, trigger, view, function and rule, by
/// its kind, its table and its name, with the whole of its definition. A plant's must be what the catalogue makes,
/// or its own triggers, views and tables would run inside the program's writes, or mislead what it reads.
class Description {
public:
    void add(const std::string& kind, const std::string& table, const std::string& name, std::string definition)
    {
        objects_[{rankOf(kind), kind, table, name}] = std::move(definition);
    }

    /// "it has the trigger mallory of VQUser, which KORVA does not make"; tables come first, then what they hold.
    [[nodiscard]] std::optional<std::string> firstDifference(const Description& made) const
    {
        auto found = objects_.begin();
        auto expected = made.objects_.begin();
        while (found != objects_.end() || expected != made.objects_.end()) {
            if (expected == made.objects_.end() || (found != objects_.end() && found->first < expected->first))
                return "it has the " + named(found->first) + ", which KORVA does not make";
            if (found == objects_.end() || expected->first < found->first)
                return "it lacks the " + named(expected->first);
            if (found->second != expected->second)
                return "its " + named(found->first) + " is not as KORVA makes it";
            ++found;
            ++expected;
        }
        return std::nullopt;
    }

    /// Each object: its kind, table, name and definition.
    [[nodiscard]] std::vector<std::vector<Value>> rows() const
    {
        std::vector<std::vector<Value>> all;
        for (const auto& [key, definition] : objects_)
            all.push_back({std::get<1>(key), std::get<2>(key), std::get<3>(key), definition});
        return all;
    }

    /// Leaves out the shape of one table, though not what else it may carry, such as triggers.
    void withoutShapeOf(const std::string& table)
    {
        std::erase_if(objects_, [&](const auto& object) {
            const std::string& kind = std::get<1>(object.first);
            return std::get<2>(object.first) == table && kind != "trigger" && kind != "rule" && kind != "policy";
        });
    }

private:
    using Key = std::tuple<int, std::string, std::string, std::string>;

    static int rankOf(const std::string& kind)
    {
        static const std::vector<std::string> order{"table", "view", "column", "index", "constraint", "trigger"};
        return static_cast<int>(std::ranges::find(order, kind) - order.begin());
    }

    static std::string named(const Key& key)
    {
        const auto& [rank, kind, table, name] = key;
        return kind + ' ' + name + (table.empty() || table == name ? "" : " of " + table);
    }

    std::map<Key, std::string> objects_;
};

/// SQLite keeps each object as the very statement that made it, which the catalogue can give. What SQLite makes by
/// itself is named sqlite_..., which no statement may name.
Description describedSQLite()
{
    Description found;
    for (const auto& row : execute({"SELECT type, tbl_name, name, sql FROM sqlite_master"}).rows) {
        const std::string name = row[2].text();
        if (!name.starts_with("sqlite_") || (row[0] != "index" && row[0] != "table"))
            found.add(row[0].text(), row[1].text(), name, row[3].text());
    }
    return found;
}

Description madeOnSQLite()
{
    Description made;
    made.add("table", "korva_catalogue", "korva_catalogue", CatalogueTable);
    for (const SchemaObject& object : catalogueObjects())
        made.add(object.kind, object.table, object.name, object.sql);
    return made;
}

/// Of the schema whose oid `schema` selects, with its own name and pg_temp taken out of every definition, so that
/// the same catalogue made in two schemas is described alike. Of what PostgreSQL makes by itself for a table, the
/// triggers of its relations count only as being enabled or not, and its row types not at all.
Description describedPostgreSQL(const std::string& schema)
{
    std::string query = R"(
SELECT CASE WHEN c.relkind IN ('r', 'p', 'f') THEN 'table' WHEN c.relkind IN ('v', 'm') THEN 'view'
            WHEN c.relkind IN ('i', 'I') THEN 'index' ELSE 'relation' END,
       coalesce((SELECT t.relname FROM pg_index i JOIN pg_class t ON t.oid = i.indrelid WHERE i.indexrelid = c.oid),
                c.relname),
       c.relname,
       c.relkind::text || CASE WHEN c.relrowsecurity THEN ' with row security' ELSE '' END
       || coalesce(' ' || CASE WHEN c.relkind IN ('v', 'm') THEN pg_get_viewdef(c.oid)
                               WHEN c.relkind IN ('i', 'I') THEN pg_get_indexdef(c.oid) END, '')
FROM pg_class c WHERE c.relnamespace = ($schema)
UNION ALL
SELECT 'column', c.relname, a.attname,
       format_type(a.atttypid, a.atttypmod) || CASE WHEN a.attnotnull THEN ' not null' ELSE '' END
       || coalesce(' default ' || pg_get_expr(d.adbin, d.adrelid), '')
       || coalesce(' collate ' || (SELECT collname FROM pg_collation WHERE oid = a.attcollation), '')
       || ', number ' || row_number() OVER (PARTITION BY a.attrelid ORDER BY a.attnum)
FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid AND c.relnamespace = ($schema)
LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum
WHERE a.attnum > 0 AND NOT a.attisdropped AND c.relkind IN ('r', 'p', 'f', 'v', 'm')
UNION ALL
SELECT 'constraint', c.relname, o.conname, pg_get_constraintdef(o.oid)
FROM pg_constraint o JOIN pg_class c ON c.oid = o.conrelid AND c.relnamespace = ($schema)
UNION ALL
SELECT 'trigger', c.relname, t.tgname, t.tgenabled::text || ' ' || pg_get_triggerdef(t.oid)
FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid AND c.relnamespace = ($schema) WHERE NOT t.tgisinternal
UNION ALL
SELECT 'enabling of the relation triggers', c.relname, '', string_agg(DISTINCT t.tgenabled::text, '')
FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid AND c.relnamespace = ($schema) WHERE t.tgisinternal
GROUP BY c.relname
UNION ALL
SELECT 'rule', c.relname, r.rulename, pg_get_ruledef(r.oid)
FROM pg_rewrite r JOIN pg_class c ON c.oid = r.ev_class AND c.relnamespace = ($schema) WHERE r.rulename <> '_RETURN'
UNION ALL
SELECT 'policy', c.relname, p.polname, coalesce(pg_get_expr(p.polqual, p.polrelid), '')
FROM pg_policy p JOIN pg_class c ON c.oid = p.polrelid AND c.relnamespace = ($schema)
UNION ALL
SELECT 'function', '', p.proname || '(' || pg_get_function_identity_arguments(p.oid) || ')',
       CASE WHEN p.prokind IN ('f', 'p') THEN pg_get_functiondef(p.oid) ELSE p.prokind::text END
FROM pg_proc p WHERE p.pronamespace = ($schema)
UNION ALL
SELECT 'operator', '', o.oprname || '(' || format_type(o.oprleft, NULL) || ', ' || format_type(o.oprright, NULL) || ')',
       o.oprcode::text
FROM pg_operator o WHERE o.oprnamespace = ($schema)
UNION ALL
SELECT 'schema', '', quote_ident(nspname) || '.', '' FROM pg_namespace WHERE oid = ($schema))";
    for (auto at = query.find("$schema"); at != std::string::npos; at = query.find("$schema", at))
        query.replace(at, 7, schema);
    const ResultSet found = execute({query});
    std::vector<std::string> qualifiers{"pg_temp."};
    for (const auto& row : found.rows)
        if (row[0] == "schema")
            qualifiers.push_back(row[2].text());
    Description described;
    for (const auto& row : found.rows) {
        std::string definition = row[3].text();
        for (const std::string& qualifier : qualifiers)
            for (auto at = definition.find(qualifier); at != std::string::npos; at = definition.find(qualifier, at))
                definition.erase(at, qualifier.size());
        if (row[0] != "schema")
            described.add(row[0].text(), row[1].text(), row[2].text(), definition);
    }
    return described;
}

/// What the owner stored for a connection that may make nothing, described by a server of the same version.
Description storedReference(const std::string& version)
{
    Description stored;
    const ResultSet rows =
        execute({"SELECT kind, tbl, name, definition FROM " + ReferenceTable + " WHERE version = ?", {version}});
    if (rows.rows.empty())
        throw DatabaseError("its schema cannot be compared with what KORVA makes under this role, which may make "
                            "nothing: the plant's owner runs \"korva grant\" for it, also after an upgrade of the "
                            "server");
    for (const auto& row : rows.rows)
        stored.add(row[0].text(), row[1].text(), row[2].text(), row[3].text());
    return stored;
}

/// The catalogue made among this connection's temporary tables, described, and rolled back. A temporary function
/// is found only by the name of its schema. Each version of the server describes it in its own words, and the same
/// version always in the same, so it is made once for each.
Description madeOnPostgreSQL()
{
    static std::mutex mutex;
    static std::map<std::string, Description> made;
    const std::string version = execute({"SELECT version()"}).first().text();
    const std::scoped_lock lock(mutex);
    if (const auto known = made.find(version); known != made.end())
        return known->second;
    std::string script = CatalogueTable + ";\n" + catalogueDefinitions();
    const std::string call = " EXECUTE FUNCTION ";
    for (auto at = script.find(call); at != std::string::npos; at = script.find(call, at + call.size()))
        script.insert(at + call.size(), "pg_temp.");
    // Temporary tables can be made where the plant may not be written, which is then told as such.
    if (execute({"SELECT CASE WHEN has_database_privilege(current_database(), 'TEMPORARY') THEN 1 ELSE 0 END"})
            .first()
            .integer()
        == 0)
        return made[version] = storedReference(version);
    const Transaction neverCommitted;
    executeScript("SET TRANSACTION READ WRITE;\nSET LOCAL search_path = pg_temp;\n" + script);
    return made[version] = describedPostgreSQL("pg_my_temp_schema()");
}

ResultSet existingTables()
{
    if (engine() == Engine::SQLite)
        return execute({"SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name NOT GLOB 'sqlite_*'"});
    return execute({"SELECT relname FROM pg_class JOIN pg_namespace ON pg_namespace.oid = relnamespace "
                    "WHERE nspname = current_schema() AND relkind IN ('r', 'p', 'v', 'm', 'f')"});
}

DatabaseError refusal(const std::string& reason, DatabaseError::Cause cause = DatabaseError::Cause::Other)
{
    return DatabaseError("The database " + databaseName() + ' ' + reason, cause);
}

/// The mode is kept in the file, so it is set only in a file that is known to be ours.
void useWriteAheadLog()
{
    if (engine() == Engine::SQLite)
        executeScript("PRAGMA journal_mode = WAL");
}

/// A workstation's role on PostgreSQL may only read korva_catalogue, so there the server is asked instead.
void requireWritable()
{
    try {
        useWriteAheadLog();
        const Transaction neverCommitted;
        if (engine() == Engine::SQLite)
            execute({"UPDATE korva_catalogue SET fingerprint = fingerprint"});
        else if (execute({"SELECT current_setting('transaction_read_only')"}).first().text() == "on")
            throw DatabaseError("the server keeps it read-only (transaction_read_only is on).");
    } catch (const DatabaseError& error) {
        throw refusal(std::string("cannot be written: ") + error.what(), error.cause());
    }
}

void requireEmpty()
{
    if (catalogueState() != CatalogueState::Empty)
        throw refusal("already has tables. It has not been changed.");
}

} // namespace

CatalogueState catalogueState()
{
    execute({"SELECT 1"}); // a failure to connect names the database by itself
    try {
        const auto tables = existingTables().rows;
        if (tables.empty())
            return CatalogueState::Empty;
        const bool recorded = std::ranges::any_of(tables, [](const auto& row) { return row[0] == "korva_catalogue"; });
        const bool matching = recorded
                              && execute({"SELECT fingerprint FROM korva_catalogue"}).first().text()
                                     == fingerprintOf(catalogueDefinitions());
        return matching ? CatalogueState::Matching : CatalogueState::Different;
    } catch (const DatabaseError& error) {
        throw refusal(std::string("cannot be read: ") + error.what(), error.cause());
    }
}

void requireUsableDatabase()
{
    switch (catalogueState()) {
    case CatalogueState::Empty:
        throw refusal("has no tables yet. \"korva init\" creates them.");
    case CatalogueState::Different:
        throw refusal("was made by another program, or by a version of this one with other tables. "
                      "It has not been changed.");
    case CatalogueState::Matching:
        if (const auto difference = schemaDifference())
            throw refusal("is not a KORVA plant: " + *difference + ". It has not been changed.");
        requireWritable();
    }
}

std::optional<std::string> schemaDifference()
{
    try {
        if (engine() == Engine::SQLite)
            return describedSQLite().firstDifference(madeOnSQLite());
        Description described = describedPostgreSQL("SELECT oid FROM pg_namespace WHERE nspname = current_schema()");
        described.withoutShapeOf(ReferenceTable);
        return described.firstDifference(madeOnPostgreSQL());
    } catch (const DatabaseError& error) {
        throw refusal(std::string("cannot be read: ") + error.what(), error.cause());
    }
}

void storeSchemaReference()
{
    if (engine() != Engine::PostgreSQL)
        return;
    const std::string version = execute({"SELECT version()"}).first().text();
    const Description made = madeOnPostgreSQL();
    atomically([&] {
        executeScript("CREATE TABLE IF NOT EXISTS " + ReferenceTable
                      + " (kind TEXT NOT NULL, tbl TEXT NOT NULL, name TEXT NOT NULL, definition TEXT NOT NULL, "
                        "version TEXT NOT NULL)");
        execute({"DELETE FROM " + ReferenceTable});
        for (const std::vector<Value>& row : made.rows())
            execute({"INSERT INTO " + ReferenceTable + " VALUES (?, ?, ?, ?, ?)",
                     {row[0], row[1], row[2], row[3], version}});
    });
}

void createTables(const std::function<void()>& fill)
{
    requireEmpty();
    useWriteAheadLog();
    const std::string definitions = catalogueDefinitions();
    atomically([&] {
        executeScript(CatalogueTable + ";\n" + definitions);
        execute({"INSERT INTO korva_catalogue VALUES (?)", {fingerprintOf(definitions)}});
        if (fill)
            fill();
    });
    storeSchemaReference();
}

} // namespace korva
