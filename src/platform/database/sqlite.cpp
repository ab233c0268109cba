// The driver for an SQLite file.
#include "platform/database/driver.h"
#include "platform/database/sqlite_decimal.h"
#include "platform/database/statement_cache.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace korva {

namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// How long a connection waits for the writer's lock, and until when the present wait goes on.
struct LockWaiting {
    std::chrono::milliseconds wait;
    std::chrono::steady_clock::time_point ends;
};

/// Tries every millisecond for as long as the lock wait. SQLite's own handler backs off, so whoever had waited
/// longest would starve.
int waitWhileBusy(void* waiting, int attempts)
{
    auto& lock = *static_cast<LockWaiting*>(waiting);
    const auto now = std::chrono::steady_clock::now();
    if (attempts == 0)
        lock.ends = now + lock.wait;
    if (now >= lock.ends)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

/// The files found damaged since the program started. Nothing more is written to them, lest the damage spread.
class DamagedFiles {
public:
    void add(const std::string& path)
    {
        const std::scoped_lock lock(mutex_);
        paths_.insert(path);
        any_ = true;
    }
    [[nodiscard]] bool has(const std::string& path)
    {
        if (!any_)
            return false;
        const std::scoped_lock lock(mutex_);
        return paths_.contains(path);
    }

private:
    std::atomic<bool> any_ = false; ///< spares every statement the lock while no file is damaged
    std::mutex mutex_;
    std::set<std::string> paths_;
};

DamagedFiles& damagedFiles()
{
    static DamagedFiles files;
    return files;
}

bool isDamage(int code)
{
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

DatabaseError damaged(const std::string& path, const std::string& engineText)
{
    return DatabaseError("The database file " + path + " is damaged (" + engineText
                         + ").|Nothing more is written to it until the program is started again. Restore the latest "
                           "backup, as \"Backing up\" in "
                         + (documentFolder() / "docs" / "plant.md").string() + " tells.");
}

/// False for a file of something else altogether, which SQLite calls damaged too. Read through SQLite's own handle:
/// closing another descriptor of the file would drop the locks that every connection of this process holds on it.
bool holdsADatabase(sqlite3* database)
{
    constexpr std::string_view Header("SQLite format 3", 16); // with its terminating zero
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(database, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return true;
    std::array<char, Header.size()> start{};
    const int read = file->pMethods->xRead(file, start.data(), start.size(), 0);
    return read == SQLITE_OK && std::string_view(start.data(), start.size()) == Header;
}

DatabaseError::Cause causeOf(int extendedCode)
{
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
        return DatabaseError::Cause::DuplicateKey;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return DatabaseError::Cause::Relation;
    case SQLITE_INTERRUPT:
        return DatabaseError::Cause::TimedOut;
    default:
        return DatabaseError::Cause::Other;
    }
}

/// Asked every so many steps of a statement: it is interrupted once its time is up.
int stopWhenDue(void* bound)
{
    const auto& due = *static_cast<std::chrono::steady_clock::time_point*>(bound);
    return std::chrono::steady_clock::now() >= due ? 1 : 0;
}

/// A value that `lasting` keeps in place until the statement has run is bound where it stands, without a copy.
int bindValue(sqlite3_stmt* statement, int place, const Value& value, bool lasting = false)
{
    if (bindsAsNull(value))
        return sqlite3_bind_null(statement, place);
    if (const auto* whole = std::get_if<std::int64_t>(&value.content()))
        return sqlite3_bind_int64(statement, place, *whole);
    if (const auto* real = std::get_if<double>(&value.content()))
        return sqlite3_bind_double(statement, place, *real);
    // As a number where that loses nothing: SQLite holds any text greater than any computed number.
    if (const auto* decimal = std::get_if<Decimal>(&value.content())) {
        if (const auto whole = exactInteger(*decimal))
            return sqlite3_bind_int64(statement, place, *whole);
        if (const auto real = exactReal(*decimal))
            return sqlite3_bind_double(statement, place, *real);
    }
    // Most texts are ASCII without a zero, which is valid as it stands.
    if (const auto* plain = std::get_if<std::string>(&value.content());
        plain && std::ranges::all_of(*plain, [](char byte) { return byte > 0; }))
        return sqlite3_bind_text64(statement, place, plain->data(), plain->size(),
                                   lasting ? SQLITE_STATIC : SQLITE_TRANSIENT, SQLITE_UTF8);
    const std::string text = validUtf8(value.text());
    return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Value valueAt(sqlite3_stmt* statement, int place)
{
    switch (sqlite3_column_type(statement, place)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, place);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, place);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, place));
        return std::string_view(text, sqlite3_column_bytes(statement, place));
    }
}

std::string placeholders(std::size_t count)
{
    std::string list;
    for (std::size_t place = 0; place < count; ++place)
        list += place == 0 ? "?" : ", ?";
    return list;
}

constexpr std::size_t RowsPerInsert = 100;
constexpr std::size_t ValuesPerInsert = 4000;

class SQLiteDriver : public Driver {
public:
    SQLiteDriver(const std::string& path, bool createFile, std::chrono::milliseconds lockWait)
        : path_(path), waiting_{lockWait, {}}
    {
        sqlite3* opened = nullptr;
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (createFile ? SQLITE_OPEN_CREATE : 0);
        const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
        database_.reset(opened);
        check(result);
        check(sqlite3_busy_handler(opened, waitWhileBusy, &waiting_));
        // Otherwise a misspelt quoted name would silently be a text.
        check(sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 0, nullptr));
        check(sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr));
        check(installDecimals(opened));
        SQLiteDriver::executeScript("PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL");
    }

    ResultSet execute(const Sql& sql) override
    {
        // A statement that is not reset would keep its snapshot of the database.
        keepFromDamage();
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> running(prepared(sql.text), sqlite3_reset);
        sqlite3_stmt* statement = running.get();
        if (std::cmp_not_equal(sqlite3_bind_parameter_count(statement), sql.values.size()))
            throw DatabaseError("The statement does not have one placeholder for each value: " + sql.text);
        for (int place = 1; const Value& value : sql.values)
            check(bindValue(statement, place++, value));
        startClock();
        return run(statement);
    }

    /// Many rows to a statement, as each run of one costs about as much as writing a row; what is left of a slice one
    /// by one. A slice stays in place while its rows are written, so its texts are bound without a copy.
    void insertEach(const std::string& into, std::size_t width, const RowSlices& next) override
    {
        keepFromDamage();
        const std::size_t manyRows =
            std::max<std::size_t>(1, std::min<std::size_t>(RowsPerInsert, ValuesPerInsert / width));
        startClock();
        for (std::span<const Value> values = next(); !values.empty(); values = next()) {
            std::size_t start = 0;
            for (const std::size_t rowsEach : {manyRows, std::size_t{1}}) {
                if (values.size() - start < width * rowsEach)
                    continue;
                sqlite3_stmt* statement = insertStatement(into, width, rowsEach);
                // No binding outlives its slice.
                const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_clear_bindings)> bound(statement,
                                                                                             sqlite3_clear_bindings);
                for (; values.size() - start >= width * rowsEach; start += width * rowsEach) {
                    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> running(statement, sqlite3_reset);
                    for (std::size_t place = 0; place < width * rowsEach; ++place)
                        check(bindValue(statement, static_cast<int>(place) + 1, values[start + place], true));
                    if (const int step = sqlite3_step(statement); step != SQLITE_DONE)
                        check(step == SQLITE_ROW ? SQLITE_MISUSE : step);
                }
            }
        }
    }

    void executeScript(const std::string& statements) override
    {
        keepFromDamage();
        startClock();
        check(sqlite3_exec(database_.get(), statements.c_str(), nullptr, nullptr, nullptr));
    }

    void limitEachStatement(std::chrono::milliseconds limit) override
    {
        constexpr int Steps = 1000;
        limit_ = limit;
        sqlite3_progress_handler(database_.get(), limit.count() > 0 ? Steps : 0, stopWhenDue, &due_);
    }

    std::string begin(TransactionAccess::Access access) const override
    {
        // A writer takes the lock first: SQLite cannot wait for it once the transaction has read something.
        return access == TransactionAccess::ReadOnly ? "BEGIN; PRAGMA query_only = ON" : "BEGIN IMMEDIATE";
    }

    void rollback() override
    {
        if (!sqlite3_get_autocommit(database_.get()))
            executeScript("ROLLBACK");
        if (!readOnlyForGood_)
            executeScript("PRAGMA query_only = OFF");
    }

private:
    void check(int result) const
    {
        if (result == SQLITE_OK)
            return;
        const std::string text = sqlite3_errmsg(database_.get());
        if (isDamage(result) || isDamage(sqlite3_extended_errcode(database_.get()))) {
            if (!holdsADatabase(database_.get()))
                throw DatabaseError("it is not a KORVA plant, and not a database at all. It has not been changed.");
            damagedFiles().add(path_);
            throw damaged(path_, text);
        }
        if (readOnlyForGood_ && (result & 0xff) == SQLITE_READONLY)
            throw damaged(path_, text);
        // Not SQLITE_BUSY_SNAPSHOT, which comes at once, without a wait, when a snapshot is too old to write from.
        if (sqlite3_extended_errcode(database_.get()) == SQLITE_BUSY)
            throw LockWaitRanOut(text);
        throw DatabaseError(text, causeOf(sqlite3_extended_errcode(database_.get())));
    }

    void startClock()
    {
        if (limit_.count() > 0)
            due_ = std::chrono::steady_clock::now() + limit_;
    }

    /// Once any connection has found the file damaged, this one only reads.
    void keepFromDamage()
    {
        if (readOnlyForGood_ || !damagedFiles().has(path_))
            return;
        readOnlyForGood_ = true;
        check(sqlite3_exec(database_.get(), "PRAGMA query_only = ON", nullptr, nullptr, nullptr));
    }

    /// Null for a text without a statement. Moves `text` on to what follows the statement.
    Statement prepareNext(const char*& text) const
    {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v3(database_.get(), text, -1, SQLITE_PREPARE_PERSISTENT, &statement, &text));
        return {statement, sqlite3_finalize};
    }

    sqlite3_stmt* prepared(const std::string& text)
    {
        if (const Statement* cached = statements_.find(text))
            return cached->get();
        const char* rest = text.c_str();
        Statement statement = prepareNext(rest);
        if (!statement || prepareNext(rest))
            throw DatabaseError("Exactly one statement is expected: " + text);
        statements_.makeRoom();
        return statements_.add(text, std::move(statement)).get();
    }

    sqlite3_stmt* insertStatement(const std::string& into, std::size_t width, std::size_t rows)
    {
        std::string tuples;
        for (std::size_t row = 0; row < rows; ++row)
            tuples += (row == 0 ? "(" : ", (") + placeholders(width) + ')';
        sqlite3_stmt* statement = prepared("INSERT INTO " + into + " VALUES " + tuples);
        if (std::cmp_not_equal(sqlite3_bind_parameter_count(statement), width * rows))
            throw DatabaseError("The statement does not have one placeholder for each value: INSERT INTO " + into);
        return statement;
    }

    ResultSet run(sqlite3_stmt* statement) const
    {
        ResultSet result;
        const auto changesBefore = sqlite3_total_changes64(database_.get());
        int step = sqlite3_step(statement);
        const int width = sqlite3_column_count(statement);
        for (; step == SQLITE_ROW; step = sqlite3_step(statement)) {
            auto& row = result.rows.emplace_back();
            row.reserve(width);
            for (int place = 0; place < width; ++place)
                row.push_back(valueAt(statement, place));
        }
        if (step != SQLITE_DONE)
            check(step);
        for (int place = 0; place < width; ++place)
            result.names.emplace_back(sqlite3_column_name(statement, place));
        // After a statement that writes no rows, sqlite3_changes still tells of an earlier one.
        if (sqlite3_total_changes64(database_.get()) != changesBefore)
            result.changed = sqlite3_changes64(database_.get());
        return result;
    }

    std::string path_;
    bool readOnlyForGood_ = false;
    LockWaiting waiting_;
    std::chrono::milliseconds limit_{0};        ///< of each statement; zero for none
    std::chrono::steady_clock::time_point due_; ///< when the present statement is interrupted
    Database database_{nullptr, sqlite3_close_v2};
    StatementCache<Statement> statements_;
};

} // namespace

std::unique_ptr<Driver> openSQLite(const std::string& path, bool createFile, std::chrono::milliseconds lockWait)
{
    if (std::error_code error; !createFile && !std::filesystem::exists(path, error) && !error)
        throw DatabaseError("the file does not exist");
    return std::make_unique<SQLiteDriver>(path, createFile, lockWait);
}

} // namespace korva
