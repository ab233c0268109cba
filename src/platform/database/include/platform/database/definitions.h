// The SQL that makes the catalogue's tables, keys, relations and views. Nothing outside this folder includes it.
#pragma once

#include "platform/database/connection.h"
#include "platform/database/table.h"

namespace korva {

/// As standard SQL names it: "VARCHAR(30)", "NUMERIC(19,4)".
[[nodiscard]] std::string sqlType(const ValueType& type);

/// One statement of the catalogue's script, and what it makes.
struct SchemaObject {
    std::string kind;  ///< "table", "index", "view", "trigger", "function", or "" for what makes no object of its own
    std::string name;  ///< as the engine keeps it, unquoted
    std::string table; ///< what an index or a trigger belongs to, and a table or a view itself
    std::string sql;   ///< without the final ";"
};

/// The statements of catalogueDefinitions(), in order.
[[nodiscard]] std::vector<SchemaObject> catalogueObjects();

/// A script for the engine in use.
[[nodiscard]] std::string catalogueDefinitions();

} // namespace korva
