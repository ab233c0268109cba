#include "platform/database/ddl.h"

#include "platform/database/definitions.h"

#include <algorithm>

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
        requireWritable();
    }
}

void createTables(const std::function<void()>& fill)
{
    requireEmpty();
    useWriteAheadLog();
    const std::string definitions = catalogueDefinitions();
    atomically([&] {
        executeScript("CREATE TABLE korva_catalogue (fingerprint TEXT NOT NULL PRIMARY KEY);\n" + definitions);
        execute({"INSERT INTO korva_catalogue VALUES (?)", {fingerprintOf(definitions)}});
        if (fill)
            fill();
    });
}

} // namespace korva
