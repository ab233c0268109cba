// What the database layer asks of an engine. Nothing outside this folder includes it.
#pragma once

#include "platform/database/statements.h"

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace korva {

/// One open connection. Every failure is a DatabaseError.
class Driver {
public:
    Driver() = default;
    Driver(const Driver&) = delete;
    virtual ~Driver() = default;

    virtual ResultSet execute(const Sql& statement) = 0;
    virtual void executeScript(const std::string& statements) = 0;
    /// See korva::insertEach.
    virtual void insertEach(const std::string& into, std::size_t width, const RowSlices& next) = 0;
    /// The statements that start an outermost transaction.
    [[nodiscard]] virtual std::string begin(TransactionAccess::Access access) const = 0;
    /// The statements that show `actor` to other connections as the one that works through this one, for the message
    /// of their lock waits; empty where the engine cannot show it.
    [[nodiscard]] virtual std::string announcing(const std::string& actor) const
    {
        static_cast<void>(actor);
        return {};
    }
    /// Ends an outermost transaction, if the engine has not done so itself.
    virtual void rollback() = 0;
    /// Every statement from now on fails with Cause::TimedOut once it has run that long; zero for no limit.
    virtual void limitEachStatement(std::chrono::milliseconds limit) = 0;
    /// Outside a transaction: false when the link is found broken, as after a restart of the server. Sends nothing.
    [[nodiscard]] virtual bool alive() { return true; }
};

/// A statement waited for a lock that another connection held for as long as the connection's lock wait, and failed.
/// The connection says so in the program's words, with the engine's text as the detail.
class LockWaitRanOut : public DatabaseError {
public:
    /// `table` is the one whose rows were waited for, in any case, and `holder` the name of the connection that held
    /// them (see Driver::announcing), when the engine tells them.
    explicit LockWaitRanOut(const std::string& engineText, std::string table = {}, std::string holder = {})
        : DatabaseError(engineText, Cause::LockWait), table_(std::move(table)), holder_(std::move(holder))
    {
    }
    [[nodiscard]] const std::string& table() const { return table_; }
    [[nodiscard]] const std::string& holder() const { return holder_; }

private:
    std::string table_;
    std::string holder_;
};

/// `lockWait`: how long a statement waits for a lock that another connection holds before it fails.
[[nodiscard]] std::unique_ptr<Driver> openSQLite(const std::string& path, bool createFile,
                                                 std::chrono::milliseconds lockWait);
[[nodiscard]] std::unique_ptr<Driver> openPostgreSQL(const std::string& url, std::chrono::milliseconds lockWait);

/// Throws unless the URL is well formed and free of passwords, so that messages may show it.
void checkPostgreSQLUrl(const std::string& url);

/// Null, or an empty date or time.
[[nodiscard]] inline bool bindsAsNull(const Value& value)
{
    const Value::Content& content = value.content();
    const bool temporal = std::holds_alternative<Date>(content) || std::holds_alternative<Time>(content)
                          || std::holds_alternative<Timestamp>(content);
    return value.isNull() || (temporal && value.isBlank());
}

} // namespace korva
