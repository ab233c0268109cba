// Processes that work on the same documents at once, and processes that are killed while they do.
#include "endurance/worker.h"
#include "platform/routines/claims.h"
#include "platform/routines/document_descriptions.h"
#include "platform/schema/claims.h"
#include "platform/schema/exception_log.h"
#include "support/invariants.h"
#include "support/long_run.h"
#include "support/processes.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <map>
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

/// What another workstation finds once it opens the plant: a killed process's session may take a moment to end.
void openPlantAgain()
{
    for (int tries = 0; tries < 600 && (putBackAbandonedClaims(), from(MFDCL).any()); ++tries)
        std::this_thread::sleep_for(50ms);
}

class EnduranceDb : public testing::Test {
protected:
    /// As the next program to open the plant finds it.
    void requireSoundPlant() const
    {
        openPlantAgain();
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

/// The header and every table that a change writes before OK, row by row, as the database holds them now.
std::vector<std::vector<Value>> documentRows(DocumentKind kind, const std::string& number)
{
    const DocumentTables& tables = tablesOf(kind);
    const std::optional<Record> header = from(tables.header).where(tables.number == number).first();
    if (!header)
        return {};
    const Document document = Document::of(kind, *header);
    std::vector<std::vector<Value>> rows{header->values()};
    for (const Table* table : descriptionOf(kind).keptForCancel) {
        Query kept = from(*table).where(document.rowsIn(*table));
        for (const ColumnRef column : table->primaryKey().columns)
            kept = kept.orderBy(*column);
        for (const Record& row : kept.rows())
            rows.push_back(row.values());
    }
    return rows;
}

/// Killed at a random moment of a change that writes before OK, or of its OK or Cancel, each document is found, once
/// the plant is opened again, as its last OK or Cancel left it, and nobody's claim is left in the way.
TEST_F(EnduranceDb, ChangesKilledBeforeOkArePutBack)
{
    const int rounds = isLongRun() ? 25 : 4;
    // What each change writes before OK: a result through the line form, or another batch with its costs.
    const std::map<DocumentKind, std::vector<script::Words>> changes{
        {DocumentKind::Certificate, {{"doubleclick"}, {"type", "Result", "RESULT"}, {"press", "OK"}}},
        {DocumentKind::PreCalculation,
         {{"type", "Inventory Quantity", "RESULT"}, {"press", "Apply"}, {"press", "Simulate Cost"}}},
        {DocumentKind::InspectionSheet, {{"doubleclick"}, {"type", "Sample 1", "RESULT"}, {"press", "OK"}}},
    };
    for (const Paperwork& paperwork : allPaperwork()) {
        std::string number;
        ASSERT_TRUE(inProcesses(1, [&](int) {
            if (!Worker(journal, 0).create(paperwork))
                throw std::runtime_error("No new document was made in " + paperwork.list);
        }));
        number = from(tablesOf(paperwork.kind).header).max(tablesOf(paperwork.kind).number);
        std::vector<std::vector<Value>> lastLeft = documentRows(paperwork.kind, number);
        const char* logName = descriptionOf(paperwork.kind).savedLogName;
        const auto changesLogged = [&] {
            return from(VQEL).where(VQEL.EventStr == "Supervisor (QC1) change transaction no " + number).count();
        };
        for (int round = 0; round < rounds; ++round) {
            // Only a save that is logged tells afterwards whether an OK that was cut short went through.
            const bool pressesOk = logName && round % 2 == 0;
            const int logged = changesLogged();
            static_cast<void>(inProcesses(1, [&](int) {
                Person person("QC1");
                person.does({{"open", paperwork.list}, {"sort", "No"}, {"type", "Search", number}, {"row", number}});
                person.does({{"press", "Change"}});
                killAtRandomMoment(journal, 1000 * static_cast<int>(paperwork.kind) + round);
                for (script::Words step : changes.at(paperwork.kind)) {
                    std::ranges::replace(step, std::string("RESULT"), std::to_string(200 + round));
                    person.does({step});
                }
                person.does({{"press", pressesOk ? "OK" : "Cancel"}});
                observeStatements(nullptr);
            }));
            openPlantAgain();
            EXPECT_FALSE(from(MFDCL).any()) << paperwork.list << ", round " << round;
            const std::vector<std::vector<Value>> now = documentRows(paperwork.kind, number);
            if (changesLogged() > logged)
                lastLeft = now;
            EXPECT_EQ(now, lastLeft) << paperwork.list << ", round " << round;
        }
    }
    requireSoundPlant();
}

} // namespace
} // namespace korva::endurance
