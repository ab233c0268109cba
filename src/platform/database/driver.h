// What the database layer asks of an engine. Nothing outside this folder includes it.
#pragma once

#include "platform/database/connection.h"

#include <chrono>
#include <memory>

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
    [[nodiscard]] virtual std::string begin(Transaction::Access access) const = 0;
    /// Ends an outermost transaction, if the engine has not done so itself.
    virtual void rollback() = 0;
    /// Every statement from now on fails with Cause::TimedOut once it has run that long; zero for no limit.
    virtual void limitEachStatement(std::chrono::milliseconds limit) = 0;
    /// Outside a transaction: false when the link is found broken, as after a restart of the server. Sends nothing.
    [[nodiscard]] virtual bool alive() { return true; }
};

/// How long a statement waits for a lock that another connection holds before it fails: a minute, unless the
/// environment variable KORVA_LOCK_WAIT gives other seconds.
[[nodiscard]] std::chrono::milliseconds lockWait();

/// That lock wait ran out, said in the program's words with the engine's text as the detail. `table` is the one
/// whose rows were waited for, in any case, when the engine tells it.
[[nodiscard]] DatabaseError lockWaitRanOut(const std::string& engineText, std::string_view table = {});

[[nodiscard]] std::unique_ptr<Driver> openSQLite(const std::string& path, bool createFile);
[[nodiscard]] std::unique_ptr<Driver> openPostgreSQL(const std::string& url);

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
