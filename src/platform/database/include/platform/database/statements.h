// What a statement is and answers, and how the database fails: the words that the connection and the engines' drivers
// share.
#pragma once

#include "platform/runtime/value.h"

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace korva {

/// Every failure of the database, with the engine's message. Routines refuse their arguments with it too.
class DatabaseError : public std::runtime_error {
public:
    static constexpr int Code = 90;
    /// LockWait: what the statement waited for was held by another connection for longer than the lock wait.
    enum class Cause { Other, DuplicateKey, Relation, RowVanished, ConnectionLost, TimedOut, LockWait };

    explicit DatabaseError(const std::string& message, Cause cause = Cause::Other)
        : std::runtime_error(message), cause_(cause)
    {
    }
    [[nodiscard]] Cause cause() const { return cause_; }

private:
    Cause cause_;
};

/// SQL with a "?" for each of its values.
struct Sql {
    std::string text;
    std::vector<Value> values;
};

struct ResultSet {
    std::vector<std::string> names;
    /// As the engine typed them: SQLite gives decimals and dates as text, which a Value reads all the same.
    std::vector<std::vector<Value>> rows;
    std::int64_t changed = 0; ///< rows inserted, updated or deleted

    /// The first value of the first row; null when there is none.
    [[nodiscard]] Value first() const;
};

/// Whole rows' values one row after the other, a slice at a time; an empty slice ends them. A slice stays as it is
/// until the next one is asked for.
using RowSlices = std::function<std::span<const Value>()>;

/// Whether a transaction may write. Transaction has it, as Transaction::ReadOnly.
struct TransactionAccess {
    enum Access { ReadWrite, ReadOnly };
};

} // namespace korva
