// Writing rows. Each call is all-or-nothing together with the triggers it fires, throws DatabaseError, and leaves the
// record buffers alone.
#pragma once

#include "platform/database/query.h"

namespace korva {

struct Assignment {
    ColumnRef column;
    Value value;
};

using Assignments = std::vector<Assignment>;

/// Stores a whole row of `table` and answers it as stored, with the number that an auto-numbered key gave it.
Record insertInto(const Table& table, Record row);
/// The other columns are blank.
Record insertInto(const Table& table, const Assignments& values);
/// Many whole rows in few statements. Their keys must be complete.
void insertAll(const Table& table, const std::vector<Record>& rows);

/// Gives each value of the row numbered `place`, counted from 0, in the order of the table's columns, as it would be
/// set in a record. It runs on another thread than its caller's, and must not use the database.
using RowMaker = std::function<void(std::size_t place, std::span<Value> row)>;
/// Many whole rows of a table without triggers, each made just before it is written, so that few are held at once
/// and the engine writes while the rest are made. Their keys must be complete.
void insertMade(const Table& table, std::size_t rows, const RowMaker& make);

/// Inside the database, with no row passing through the program: inserts into `into` the rows of `source` that
/// `where` selects, each column from the column of `source` of the same name, or from `constants`. `into` may have no
/// triggers of the program. Answers how many rows it copied.
int copyRows(const Table& into, const Table& source, const Condition& where, const Assignments& constants = {});

/// Tells PostgreSQL's planner what a bulk write left in the table at once, rather than when the server next analyses
/// it by itself, so that reading the rows back joins each by its key rather than comparing it with all others.
void refreshStatistics(const Table& table);

/// Both answer how many rows they found. Deleting a row that a refusing relation refers to, itself or through what
/// would go with it, fails with a message that names the referring table.
int update(const Table& table, const Assignments& values, const Condition& where);
int deleteFrom(const Table& table, const Condition& where);

/// Inserts the row, or sets the other values of the one that has its primary key.
void upsert(const Table& table, const Assignments& values);

/// The highest value among the rows of `scope`, plus 1. Inside a transaction nobody else can draw a number of this
/// column until it ends.
[[nodiscard]] int nextNumber(const Field<int>& column, const Condition& scope = {});

/// A new number of a Drawn column, which no other transaction is given; drawing it waits for nobody.
[[nodiscard]] int drawnNumber(const Field<int>& column);

/// Added once, as the program starts, before any write. The action runs after each row that this file's functions
/// write to the table, in the writing transaction, and refuses the write by throwing. `before` is null for an insert,
/// `after` for a delete. What a relation cascades to fires no trigger.
void addTrigger(const Table& table, void (*action)(const Record* before, const Record* after));

} // namespace korva
