// Making a database from the catalogue, and recognising one that was.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace korva {

enum class CatalogueState {
    Empty,     ///< no tables at all
    Matching,  ///< made from this program's catalogue
    Different, ///< made from another catalogue, or not by this program
};

/// Changes nothing in the database. Throws DatabaseError when it cannot be read.
[[nodiscard]] CatalogueState catalogueState();

/// Throws DatabaseError, naming the database and the cause, unless it is Matching, holds just what the catalogue
/// makes, and can be written.
void requireUsableDatabase();

/// What first differs between the database's schema and what the catalogue makes: every table, column, index,
/// constraint, trigger, view and function, each as a whole. Changes nothing. Throws DatabaseError.
[[nodiscard]] std::optional<std::string> schemaDifference();

/// On PostgreSQL, by the owner: keeps what the catalogue makes, described by this server, in the plant, for roles that
/// may make no temporary tables to compare the plant's schema with. createTables does it, and so does korva grant.
void storeSchemaReference();

/// Creates every table, key, relation and view in an Empty database, in one transaction, and records the catalogue.
/// `fill` runs in that transaction too. Call it outside any other, as SQLite cannot change its journal inside one.
void createTables(const std::function<void()>& fill = {});

/// The catalogue as Markdown, for whoever loads data by SQL.
[[nodiscard]] std::string describeTables();

} // namespace korva
