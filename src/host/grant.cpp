#include "host/grant.h"

#include "platform/database/connection.h"
#include "platform/database/ddl.h"
#include "platform/database/table.h"
#include "platform/schema/exception_log.h"
#include "platform/schema/system.h"

namespace korva {
namespace {

bool holds(const std::string& query, std::vector<Value> roles)
{
    return execute({query, std::move(roles)}).first().integer() != 0;
}

/// A role's, schema's or database's name in SQL, as it is: PostgreSQL folds only names that are not quoted.
std::string quotedName(const std::string& name)
{
    std::string quoted = "\"";
    for (const char byte : name)
        quoted += byte == '"' ? std::string("\"\"") : std::string(1, byte);
    return quoted + '"';
}

void requireGrantable(const std::string& role, const Roles& roles)
{
    const std::string isOwner = "SELECT CASE WHEN pg_has_role(?, ?, 'USAGE') THEN 1 ELSE 0 END";
    if (!holds(isOwner, {roles.current, roles.owner}))
        throw DatabaseError("Only the role " + roles.owner + ", which owns the plant's tables, may grant; this is "
                            + roles.current + ".");
    if (!holds("SELECT count(*) FROM pg_roles WHERE rolname = ?", {role}))
        throw DatabaseError("There is no role " + role + ". Make it first: sudo -u postgres createuser --pwprompt "
                            + role);
    if (holds(isOwner, {role, roles.owner}))
        throw DatabaseError("The role " + role + " is a superuser, or has the rights of " + roles.owner
                            + ", which owns the plant's tables, so a grant could keep it from nothing. Give the "
                              "workstations a role of their own.");
}

/// CREATE ROLE needs the right to make roles; a plant whose administrator lacks it has a superuser make it once.
void makeReportRole(const Roles& roles)
{
    if (holds("SELECT count(*) FROM pg_roles WHERE rolname = ?", {ReportRole}))
        return;
    try {
        // Two owners may grant at once on one server, where roles are shared.
        executeScript("DO $$ BEGIN CREATE ROLE korva_report NOLOGIN; "
                      "EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$");
    } catch (const DatabaseError& error) {
        throw DatabaseError(std::string("The role korva_report does not exist, and ") + roles.owner
                            + " may not make it (" + error.what() + "). Have a superuser make it: CREATE ROLE "
                            + "korva_report NOLOGIN; GRANT korva_report TO " + roles.owner
                            + " WITH ADMIN OPTION; and grant again.");
    }
}

/// Each table is granted anew, so that one that an upgrade added is covered, and a right given by hand is taken back.
std::string tableGrants(const std::string& role)
{
    const std::string both = role + ", korva_report";
    std::string script;
    std::vector<std::string> names{"korva_catalogue", "korva_schema"};
    for (const Table* table : catalogue())
        names.emplace_back(table->name());
    for (const std::string& name : names) {
        const std::string table = quotedIdentifier(name);
        script += "REVOKE ALL ON " + table + " FROM " + both + ";\nGRANT SELECT ON " + table + " TO " + both + ";\n";
    }
    for (const Table* table : catalogue()) {
        if (table->isView() || table == &VQU)
            continue;
        // The exception log keeps what was done: it is only added to.
        script += "GRANT " + std::string(table == &VQEL ? "INSERT" : "INSERT, UPDATE, DELETE") + " ON "
                  + quotedIdentifier(table->name()) + " TO " + role + ";\n";
    }
    return script;
}

std::string grantScript(const std::string& role, const Roles& roles)
{
    const std::string schema = quotedName(roles.schema);
    const std::string database = quotedName(roles.database);
    // Nobody but the owner makes tables, triggers or functions: neither in the schema, nor in a new one, nor as
    // temporary ones.
    return "REVOKE CREATE ON SCHEMA " + schema + " FROM PUBLIC, " + role + ";\n" + "REVOKE CREATE, TEMPORARY ON "
           + "DATABASE " + database + " FROM PUBLIC, " + role + ";\n" + "GRANT CONNECT ON DATABASE " + database + " TO "
           + role + ";\n" + "GRANT USAGE ON SCHEMA " + schema + " TO " + role + ", korva_report;\n" + tableGrants(role)
           + "GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA " + schema + " TO " + role + ";\n";
}

/// A right that PUBLIC or another role still gives, where the owner of the plant's tables could not take it back.
void requireNothingMade(const std::string& role, const Roles& roles)
{
    const std::string schema = roles.schema;
    const std::string database = roles.database;
    const char* checks[][2] = {
        {"has_schema_privilege(?, current_schema(), 'CREATE')", "create tables in the schema "},
        {"has_database_privilege(?, current_database(), 'CREATE')", "create schemas in the database "},
        {"has_database_privilege(?, current_database(), 'TEMPORARY')", "create temporary tables in the database "},
    };
    for (const auto& [check, what] : checks) {
        if (holds(std::string("SELECT CASE WHEN ") + check + " THEN 1 ELSE 0 END", {role}))
            throw DatabaseError("The role " + role + " could still " + what
                                + (std::string_view(what).ends_with("schema ") ? schema : database)
                                + ", a right that another role, or every role (PUBLIC), gives it and that "
                                + roles.owner + " cannot take back. Have the owner of the database " + database
                                + " and of its schema " + schema + " revoke it, and grant again. Nothing was granted.");
    }
}

} // namespace

Roles rolesOfPlant()
{
    const ResultSet found = execute({"SELECT current_user, pg_get_userbyid(relowner), current_schema(), "
                                     "current_database() FROM pg_class WHERE oid = to_regclass('korva_catalogue')"});
    const std::vector<Value>& row = found.rows.at(0);
    return {row[0].text(), row[1].text(), row[2].text(), row[3].text()};
}

void grantWorkstationRole(const std::string& role)
{
    const Roles roles = rolesOfPlant();
    requireGrantable(role, roles);
    makeReportRole(roles);
    const std::string name = quotedName(role);
    try {
        executeScript("GRANT korva_report TO " + name);
    } catch (const DatabaseError& error) {
        throw DatabaseError(std::string("The role ") + roles.owner + " may not grant korva_report (" + error.what()
                            + "). Have a superuser run GRANT korva_report TO " + roles.owner
                            + " WITH ADMIN OPTION; and grant again.");
    }
    // What the role compares the plant's schema with, as it may make no temporary tables to make its own.
    storeSchemaReference();
    atomically([&] {
        try {
            executeScript(grantScript(name, roles));
        } catch (const DatabaseError& error) {
            throw DatabaseError("The rights could not be granted, and none was: " + std::string(error.what()));
        }
        requireNothingMade(role, roles);
    });
}

} // namespace korva
