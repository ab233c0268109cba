/*
 * Sets up an empty SQLite file or a new PostgreSQL schema as the process's database and removes it
 * afterwards. `schema_` records which of the two it was: it stays empty for SQLite, and the
 * destructor drops a schema only if it is set.
 */
#include "support/fresh_database.h"

#include "platform/database/connection.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

namespace korva {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string uniqueSchemaName()
{
    // Two random numbers keep runs that share a server apart.
    std::random_device random;
    return "korva_test_" + std::to_string(random()) + '_' + std::to_string(random());
}

} // namespace

FreshDatabase::FreshDatabase(const std::string& url)
{
    if (url.empty()) {
        location_ = folder_.emplace().path() / "korva.sqlite";
        // An empty file is a valid SQLite database without tables.
        std::ofstream{location_}.close();
        useDatabase(location_);
        return;
    }
    schema_ = uniqueSchemaName();
    // %3D is an encoded equals sign. The search path travels in the URL, so each connection opened
    // from it works in this schema.
    location_ = url + (url.find('?') == std::string::npos ? '?' : '&') + "options=-csearch_path%3D" + schema_;
    // PostgreSQL accepts a search path whose schema does not exist yet, so connecting can come
    // before creating.
    useDatabase(location_);
    executeScript("CREATE SCHEMA " + schema_);
}

FreshDatabase::~FreshDatabase()
{
    // An exception that left a destructor would end the program, so a failed drop is only
    // reported.
    try {
        if (!schema_.empty()) {
            useDatabase(location_);
            // The drop waits at most 20 seconds for locks that other connections hold.
            executeScript("SET lock_timeout = '20s'; DROP SCHEMA " + schema_ + " CASCADE");
        }
    } catch (const DatabaseError& error) {
        std::cerr << "The schema " << schema_ << " is left behind: " << error.what() << '\n';
    }
    // Runs before the members are destroyed, so the database is let go before its temporary folder
    // is removed.
    useDatabase({});
}

std::string testDatabaseUrl()
{
    if (environment("KORVA_TEST_ENGINE") != "postgresql")
        return {};
    std::string url = environment("KORVA_TEST_POSTGRESQL");
    if (url.empty())
        throw std::runtime_error("KORVA_TEST_POSTGRESQL must hold the URL of a PostgreSQL server; ./check starts one.");
    return url;
}

} // namespace korva
