// What the database layer asks of an engine. Nothing outside this folder includes it.
#pragma once

#include "platform/database/connection.h"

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
    /// The statements that start an outermost transaction.
    [[nodiscard]] virtual std::string begin(Transaction::Access access) const = 0;
    /// Ends an outermost transaction, if the engine has not done so itself.
    virtual void rollback() = 0;
};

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
