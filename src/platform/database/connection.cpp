#include "platform/database/connection.h"

#include "platform/database/driver.h"
#include "platform/database/table.h"
#include "platform/runtime/globals.h"
#include "platform/runtime/text.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <utility>

namespace korva {

namespace {

using Observer = std::function<void(const std::string&)>;

/// What all threads share.
struct Settings {
    std::mutex mutex;
    std::string location;
    bool createFile = false;
    std::shared_ptr<const Observer> observer;
    std::atomic<Engine> engine = Engine::SQLite;
    std::atomic<int> generation = 0; ///< counts the calls of useDatabase
};

Settings& settings()
{
    static Settings shared;
    return shared;
}

void announce(const std::string& statement)
{
    std::unique_lock lock(settings().mutex);
    const auto observer = settings().observer;
    lock.unlock();
    if (observer)
        (*observer)(statement);
}

std::string savepoint(int depth)
{
    return "SAVEPOINT level" + std::to_string(depth);
}

/// How long a statement waits for a lock that another connection holds before it fails: a minute, unless the
/// environment variable KORVA_LOCK_WAIT gives other seconds.
std::chrono::milliseconds lockWait()
{
    return waitFromEnvironment("KORVA_LOCK_WAIT", std::chrono::milliseconds(60'000));
}

/// The login on whose behalf this process works and its machine, as others' lock waits name it: "ANN at ws2". Bytes
/// beyond printable ASCII, and the '%' that marks them, are written as %XX, since a server may keep ASCII only.
std::string actingUser()
{
    const std::string login = GLO.CURRENTLOGIN();
    if (login.empty())
        return {};
    std::string written;
    for (const unsigned char byte : login + " at " + machineName()) {
        if (byte >= 0x20 && byte < 0x7f && byte != '%') {
            written += static_cast<char>(byte);
        } else {
            constexpr char digits[] = "0123456789ABCDEF";
            written += {'%', digits[byte >> 4], digits[byte & 0xf]};
        }
    }
    return written;
}

std::string actorRead(const std::string& written)
{
    std::string read;
    for (std::size_t place = 0; place < written.size(); ++place) {
        if (written[place] == '%' && place + 2 < written.size()
            && std::isxdigit(static_cast<unsigned char>(written[place + 1]))
            && std::isxdigit(static_cast<unsigned char>(written[place + 2]))) {
            read += static_cast<char>(std::stoi(written.substr(place + 1, 2), nullptr, 16));
            place += 2;
        } else {
            read += written[place];
        }
    }
    return read;
}

/// A thread's driver and the state of its transactions.
class Connection {
public:
    ~Connection() { close(); }

    ResultSet execute(const Sql& statement)
    {
        return guarded(statement.text, [&](Driver& driver) { return driver.execute(statement); });
    }

    void executeScript(const std::string& statements)
    {
        guarded(statements, [&](Driver& driver) { driver.executeScript(statements); });
    }

    void insertEach(const std::string& into, std::size_t width, const RowSlices& next)
    {
        guarded("INSERT INTO " + into + " VALUES ...", [&](Driver& driver) { driver.insertEach(into, width, next); });
    }

    /// Answers how many transactions are open around the new one.
    int begin(Transaction::Access access)
    {
        if (depth_ > 0 && access == Transaction::ReadOnly)
            throw std::logic_error("A read-only transaction must be the outermost one");
        if (depth_ > 0) {
            executeScript(savepoint(depth_));
        } else {
            std::string statements = driver().begin(access);
            // Who works through this connection is shown once, before it may hold what others wait for.
            if (const std::string now = access == Transaction::ReadOnly ? announced_ : actingUser();
                now != announced_) {
                if (const std::string naming = driver().announcing(now); !naming.empty())
                    statements += "; " + naming;
                announced_ = now;
            }
            executeScript(statements);
        }
        return depth_++;
    }

    void commit(int depth, Transaction::Access access)
    {
        if (access == Transaction::ReadOnly) {
            requireNoFailure();
            return rollback(depth);
        }
        executeScript(depth > 0 ? "RELEASE " + savepoint(depth) : "COMMIT");
        depth_ = depth;
        if (depth > 0)
            return;
        subject_.clear();
        for (auto& pending : std::exchange(committed_, {}))
            pending.second();
    }

    void whenCommitted(std::function<void()> action)
    {
        if (depth_ == 0)
            throw std::logic_error("whenCommitted outside a transaction");
        committed_.emplace_back(depth_, std::move(action));
    }

    void rollback(int depth) noexcept
    {
        try {
            if (driver_ && depth > 0)
                driver_->executeScript("ROLLBACK TO " + savepoint(depth) + "; RELEASE " + savepoint(depth));
            else if (driver_)
                driver_->rollback();
        } catch (const DatabaseError& error) {
            // Closing undoes everything, so the transactions around this one have failed too.
            failure_ = failure_.value_or(error);
            close();
        }
        depth_ = depth;
        std::erase_if(committed_, [depth](const auto& pending) { return pending.first > depth; });
        if (depth == 0) {
            subject_.clear();
            // What the transaction set, such as the name it announced, is undone with it.
            announced_.clear();
        }
        if (driver_ || depth == 0)
            failure_.reset();
    }

    /// What connectionHolder answers for this connection, once asked.
    std::string& holder() { return holder_; }

    /// The document that the outermost transaction changes, once told.
    std::string& subject() { return subject_; }
    [[nodiscard]] bool inTransaction() const { return depth_ > 0; }

    [[nodiscard]] std::chrono::milliseconds statementLimit() const { return limit_; }
    void limitStatements(std::chrono::milliseconds limit)
    {
        limit_ = limit;
        if (driver_)
            driver_->limitEachStatement(limit);
    }

    void close()
    {
        // Closing what a forked child has inherited would end its parent's session.
        if (process_ != getpid())
            static_cast<void>(driver_.release());
        driver_.reset();
        holder_.clear();
        announced_.clear();
        if (depth_ > 0 && !failure_)
            failure_.emplace("The connection to the database was closed", DatabaseError::Cause::ConnectionLost);
    }

private:
    template <typename Work>
    std::invoke_result_t<Work, Driver&> guarded(const std::string& statement, Work work)
    {
        requireNoFailure();
        try {
            announce(statement);
            return work(driver());
        } catch (const LockWaitRanOut& wait) {
            const DatabaseError said = inWords(wait);
            if (depth_ > 0)
                failure_ = said;
            throw said;
        } catch (const DatabaseError& error) {
            // PostgreSQL gives up a transaction at its first error. Here SQLite is made to do the same.
            if (depth_ > 0)
                failure_ = error;
            if (error.cause() == DatabaseError::Cause::ConnectionLost)
                close();
            throw;
        }
    }

    void requireNoFailure() const
    {
        if (!failure_)
            return;
        const bool lost = failure_->cause() == DatabaseError::Cause::ConnectionLost;
        throw DatabaseError(std::string("The transaction has already failed: ") + failure_->what(),
                            lost ? DatabaseError::Cause::ConnectionLost : DatabaseError::Cause::Other);
    }

    /// Between transactions a link that broke meanwhile is made anew: nothing of the coming statement has been sent.
    Driver& driver()
    {
        if (depth_ == 0 && (!driver_ || generation_ != settings().generation || !driver_->alive()))
            open();
        return *driver_;
    }

    void open()
    {
        close();
        std::unique_lock lock(settings().mutex);
        const std::string location = settings().location;
        const bool createFile = settings().createFile;
        const Engine kind = settings().engine;
        generation_ = settings().generation;
        lock.unlock();

        if (location.empty())
            throw DatabaseError("No database has been named.");
        try {
            driver_ = kind == Engine::PostgreSQL ? openPostgreSQL(location, lockWait())
                                                 : openSQLite(location, createFile, lockWait());
            process_ = getpid();
            if (limit_.count() > 0)
                driver_->limitEachStatement(limit_);
        } catch (const DatabaseError& error) {
            throw DatabaseError("The database " + location + " cannot be opened: " + error.what(), error.cause());
        }
    }

    /// A lock wait that ran out, said in the program's words with the engine's text as the detail: which document
    /// waited, for whom, and for what.
    [[nodiscard]] DatabaseError inWords(const LockWaitRanOut& wait) const
    {
        // SQLite has one writer at a time, whom a write waits for before it starts.
        std::string held = "the database";
        for (const Table* each : catalogue())
            if (!wait.table().empty() && !each->isView() && equalIgnoringCase(each->name(), wait.table()))
                held = "rows of " + std::string(each->name());
        const std::string& holder = wait.holder();
        const std::string whom = holder.starts_with("korva ")          ? actorRead(holder.substr(6))
                                 : holder.empty() || holder == "korva" ? "another user"
                                                                       : "another program (" + holder + ")";
        std::string seconds = std::to_string(static_cast<double>(lockWait().count()) / 1000);
        seconds.erase(seconds.find_last_not_of('0') + 1);
        if (seconds.ends_with('.'))
            seconds.pop_back();
        return DatabaseError((subject_.empty() ? std::string("This change") : subject_) + " waited " + seconds
                                 + " seconds for " + whom + ", who held " + held
                                 + ": that is the wait that KORVA_LOCK_WAIT allows, so nothing of it was stored. Try "
                                   "again once they have finished.|"
                                 + wait.what(),
                             DatabaseError::Cause::LockWait);
    }

    std::unique_ptr<Driver> driver_;
    std::string holder_;
    std::string announced_; ///< the actor that the engine shows for this connection
    std::string subject_;   ///< see nameChangedDocument
    std::chrono::milliseconds limit_{0};
    pid_t process_ = 0;
    int generation_ = 0;
    int depth_ = 0;                        ///< open transactions
    std::optional<DatabaseError> failure_; ///< why the innermost of them can only be rolled back
    /// What runs after the outermost commit, each with the number of transactions that were open when it was given.
    std::vector<std::pair<int, std::function<void()>>> committed_;
};

Connection& connection()
{
    thread_local Connection own;
    return own;
}

} // namespace

std::chrono::milliseconds waitFromEnvironment(const char* name, std::chrono::milliseconds usual)
{
    const char* setting = std::getenv(name);
    if (!setting || !*setting)
        return usual;
    char* end = nullptr;
    const double seconds = std::strtod(setting, &end);
    if (*end || !(seconds > 0) || seconds > 86'400)
        return usual;
    return std::chrono::milliseconds(std::max<long long>(1, std::llround(seconds * 1000)));
}

StatementLimit::StatementLimit(std::chrono::milliseconds limit) : before_(connection().statementLimit())
{
    connection().limitStatements(limit);
}

StatementLimit::~StatementLimit()
{
    try {
        connection().limitStatements(before_);
    } catch (const DatabaseError&) {
        // The connection is closed then, and a new one starts without the limit.
    }
}

void readAsReportRole()
{
    if (engine() == Engine::PostgreSQL)
        execute({"SELECT set_config('role', rolname, true) FROM pg_roles WHERE rolname = 'korva_report' "
                 "AND pg_has_role(session_user, oid, 'MEMBER') "
                 "AND has_table_privilege(oid, to_regclass('korva_catalogue'), 'SELECT')"});
}

void nameChangedDocument(const std::function<std::string()>& number)
{
    if (!connection().inTransaction())
        throw std::logic_error("nameChangedDocument outside a transaction");
    // An SQLite writer waits only as its transaction begins, for the file's one writer; it holds the file from then
    // on, so no later wait of its has a document to name.
    if (engine() == Engine::SQLite)
        return;
    if (std::string& subject = connection().subject(); subject.empty())
        subject = number();
}

void useDatabase(const std::string& named, bool createFile)
{
    // A scheme has no case, but libpq knows it only in small letters; in capitals it would be taken for a file name.
    const std::size_t schemeEnd = named.find("://");
    const std::string scheme = schemeEnd == std::string::npos ? "" : lowerCase(named.substr(0, schemeEnd));
    const bool isUrl = scheme == "postgresql" || scheme == "postgres";
    const std::string location = isUrl ? scheme + named.substr(schemeEnd) : named;
    if (isUrl)
        checkPostgreSQLUrl(location);
    disconnect();
    const std::lock_guard lock(settings().mutex);
    // Absolute, so that a thread that connects later finds the same file.
    settings().location = isUrl || location.empty() ? location : std::filesystem::absolute(location).string();
    settings().createFile = createFile;
    settings().engine = isUrl ? Engine::PostgreSQL : Engine::SQLite;
    ++settings().generation;
}

std::string databaseName()
{
    const std::lock_guard lock(settings().mutex);
    return settings().location;
}

Engine engine()
{
    return settings().engine;
}

void disconnect()
{
    connection().close();
}

ResultSet execute(const Sql& statement)
{
    return connection().execute(statement);
}

void executeScript(const std::string& statements)
{
    connection().executeScript(statements);
}

void insertEach(const std::string& into, std::size_t width, const RowSlices& next)
{
    if (width == 0)
        throw std::logic_error("The values are not whole rows of " + into);
    connection().insertEach(into, width, [&] {
        const std::span<const Value> values = next();
        if (values.size() % width != 0)
            throw std::logic_error("The values are not whole rows of " + into);
        return values;
    });
}

std::string quotedIdentifier(std::string_view name)
{
    std::string quoted = "\"";
    for (const char byte : name) {
        if (byte == '\0')
            throw DatabaseError("A table or column name holds a NUL character.");
        if (byte == '"')
            quoted += '"';
        // Only ASCII letters, for neither engine folds any others.
        quoted += byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
    }
    return quoted + '"';
}

Transaction::Transaction(Access access) : access_(access), depth_(connection().begin(access)) {}

Transaction::~Transaction()
{
    if (open_)
        connection().rollback(depth_);
}

void Transaction::commit()
{
    if (!open_)
        throw std::logic_error("The transaction has already been committed");
    connection().commit(depth_, access_);
    open_ = false;
    noWaiting_.reset();
}

void lockUntilCommit(std::string_view name)
{
    // On SQLite a writing transaction already excludes all others.
    if (engine() == Engine::PostgreSQL)
        execute({"SELECT pg_advisory_xact_lock(hashtext(current_schema()), hashtext(?))", {name}});
}

void whenCommitted(std::function<void()> action)
{
    connection().whenCommitted(std::move(action));
}

namespace {

/// When the process began, in clock ticks since the machine started; empty when it does not run.
std::string processStart(long pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return {};
    // The name, in parentheses, may hold blanks; the 22nd field is the start.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int number = 3; number <= 22 && fields >> field; ++number) {
    }
    return field;
}

} // namespace

std::string machineName()
{
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

std::string connectionHolder()
{
    if (engine() == Engine::PostgreSQL) {
        const std::string asked =
            execute({"SELECT 'session ' || CAST(pg_backend_pid() AS TEXT) || ' ' || "
                     "CAST(CAST(EXTRACT(EPOCH FROM pg_postmaster_start_time()) * 1000 AS BIGINT) AS TEXT)"})
                .first()
                .text();
        // Asked on the connection that it names, which a lost link replaces.
        std::string& holder = connection().holder();
        if (holder.empty())
            holder = asked;
        return holder;
    }
    static const std::string own =
        "process " + machineName() + ' ' + std::to_string(getpid()) + ' ' + processStart(getpid());
    return own;
}

bool holderHasEnded(const std::string& holder)
{
    std::istringstream words(holder);
    std::string kind;
    words >> kind;
    if (kind == "session" && engine() == Engine::PostgreSQL) {
        long pid = 0;
        std::string started;
        words >> pid >> started;
        const ResultSet now =
            execute({"SELECT CAST(CAST(EXTRACT(EPOCH FROM pg_postmaster_start_time()) * 1000 AS BIGINT) AS TEXT), "
                     "CASE WHEN EXISTS (SELECT 1 FROM pg_stat_activity WHERE pid = ?) THEN 1 ELSE 0 END",
                     {pid}});
        // A server that started again has ended every session of before, whose numbers it may give anew.
        return now.rows.at(0).at(0).text() != started || now.rows.at(0).at(1).integer() == 0;
    }
    if (kind == "process" && engine() == Engine::SQLite) {
        std::string host;
        long pid = 0;
        std::string started;
        words >> host >> pid >> started;
        return host == machineName() && processStart(pid) != started;
    }
    return false;
}

Timestamp serverTime()
{
    if (engine() == Engine::SQLite || isClockSet())
        return now();
    return execute({"SELECT CAST(clock_timestamp() AS TIMESTAMP)"}).first().timestamp();
}

void observeStatements(std::function<void(const std::string&)> observer)
{
    const std::lock_guard lock(settings().mutex);
    settings().observer = observer ? std::make_shared<const Observer>(std::move(observer)) : nullptr;
}

} // namespace korva
