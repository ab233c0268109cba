// PostgreSQL goes down and comes back under open windows. Run it through tools/with-postgresql.
#include "endurance/busy_plant.h"
#include "endurance/person.h"
#include "platform/routines/approval.h"
#include "support/invariants.h"
#include "support/long_run.h"

#include <gmock/gmock.h>

namespace korva::endurance {
namespace {

using testing::IsEmpty;

const Steps AnswerFileError{{"expect", "caption", "File Error"}, {"message", "..."}};

// Runs the command through the shell and waits for it. An unset variable and a non-zero exit
// status both throw, so a test does not go on with the server in the wrong state.
void controlServer(const std::string& arguments)
{
    const char* command = std::getenv("KORVA_TEST_PG_CTL");
    if (!command || std::system((command + (' ' + arguments)).c_str()) != 0)
        throw std::runtime_error("KORVA_TEST_PG_CTL cannot " + arguments);
}

// An immediate stop skips the shutdown checkpoint, so PostgreSQL recovers from its log at the next
// start and open transactions are gone.
void crashServer()
{
    controlServer("stop --mode immediate");
}

/// The test's own connection is not under test, and is simply made anew.
void startServer()
{
    controlServer("start");
    disconnect();
}

/// When all of the next action has been written, and nothing of it is durable.
void crashServerAtNextCommit()
{
    // This only arms the observer; the crash comes inside whatever the person does next.
    observeStatements([](const std::string& statement) {
        if (statement != "COMMIT")
            return;
        // Disarmed first, so that one commit is hit and the repeated try can go through.
        observeStatements(nullptr);
        crashServer();
    });
}

class LostConnection : public testing::TestWithParam<int> {
protected:
    /// A throw-away cluster does not wait for its commits to be written, as a plant's does.
    static void SetUpTestSuite()
    {
        useDatabase(testDatabaseUrl());
        // The setting reaches only sessions that start later, so it is made before the first test
        // builds its plant.
        executeScript("ALTER DATABASE postgres SET synchronous_commit = on");
    }

    // Runs while the plant and the person still live and reads the database, so each test has to
    // start the server again before it ends.
    void TearDown() override { EXPECT_THAT(brokenInvariants(), IsEmpty()); }

    void fillNewDocument()
    {
        person.does({{"open", paperwork.list}, {"press", "Insert"}, {"choose", "Transaction Type", paperwork.type}});
        finishNewDocument(paperwork.source);
    }

    // Takes the source steps as an argument because a test may already have typed the first of
    // them itself.
    void finishNewDocument(const Steps& source)
    {
        person.does(source);
        if (paperwork.kind == DocumentKind::InspectionSheet)
            person.does({{"type", "Line No", "1"}});
        person.does(paperwork.details);
    }

    // Counts the whole table, which works because a test makes just one document. Saving creates
    // the rows; approving only sets a column in them, so two rows can go with no approvals.
    [[nodiscard]] int approvalRows() const { return from(tables.approvals).count(); }
    [[nodiscard]] int approvals() const
    {
        return from(tables.approvals).where(isSet(tables.approvals.Approved)).count();
    }

    // The order of these members matters: the tables are looked up by the kind of the paperwork,
    // and the person, declared last, leaves before the plant is taken down.
    const Paperwork& paperwork = allPaperwork().at(GetParam());
    const DocumentTables& tables = tablesOf(paperwork.kind);
    BusyPlant plant;
    Person person{"QC1"};
};

TEST_P(LostConnection, AFormKeepsWhatWasTypedAndSavesItOnce)
{
    const Steps remarkIsKept{{"expect", "windows", "2"}, {"expect", "field", paperwork.remark, "Typed before"}};
    fillNewDocument();
    person.does({{"edit", paperwork.remark, "Typed before"}});

    crashServer();
    // The second round shows that a failed save leaves the form able to fail, and later to save,
    // again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        person.does({{"press", "OK"}});
        person.does(AnswerFileError);
        person.does(remarkIsKept);
    }
    startServer();

    crashServerAtNextCommit();
    person.does({{"press", "OK"}});
    startServer();
    person.does(AnswerFileError);
    person.does(remarkIsKept);
    EXPECT_EQ(approvalRows(), 0);

    person.does({{"press", "OK"}, {"expect", "windows", "1"}, {"expect", "rows", "1"}});
    EXPECT_THAT(person.current("No"), testing::EndsWith("24030001"));
    EXPECT_EQ(approvalRows(), 2);
    const std::vector<Value> header = from(tables.header).first().value().values();
    // Searching all values of the header finds the remark without naming its column, which differs
    // by kind.
    EXPECT_EQ(std::ranges::count(header, "Typed before", &Value::text), 1);
}

TEST_P(LostConnection, AnEntryKeepsItsTextUntilItCanBeChecked)
{
    person.does({{"open", paperwork.list}, {"press", "Insert"}, {"choose", "Transaction Type", paperwork.type}});
    // A step holds its verb, then the prompt, then the text.
    const std::string& prompt = paperwork.source.front().at(1);
    const std::string& text = paperwork.source.front().at(2);
    person.does({{"edit", prompt, text}});

    crashServer();
    // Leaving the entry triggers the check that needs the server. The focus must stay there, so
    // that a second Tab repeats it.
    person.does({{"key", "Tab"}});
    person.does(AnswerFileError);
    startServer();
    person.does({{"expect", "focus", prompt}, {"expect", "field", prompt, text}, {"key", "Tab"}});
    finishNewDocument({paperwork.source.begin() + 1, paperwork.source.end()});
    person.does({{"press", "OK"}, {"press", "Approve"}});
    EXPECT_EQ(approvals(), 1);
}

TEST_P(LostConnection, AListApprovesOnlyWhenAskedAgain)
{
    fillNewDocument();
    person.does({{"press", "OK"}});

    crashServerAtNextCommit();
    person.does({{"press", "Approve"}});
    person.does(AnswerFileError);
    startServer();
    EXPECT_EQ(approvals(), 0);

    person.does({{"press", "Approve"}, {"expect", "disabled", "Approve"}});
    // Nothing is under way at this crash, so the approval just acknowledged has to survive it,
    // with one log line and none from the failed try.
    crashServer();
    // Nobody is trapped in a window while the server is away.
    person.does({{"close"}, {"expect", "windows", "0"}});
    startServer();
    EXPECT_EQ(approvals(), 1);
    person.does({{"expect", "sql", "SELECT count(*) FROM VQExceptionLog WHERE EventStr LIKE '% approve %'", "1"}});
}

TEST_P(LostConnection, IdleWindowsCarryOnAfterARestart)
{
    fillNewDocument();
    person.does({{"press", "OK"}});
    // Noted before the second window opens, as title() tells that of the window being worked.
    const std::string list = person.title();
    person.does({{"open", "TMFTrType"}, {"expect", "windows", "2"}});

    crashServer();
    startServer();
    // No error message is answered here: the windows have to find a new connection by themselves.
    person.does({{"key", "F5"}, {"row", paperwork.type}});
    person.does({{"window", list}, {"press", "Approve"}});
    EXPECT_EQ(approvals(), 1);
}

TEST(LostConnectionMessage, SaysItPlainlyFirst)
{
    const BusyPlant plant;
    try {
        const Transaction transaction;
        crashServer();
        executeScript("SELECT 1");
        FAIL() << "the server is down";
    } catch (const DatabaseError& error) {
        const std::string text = error.what();
        EXPECT_THAT(text, testing::StartsWith("The connection to the database was lost.|"));
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("\n")));
    }
    startServer();
}

// Range leaves out its end, so a short run takes only the first kind and a long one the kinds 0, 1
// and 2.
INSTANTIATE_TEST_SUITE_P(EachKind, LostConnection, testing::Range(0, isLongRun() ? 3 : 1),
                         [](const auto& each) { return allPaperwork().at(each.param).list; });

} // namespace
} // namespace korva::endurance
