/*
 * Runs statements, nested transactions, lost sessions, a fork and lock waits against whichever
 * engine the fixture provides, and checks the results and the errors raised. The tests work
 * through the current thread's connection and use asAnotherUser to see what has been committed.
 * Where SQLite and PostgreSQL differ, the helpers and expectations branch on engine(). The
 * lock-wait test also changes the environment and CURRENTLOGIN, which the whole process shares, so
 * it restores both and disconnects after each change of the environment.
 */
#include "platform/database/sample_tables.h"
#include "platform/runtime/globals.h"

#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace korva::sample {
namespace {

using ConnectionDb = DatabaseTest;
using Cause = DatabaseError::Cause;

Texts parts()
{
    return textsOf(from(PART), PART.ID);
}

/// On PostgreSQL the server ends this thread's session. An SQLite connection can only be closed.
void loseConnection()
{
    if (engine() == Engine::SQLite)
        return disconnect();
    const Value process = execute({"SELECT pg_backend_pid()"}).first();
    // The process number is read beforehand, on the connection that is to die; asked inside
    // asAnotherUser it would be that of the other session. The second argument lets the server
    // wait up to 10,000 milliseconds for the session to end, so that the caller's next statement
    // does not meet one that is still closing.
    asAnotherUser([&] { execute({"SELECT pg_terminate_backend(CAST(? AS INTEGER), 10000)", {process}}); });
}

TEST_F(ConnectionDb, RunsOneStatementWithBoundValues)
{
    // Only the bare question mark takes the bound value. Those in the literal, the quoted alias
    // and the two comments are text, and the unpaired quote in the last comment must not open a
    // string. In the value, the quote and dashes stay data, and the byte FF, which is not valid
    // UTF-8, comes back as U+FFFD.
    const ResultSet result = execute({"SELECT '?''?' AS \"a?\", /* ? */ ? AS b -- ?'\n", {"x'; --\xff"}});
    EXPECT_EQ(result.names, (Texts{"a?", "b"}));
    EXPECT_EQ(result.rows.at(0), (std::vector<Value>{"?'?", "x'; --\uFFFD"}));

    EXPECT_EQ(execute({"INSERT INTO SamplePart (ID, Made) VALUES (?, ?)", {"P", Date()}}).changed, 1);
    EXPECT_EQ(execute({"SELECT ID FROM SamplePart WHERE Made IS NULL"}).changed, 0);
    // Each of these must fail: a parameter without a value, two statements in one call, and an
    // unknown name in double quotes, which SQLite may otherwise read as a string.
    errorOf([] { execute({"SELECT ?"}); });
    errorOf([] { execute({"SELECT 1; DELETE FROM SamplePart"}); });
    errorOf([] { execute({"SELECT \"misspelt\" FROM SamplePart"}); });

    // More statements than the cache holds.
    for (int number = 0; number < 600; ++number)
        ASSERT_EQ(execute({"SELECT ? + " + std::to_string(number % 300), {1}}).first(), number % 300 + 1);
}

TEST_F(ConnectionDb, OnlyTheOutermostCommitShowsAnything)
{
    Transaction outer;
    atomically([] { addPart("kept"); });
    {
        // Leaves its scope without a commit, so only its own row is undone. The row that
        // atomically() stored before stays pending in the outer transaction.
        const Transaction inner;
        addPart("undone");
    }
    asAnotherUser([] { EXPECT_EQ(parts(), Texts{}); });
    outer.commit();
    EXPECT_FALSE(NoWaiting::active());
    asAnotherUser([] { EXPECT_EQ(parts(), Texts{"kept"}); });
}

TEST_F(ConnectionDb, ATransactionWithAFailedStatementCannotCommit)
{
    {
        Transaction transaction;
        addPart("undone");
        errorOf([] { execute({"SELECT nonsense"}); });
        // This insert is valid in itself and is refused only because an earlier statement failed.
        // The commit then reports that first failure, not this refusal.
        errorOf([] { addPart("refused"); });
        EXPECT_THAT(errorOf([&] { transaction.commit(); }).what(), testing::HasSubstr("nonsense"));
    }
    EXPECT_EQ(parts(), Texts{});
}

TEST_F(ConnectionDb, AReadOnlyTransactionSeesOneSnapshotAndWritesNothing)
{
    Transaction snapshot(Transaction::ReadOnly);
    // Both engines fix a snapshot at the first read, not at BEGIN, so this read has to come before
    // the other user's insert.
    EXPECT_EQ(parts(), Texts{});
    asAnotherUser([] { addPart("A"); });
    // Unlike a failed statement in a writing transaction, this refusal leaves the transaction
    // usable: the next read and the commit still succeed.
    errorOf([] { addPart("B"); });
    EXPECT_EQ(parts(), Texts{});
    snapshot.commit();

    addPart("C");
    EXPECT_EQ(parts(), (Texts{"A", "C"}));
}

TEST_F(ConnectionDb, ALostConnectionFailsTheWholeTransactionAndThenComesBack)
{
    {
        Transaction outer;
        addPart("undone");
        loseConnection();
        EXPECT_EQ(errorOf([] { addPart("first"); }).cause(), Cause::ConnectionLost);
        // Connecting anew here would store "second" although "undone" is lost, so the error
        // repeats until the outer transaction is gone.
        EXPECT_EQ(errorOf([] { addPart("second"); }).cause(), Cause::ConnectionLost);
        EXPECT_EQ(errorOf([&] { outer.commit(); }).cause(), Cause::ConnectionLost);
    }
    addPart("A");

    // Found broken before anything of the next statement was sent, it is made anew without a word.
    loseConnection();
    addPart("B");
    EXPECT_EQ(parts(), (Texts{"A", "B"}));
}

TEST_F(ConnectionDb, AForkedChildLeavesItsParentsConnectionAlone)
{
    const pid_t child = fork();
    if (child == 0) {
        useDatabase(database.location());
        addPart("child");
        disconnect();
        // Leaves without exit handlers and static destructors, which would otherwise act in the
        // child on what it inherited from the parent.
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    addPart("parent");
    EXPECT_EQ(parts(), (Texts{"child", "parent"}));
}

TEST_F(ConnectionDb, ServerTimeFollowsTheTestClock)
{
    // The server's date may be a day off the local one, by time zone or around midnight.
    EXPECT_LE(std::abs(serverTime().date - today()), 1);
    setToday(Date(2024, 3, 15));
    EXPECT_EQ(serverTime().date, Date(2024, 3, 15));
}

/// Holds PART's row P1 on a thread of its own, with CURRENTLOGIN `login` and the session named `program` unless empty,
/// while `waiter` runs here.
void whileHeldBy(const std::string& login, const std::string& program, const std::function<void()>& waiter)
{
    std::promise<void> held;
    std::promise<void> done;
    // Set before the thread starts, so that the holder's session carries this login. It changes to
    // ANN only once the row is held.
    GLO.CURRENTLOGIN.set(login);
    std::thread holder([&] {
        const Transaction transaction;
        if (!program.empty() && engine() == Engine::PostgreSQL)
            executeScript("SET application_name = '" + program + "'");
        // SQLite has no FOR UPDATE; there the open transaction itself holds the database.
        execute({std::string("SELECT ID FROM SamplePart WHERE ID = 'P1'")
                 + (engine() == Engine::PostgreSQL ? " FOR UPDATE" : "")});
        held.set_value();
        done.get_future().wait();
    });
    held.get_future().wait();
    GLO.CURRENTLOGIN.set("ANN");
    try {
        waiter();
    } catch (...) {
        // The holder must be released and joined before the error goes on to the caller, as
        // destroying a joinable thread ends the program.
        done.set_value();
        holder.join();
        throw;
    }
    done.set_value();
    holder.join();
}

// The box says in the program's words which document waited for whom, with the engine's text as its detail. On
// SQLite a write waits for the one writer before it starts, which neither the engine nor the program can name.
TEST_F(ConnectionDb, ALockWaitThatRunsOutNamesTheDocumentAndItsHolder)
{
    addPart("P1");
    setenv("KORVA_LOCK_WAIT", "0.2", 1);
    disconnect();
    const std::string tail = ": that is the wait that KORVA_LOCK_WAIT allows, so nothing of it was stored. Try again "
                             "once they have finished.|";
    const bool onServer = engine() == Engine::PostgreSQL;
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"BOB", "",
         onServer ? "P1 waited 0.2 seconds for BOB at " + machineName() + ", who held rows of SamplePart"
                  : "This change waited 0.2 seconds for another user, who held the database"},
        {"\u00c5SA%", "",
         onServer ? "P1 waited 0.2 seconds for \u00c5SA% at " + machineName() + ", who held rows of SamplePart"
                  : "This change waited 0.2 seconds for another user, who held the database"},
        {"", "psql",
         onServer ? "P1 waited 0.2 seconds for another program (psql), who held rows of SamplePart"
                  : "This change waited 0.2 seconds for another user, who held the database"},
    };
    for (const auto& [login, program, said] : cases) {
        const DatabaseError error = errorOf([&] {
            whileHeldBy(login, program, [] {
                const Transaction transaction;
                // Gives the message its "P1". On SQLite the wait already runs out when the
                // transaction starts, before this line, hence "This change".
                nameChangedDocument([] { return "P1"; });
                execute({"UPDATE SamplePart SET Made = NULL WHERE ID = 'P1'"});
            });
        });
        EXPECT_EQ(error.cause(), Cause::LockWait);
        EXPECT_EQ(std::string(error.what()).substr(0, said.size() + tail.size()), said + tail) << login;
        // Something must follow the final bar: the engine's own text.
        EXPECT_GT(std::string(error.what()).size(), said.size() + tail.size());
    }
    GLO.CURRENTLOGIN.set("");
    unsetenv("KORVA_LOCK_WAIT");
    disconnect();
}

// As docs/settings.md has it: what is not a number of seconds above 0 and at most a day is the usual wait.
TEST(Waits, AWaitThatIsNoSuchNumberIsTheUsualOne)
{
    using std::chrono::milliseconds;
    // "2m" must not pass as 2 seconds, and 86400 is the last number accepted.
    const std::pair<const char*, milliseconds> cases[] = {
        {"0.5", milliseconds(500)},       {"86400", milliseconds(86'400'000)}, {"2m", milliseconds(60'000)},
        {"100000", milliseconds(60'000)}, {"0", milliseconds(60'000)},         {"-3", milliseconds(60'000)},
        {"", milliseconds(60'000)},
    };
    for (const auto& [setting, wait] : cases) {
        setenv("KORVA_TEST_WAIT", setting, 1);
        EXPECT_EQ(waitFromEnvironment("KORVA_TEST_WAIT", milliseconds(60'000)), wait) << setting;
    }
    unsetenv("KORVA_TEST_WAIT");
}

} // namespace
} // namespace korva::sample
