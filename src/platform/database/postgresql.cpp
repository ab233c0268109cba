// The driver for a PostgreSQL server.
#include "platform/database/driver.h"
#include "platform/database/statement_cache.h"
#include "platform/runtime/text.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>

namespace korva {

namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

/// The server's fixed numbers for its types.
enum TypeOid : Oid {
    Untyped = 0,
    BoolOid = 16,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    Float4Oid = 700,
    Float8Oid = 701,
    DateOid = 1082,
    TimeOid = 1083,
    TimestampOid = 1114,
    NumericOid = 1700,
};

/// The server infers the type of a text or a null from where it stands, as it does for a literal.
Oid typeOf(const Value& value)
{
    static constexpr std::array<Oid, std::variant_size_v<Value::Content>> ByAlternative{
        Untyped, Int8Oid, Float8Oid, NumericOid, Untyped, DateOid, TimeOid, TimestampOid};
    return ByAlternative[value.content().index()];
}

std::string textOf(const Value& value)
{
    if (const auto* real = std::get_if<double>(&value.content())) {
        std::array<char, 32> digits;
        return {digits.data(), std::to_chars(digits.begin(), digits.end(), *real).ptr};
    }
    return validUtf8(value.text());
}

template <typename Number>
Number numberIn(std::string_view text)
{
    Number number{};
    std::from_chars(text.begin(), text.end(), number);
    return number;
}

/// What our types cannot hold, such as 'infinity', stays text.
template <typename T>
Value parsed(std::string_view text)
{
    const auto value = T::parse(text);
    return value ? Value(*value) : Value(text);
}

Value valueAt(const PGresult* result, int row, int place)
{
    if (PQgetisnull(result, row, place))
        return {};
    const std::string_view text(PQgetvalue(result, row, place), PQgetlength(result, row, place));
    switch (PQftype(result, place)) {
    case BoolOid:
        return text == "t";
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
        return numberIn<std::int64_t>(text);
    case Float4Oid:
    case Float8Oid:
        return numberIn<double>(text);
    case NumericOid:
        return parsed<Decimal>(text);
    case DateOid:
        return parsed<Date>(text);
    case TimeOid:
        return parsed<Time>(text);
    case TimestampOid:
        return parsed<Timestamp>(text);
    default:
        return text;
    }
}

ResultSet resultSetOf(PGresult* result)
{
    ResultSet set;
    const int width = PQnfields(result);
    for (int place = 0; place < width; ++place)
        set.names.emplace_back(PQfname(result, place));
    set.rows.resize(PQntuples(result));
    for (int number = 0; auto& row : set.rows) {
        row.reserve(width);
        for (int place = 0; place < width; ++place)
            row.push_back(valueAt(result, number, place));
        ++number;
    }
    if (!std::string_view(PQcmdStatus(result)).starts_with("SELECT"))
        set.changed = numberIn<std::int64_t>(PQcmdTuples(result));
    return set;
}

/// The length of the quoted text, quoted name or comment that `sql` starts with; 1 for anything else.
std::size_t leadingTokenLength(std::string_view sql)
{
    static constexpr std::pair<std::string_view, std::string_view> Brackets[]{
        {"'", "'"}, {"\"", "\""}, {"--", "\n"}, {"/*", "*/"}};
    for (const auto& [opening, closing] : Brackets) {
        if (sql.starts_with(opening)) {
            const auto end = sql.find(closing, opening.size());
            return end == std::string_view::npos ? sql.size() : end + closing.size();
        }
    }
    return 1;
}

std::string withNumberedPlaceholders(std::string_view sql)
{
    std::string numbered;
    for (int count = 0; !sql.empty();) {
        const std::string_view token = sql.substr(0, leadingTokenLength(sql));
        if (token == "?")
            numbered += '$' + std::to_string(++count);
        else
            numbered += token;
        sql.remove_prefix(token.size());
    }
    return numbered;
}

std::string fieldOf(const PGresult* result, int field)
{
    const char* text = PQresultErrorField(result, field);
    return text ? text : "";
}

/// A field of COPY's text format, whose backslash escapes what would end the field or the row.
void appendCopyField(std::string& data, const std::string& text)
{
    for (const char character : text) {
        switch (character) {
        case '\\':
            data += "\\\\";
            break;
        case '\t':
            data += "\\t";
            break;
        case '\n':
            data += "\\n";
            break;
        case '\r':
            data += "\\r";
            break;
        default:
            data += character;
        }
    }
}

/// What stands in `text` between the first `before` and the next `after`; empty when either is missing.
std::string between(const std::string& text, std::string_view before, std::string_view after)
{
    const auto start = text.find(before);
    if (start == std::string::npos)
        return {};
    const auto from = start + before.size();
    const auto end = text.find(after, from);
    return end == std::string::npos ? std::string() : text.substr(from, end - from);
}

/// libpq's lines as one, for the detail of a message box.
std::string plainly(std::string text)
{
    std::ranges::replace(text, '\n', ' ');
    std::erase(text, '\t');
    return text;
}

using Link = std::unique_ptr<PGconn, decltype(&PQfinish)>;

/// A link to the server at `url`, which PQstatus tells whether it holds.
Link linkTo(const std::string& url)
{
    // The URL overrides what stands before it, and is overridden by what follows.
    const char* keywords[]{"connect_timeout", "fallback_application_name", "dbname", "client_encoding", nullptr};
    const char* values[]{"10", "korva", url.c_str(), "UTF8", nullptr};
    return {PQconnectdbParams(keywords, values, true), PQfinish};
}

class PostgreSQLDriver : public Driver {
public:
    PostgreSQLDriver(const std::string& url, std::chrono::milliseconds lockWait) : url_(url), connection_(linkTo(url))
    {
        if (PQstatus(connection_.get()) != CONNECTION_OK)
            throw DatabaseError(connectionMessage(), DatabaseError::Cause::ConnectionLost);
        PQsetNoticeProcessor(
            connection_.get(), [](void*, const char*) {}, nullptr);
        // Compiling a plan takes longer than any page of a list does.
        PostgreSQLDriver::executeScript("SET DateStyle = ISO; SET extra_float_digits = 3; "
                                        "SET standard_conforming_strings = on; SET jit = off; SET lock_timeout = "
                                        + std::to_string(lockWait.count()));
    }

    ResultSet execute(const Sql& sql) override
    {
        const std::string& name = prepared(sql);
        std::vector<std::string> texts;
        std::vector<const char*> values;
        texts.reserve(sql.values.size());
        for (const Value& value : sql.values)
            values.push_back(bindsAsNull(value) ? nullptr : texts.emplace_back(textOf(value)).c_str());
        const Result result = checked(PQexecPrepared(connection_.get(), name.c_str(), static_cast<int>(values.size()),
                                                     values.data(), nullptr, nullptr, 0));
        return resultSetOf(result.get());
    }

    void executeScript(const std::string& statements) override
    {
        checked(PQexec(connection_.get(), statements.c_str()));
    }

    /// By COPY, which the server parses and writes several times as fast as it runs inserts.
    void insertEach(const std::string& into, std::size_t width, const RowSlices& next) override
    {
        PGconn* connection = connection_.get();
        const Result started(PQexec(connection, ("COPY " + into + " FROM STDIN").c_str()), PQclear);
        if (PQresultStatus(started.get()) != PGRES_COPY_IN)
            throw errorOf(started.get());
        // The server writes what it has been sent while the rest is being made.
        constexpr std::size_t Chunk = 1 << 16;
        std::string data;
        bool sent = true;
        std::exception_ptr unmade;
        try {
            for (std::span<const Value> values = next(); !values.empty() && sent; values = next()) {
                for (std::size_t place = 0; place < values.size() && sent; ++place) {
                    if (bindsAsNull(values[place]))
                        data += "\\N";
                    else
                        appendCopyField(data, textOf(values[place]));
                    data += (place + 1) % width == 0 ? '\n' : '\t';
                    if (data.size() >= Chunk) {
                        sent = PQputCopyData(connection, data.data(), static_cast<int>(data.size())) == 1;
                        data.clear();
                    }
                }
            }
            if (sent && !data.empty())
                sent = PQputCopyData(connection, data.data(), static_cast<int>(data.size())) == 1;
        } catch (...) {
            unmade = std::current_exception();
        }
        PQputCopyEnd(connection, unmade ? "the rows could not be made" : sent ? nullptr : "the rows could not be sent");
        Result ended(PQgetResult(connection), PQclear);
        while (PGresult* more = PQgetResult(connection))
            PQclear(more);
        if (unmade)
            std::rethrow_exception(unmade);
        checked(ended.release());
    }

    std::string begin(TransactionAccess::Access access) const override
    {
        // Whoever has waited for a lock must see what its holder wrote.
        return access == TransactionAccess::ReadOnly ? "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"
                                                     : "BEGIN ISOLATION LEVEL READ COMMITTED";
    }

    /// As the session's name, which every connection may read in pg_stat_activity. The server keeps printable ASCII
    /// only, and 63 bytes of it; what does not fit is left out.
    std::string announcing(const std::string& actor) const override
    {
        std::string name = actor.empty() ? "korva" : "korva " + actor;
        if (name.size() > 63)
            name = "korva";
        std::string quoted = "'";
        for (const char character : name)
            quoted += character == '\'' ? std::string("''") : std::string(1, character);
        return "SET application_name = " + quoted + "'";
    }

    void rollback() override { executeScript("ROLLBACK"); }

    void limitEachStatement(std::chrono::milliseconds limit) override
    {
        executeScript("SET statement_timeout = " + std::to_string(limit.count()));
    }

    /// A server that went away has closed the socket, and perhaps said why first; a live one sends nothing unasked.
    bool alive() override
    {
        pollfd probe{.fd = PQsocket(connection_.get()), .events = POLLIN | POLLRDHUP, .revents = 0};
        for (int round = 0; round < 8 && PQstatus(connection_.get()) == CONNECTION_OK; ++round) {
            if (::poll(&probe, 1, 0) <= 0)
                return true;
            if ((probe.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL)) || !PQconsumeInput(connection_.get()))
                return false;
        }
        return PQstatus(connection_.get()) == CONNECTION_OK;
    }

private:
    /// The statement's name on the server.
    const std::string& prepared(const Sql& sql)
    {
        std::vector<Oid> types;
        std::string key = sql.text + '\0';
        for (const Value& value : sql.values) {
            types.push_back(typeOf(value));
            key += static_cast<char>(value.content().index());
        }
        if (const std::string* cached = statements_.find(key))
            return *cached;
        if (const auto dropped = statements_.makeRoom())
            executeScript("DEALLOCATE " + *dropped);
        std::string name = "korva_" + std::to_string(++preparedCount_);
        checked(PQprepare(connection_.get(), name.c_str(), withNumberedPlaceholders(sql.text).c_str(),
                          static_cast<int>(types.size()), types.data()));
        return statements_.add(std::move(key), std::move(name));
    }

    Result checked(PGresult* answer) const
    {
        Result result(answer, PQclear);
        const ExecStatusType status = PQresultStatus(answer);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_EMPTY_QUERY)
            throw errorOf(answer);
        return result;
    }

    DatabaseError errorOf(const PGresult* result) const
    {
        using enum DatabaseError::Cause;
        std::string message = fieldOf(result, PG_DIAG_MESSAGE_PRIMARY);
        const std::string state = fieldOf(result, PG_DIAG_SQLSTATE);
        if (message.empty())
            message = connectionMessage();
        if (const std::string detail = fieldOf(result, PG_DIAG_MESSAGE_DETAIL); !detail.empty())
            message += ". " + detail;
        // An error without a state is libpq's own, which may not yet have noticed that the socket is dead.
        if (PQstatus(connection_.get()) != CONNECTION_OK || state.empty()
            || fieldOf(result, PG_DIAG_SEVERITY_NONLOCALIZED) == "FATAL")
            return DatabaseError("The connection to the database was lost.|" + plainly(message), ConnectionLost);
        // "while locking tuple (0,1) in relation "initeminspectsheet""
        if (state == "55P03") {
            const std::string context = fieldOf(result, PG_DIAG_CONTEXT);
            const std::string table = between(context, "relation \"", "\"");
            const std::string tuple = between(context, "tuple ", " in relation");
            throw LockWaitRanOut(message, table, holderOf(table, tuple));
        }
        return DatabaseError(message, state == "23505"   ? DuplicateKey
                                      : state == "23503" ? Relation
                                      : state == "57014" ? TimedOut
                                                         : Other);
    }

    std::string connectionMessage() const
    {
        std::string message = PQerrorMessage(connection_.get());
        std::erase(message, '\t');
        return message.substr(0, message.find_last_not_of('\n') + 1);
    }

    /// Who holds the lock on the row `tuple` of `table`, as it announced itself; empty when that cannot be told. Asked
    /// over a connection of its own, since this one's transaction can only be rolled back now.
    std::string holderOf(const std::string& table, const std::string& tuple) const
    {
        const bool plainName = !table.empty() && std::ranges::all_of(table, [](char character) {
            return (character >= 'a' && character <= 'z') || (character >= '0' && character <= '9') || character == '_';
        });
        if (!plainName || tuple.empty())
            return {};
        const Link asking = linkTo(url_);
        if (PQstatus(asking.get()) != CONNECTION_OK)
            return {};
        PQclear(PQexec(asking.get(), "SET statement_timeout = 5000"));
        // The row's xmax is the transaction that locked it, whose own lock its session holds.
        const std::string question =
            "SELECT a.application_name FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid "
            "WHERE l.locktype = 'transactionid' AND l.granted AND l.transactionid = "
            "(SELECT xmax FROM \""
            + table + "\" WHERE ctid = CAST($1 AS tid))";
        const char* values[]{tuple.c_str()};
        const Result found(PQexecParams(asking.get(), question.c_str(), 1, nullptr, values, nullptr, nullptr, 0),
                           PQclear);
        if (PQresultStatus(found.get()) != PGRES_TUPLES_OK || PQntuples(found.get()) == 0)
            return {};
        return PQgetvalue(found.get(), 0, 0);
    }

    std::string url_;
    Link connection_;
    StatementCache<std::string> statements_;
    std::uint64_t preparedCount_ = 0;
};

/// "user:secret@", also when the secret has a slash that makes libpq take it for a port and a database.
bool hasPasswordAfterUser(std::string_view url)
{
    url.remove_prefix(url.find("://") + 3);
    const std::string_view user = url.substr(0, url.find('@'));
    const bool inOptions = user.find('=', user.find('?')) != std::string_view::npos;
    return user != url && !inOptions && user.find(':') != std::string_view::npos;
}

} // namespace

std::unique_ptr<Driver> openPostgreSQL(const std::string& url, std::chrono::milliseconds lockWait)
{
    return std::make_unique<PostgreSQLDriver>(url, lockWait);
}

void checkPostgreSQLUrl(const std::string& url)
{
    // libpq's reason would quote the URL, and with it any password.
    const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(PQconninfoParse(url.c_str(), nullptr),
                                                                               PQconninfoFree);
    bool hasPassword = hasPasswordAfterUser(url);
    for (const PQconninfoOption* option = options.get(); option && option->keyword; ++option)
        hasPassword = hasPassword || (option->val && std::string_view(option->keyword).ends_with("password"));
    if (hasPassword)
        throw DatabaseError("The database URL must not hold a password. Put it into the password file (~/.pgpass, or "
                            "the one that PGPASSFILE names) or into the environment variable PGPASSWORD.");
    if (!options)
        throw DatabaseError("The database URL is not of the form postgresql://user@host:port/database?option=value.");
}

} // namespace korva
