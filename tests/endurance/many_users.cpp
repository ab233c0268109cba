// Processes that work on the same documents at once, and processes that are killed while they do.
#include "endurance/worker.h"
#include "platform/schema/exception_log.h"
#include "support/invariants.h"
#include "support/long_run.h"
#include "support/processes.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace korva::endurance {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

/// Counts statements that write or commit, not time, so that however slow the machine is, most of the moments lie in or
/// just after a transaction.
void killAtRandomMoment(const Journal& journal, unsigned seed)
{
    std::mt19937 random(seed);
    const auto statementsLeft = std::make_shared<std::atomic<int>>(1 + random() % 250);
    const std::chrono::microseconds fuse(random() % (1 << random() % 14));
    observeStatements([=, &journal](const std::string& statement) {
        if (statement.starts_with("SELECT") || --*statementsLeft != 0)
            return;
        journal.noteKill();
        std::thread([fuse] {
            std::this_thread::sleep_for(fuse);
            kill(getpid(), SIGKILL);
        }).detach();
    });
}

class EnduranceDb : public testing::Test {
protected:
    void requireSoundPlant() const
    {
        journal.noteAllGone();
        ASSERT_THAT(brokenInvariants(), IsEmpty());
        ASSERT_THAT(journal.contradictions(), IsEmpty());
    }

    /// Nothing that was left behind, be it a lock or half a document, is in the next user's way.
    void expectWorkGoesOn() const
    {
        std::cout << journal.summary() << std::endl;
        EXPECT_TRUE(inProcesses(1, [&](int) { Worker(journal, 0).workThroughEverything(); }));
        requireSoundPlant();
    }

    BusyPlant plant;
    Journal journal{"journal"};
};

TEST_F(EnduranceDb, ManyUsersWorkOnTheSameDocuments)
{
    constexpr int LeastWork = 4;
    const int users = engine() == Engine::PostgreSQL ? 16 : 4;
    const auto end = std::chrono::steady_clock::now() + (isLongRun() ? 30s : 2s);
    EXPECT_TRUE(inProcesses(users, [&](int user) {
        Worker worker(journal, user);
        for (int done = 0; done < LeastWork || std::chrono::steady_clock::now() < end; ++done)
            worker.work();
    }));
    requireSoundPlant();
    expectWorkGoesOn();
}

TEST_F(EnduranceDb, KilledProcessesLoseNothingAcknowledged)
{
    // Two at a time, so that one works on while the other dies.
    constexpr int AtOnce = 2;
    const int kills = isLongRun() ? 200 : 6;
    for (int killed = 0; killed < kills; killed += AtOnce) {
        EXPECT_FALSE(inProcesses(AtOnce, [&](int user) {
            Worker worker(journal, killed + user);
            killAtRandomMoment(journal, kills + killed + user);
            for (;;)
                worker.work();
        }));
        ASSERT_EQ(journal.kills(), killed + AtOnce) << "a process failed before it was killed";
        ASSERT_NO_FATAL_FAILURE(requireSoundPlant());
    }
    expectWorkGoesOn();
}

/// Killed at each statement of a save in turn, up to one that comes after the save, a change of a document whose saves
/// are logged is stored with its log line or not at all.
TEST_F(EnduranceDb, AChangeAndItsLogLineAreStoredTogether)
{
    constexpr int MostStatements = 150;
    for (const Paperwork& paperwork : allPaperwork()) {
        // A sheet's saves are not logged.
        if (paperwork.kind == DocumentKind::InspectionSheet)
            continue;
        const DocumentTables& tables = tablesOf(paperwork.kind);
        ASSERT_TRUE(inProcesses(1, [&](int) {
            Person person("QC1");
            person.does(
                {{"open", paperwork.list}, {"press", "Insert"}, {"choose", "Transaction Type", paperwork.type}});
            person.does(paperwork.source);
            person.does(paperwork.details);
            person.does({{"press", "OK"}, {"press", "Exit"}});
        }));
        const std::string number = from(tables.header).max(tables.number);
        const auto changesLogged = [&] {
            return from(VQEL).where(VQEL.EventStr == "Supervisor (QC1) change transaction no " + number).count();
        };
        bool saved = false;
        for (int killAt = 1; !saved; ++killAt) {
            ASSERT_LE(killAt, MostStatements) << "the save was never let through";
            const std::string remark = "Change " + std::to_string(killAt);
            const int before = changesLogged();
            saved = inProcesses(1, [&](int) {
                Person person("QC1");
                person.does({{"open", paperwork.list}, {"sort", "No"}, {"type", "Search", number}, {"row", number}});
                person.does({{"press", "Change"}});
                if (paperwork.kind == DocumentKind::Certificate)
                    person.does({{"tab", "Remark"}});
                person.does({{"edit", paperwork.remark, remark}});
                auto left = std::make_shared<int>(killAt);
                observeStatements([left](const std::string& statement) {
                    if (!statement.starts_with("SELECT") && --*left == 0)
                        kill(getpid(), SIGKILL);
                });
                person.does({{"press", "OK"}});
                observeStatements(nullptr);
                person.does({{"expect", "windows", "1"}});
            });
            const std::vector<Value> header = from(tables.header).where(tables.number == number).first()->values();
            const bool stored = std::ranges::count(header, remark, &Value::text) == 1;
            EXPECT_EQ(changesLogged(), before + (stored ? 1 : 0)) << paperwork.list << " killed at " << killAt;
        }
    }
    requireSoundPlant();
}

} // namespace
} // namespace korva::endurance
