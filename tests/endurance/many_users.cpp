// Processes that work on the same documents at once, and processes that are killed while they do.
#include "endurance/worker.h"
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

} // namespace
} // namespace korva::endurance
