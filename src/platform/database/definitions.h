// The SQL that makes the catalogue's tables, keys, relations and views. Nothing outside this folder includes it.
#pragma once

#include "platform/database/connection.h"
#include "platform/database/table.h"

namespace korva {

/// As standard SQL names it: "VARCHAR(30)", "NUMERIC(19,4)".
[[nodiscard]] std::string sqlType(const ValueType& type);

/// A script for the engine in use.
[[nodiscard]] std::string catalogueDefinitions();

} // namespace korva
