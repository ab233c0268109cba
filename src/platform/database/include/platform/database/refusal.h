// Words the engines' refusals of a write so that a clerk understands them. Nothing outside this folder includes it.
// The functions that look for the reason in the database are to be called after the write has been rolled back.
#pragma once

#include "platform/database/query.h"

#include <span>

namespace korva {

[[nodiscard]] DatabaseError duplicateKey(const DatabaseError& error, const Table& table);
/// One of `rows` refers to a row that is not there.
[[nodiscard]] DatabaseError missingParent(const DatabaseError& error, const Table& table, std::span<const Record> rows);
/// Something refers to a row of `where`, or to a row that would be deleted with it.
[[nodiscard]] DatabaseError stillReferredTo(const DatabaseError& error, const Table& table, const Condition& where);

} // namespace korva
