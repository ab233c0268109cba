// Each thread's connection to the one database of the process, on SQLite or PostgreSQL.
#pragma once

#include "platform/database/statements.h"
#include "platform/runtime/no_waiting.h"

#include <chrono>
#include <functional>
#include <span>
#include <vector>

namespace korva {

enum class Engine { SQLite, PostgreSQL };

/// Names the database for every thread: an SQLite file or a postgresql:// URL. A thread connects at its first
/// statement, and again at the first one after a lost connection; the statement that failed is never repeated.
/// A missing SQLite file is an error unless `createFile`. A URL that holds a password is refused at once.
void useDatabase(const std::string& location, bool createFile = false);
/// The location without any password, for messages.
[[nodiscard]] std::string databaseName();
[[nodiscard]] Engine engine();
/// Closes this thread's connection, as the end of a thread does.
void disconnect();

/// Runs one statement, prepared once per connection. Empty dates and times are bound as null.
/// Triggers see only the writes of write.h, not these.
ResultSet execute(const Sql& statement);
/// Runs several statements without values, such as a file of demo rows.
void executeScript(const std::string& statements);
/// Inserts rows in bulk, by what the engine offers for it, in one stream that takes each slice of `next` as it comes.
/// `into` is what follows INSERT INTO: a table and, in brackets, `width` of its columns. The values are bound as by
/// `execute`. `next` must not use the database.
void insertEach(const std::string& into, std::size_t width, const RowSlices& next);
/// A table or column name from outside the catalogue, made safe to put into SQL.
[[nodiscard]] std::string quotedIdentifier(std::string_view name);

/// Rolls back unless committed. Transactions nest; only the outermost one makes anything durable.
/// After a failed statement every further one fails, as does `commit`, until the innermost transaction has ended.
class Transaction : public TransactionAccess {
public:
    /// A ReadOnly one must be outermost: it reads one snapshot, and the engine refuses every write inside it.
    explicit Transaction(Access access = ReadWrite);
    ~Transaction();
    void commit();

private:
    std::optional<NoWaiting> noWaiting_{std::in_place};
    Access access_;
    int depth_;
    bool open_ = true;
};

/// Does `work` entirely or not at all, and answers what it answers.
template <typename Work>
auto atomically(Work&& work)
{
    Transaction transaction;
    if constexpr (std::is_void_v<decltype(work())>) {
        work();
        transaction.commit();
    } else {
        auto answer = work();
        transaction.commit();
        return answer;
    }
}

/// Inside a transaction: waits until no other transaction holds the lock of that name, and holds it to the end.
void lockUntilCommit(std::string_view name);

/// Inside a transaction: runs `action` once the outermost transaction has committed, and never when the part of it
/// in which this was called is rolled back.
void whenCommitted(std::function<void()> action);

/// Inside a transaction, unless it has been told already: names the document it changes by `number`, for the message
/// of a lock wait that runs out. On SQLite, where no wait comes after the transaction has begun, it asks nothing.
void nameChangedDocument(const std::function<std::string()>& number);

/// This machine's name, as claims on documents show the workstation and tell a process of this machine from others.
[[nodiscard]] std::string machineName();

/// Names this thread's connection so that another process can tell whether it still runs: on PostgreSQL its server
/// session, on SQLite its process on this machine.
[[nodiscard]] std::string connectionHolder();
/// Whether the connection that `connectionHolder` named then has ended for good. One that cannot be told, such as a
/// process on another machine, has not.
[[nodiscard]] bool holderHasEnded(const std::string& holder);

/// While it lives, a statement of this thread that runs longer than `limit` fails with Cause::TimedOut.
class StatementLimit {
public:
    explicit StatementLimit(std::chrono::milliseconds limit);
    StatementLimit(const StatementLimit&) = delete;
    ~StatementLimit();

private:
    std::chrono::milliseconds before_;
};

/// Inside a read-only transaction: the rest of it runs as the role korva_report, which may only read, when
/// `korva grant` has made it for this database and the connecting role may take it. It cannot end or cancel another
/// session of the connecting role, as that role could.
void readAsReportRole();

/// A wait in seconds that the environment variable `name` may give, else `usual`.
[[nodiscard]] std::chrono::milliseconds waitFromEnvironment(const char* name, std::chrono::milliseconds usual);

/// The database server's clock; the test clock while one is set.
[[nodiscard]] Timestamp serverTime();

/// Sees the text of each statement of every thread before it runs, and may throw DatabaseError in its place.
/// For tests and benchmarks; null removes it.
void observeStatements(std::function<void(const std::string&)> observer);

} // namespace korva
