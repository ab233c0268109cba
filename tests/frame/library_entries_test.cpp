/*
 * Drives the library's start and stop entries as a host would, each story in a child process. One
 * story starts, starts again, stops and starts once more, reading the running libraries and the
 * settings file on the way. The other hands in an error object and lets a worker thread fail, then
 * reads what that object was told.
 */
#include "library/exports.h"
#include "platform/harbu/library_objects.h"
#include "platform/harbu/pass_through.h"
#include "platform/runtime/globals.h"
#include "platform/siblings.h"

#include <gmock/gmock.h>

#include <thread>

namespace korva {
namespace {

using enum SuiteLibrary;
using testing::ElementsAre;

struct HostErrors : ERRORCLASS {
    void REPORT(const std::exception& failure) override { reported.emplace_back(failure.what()); }
    std::vector<std::string> reported;
};

/// In a child process, since the entries work only once.
void expectInOwnProcess(void (*story)())
{
    // The child exits with HasFailure, 0 or 1, so an expectation that fails there makes the
    // parent's test fail as well.
    EXPECT_EXIT((story(), std::_Exit(testing::Test::HasFailure())), testing::ExitedWithCode(0), "");
}

TEST(LibraryEntries, StartAndStopTheSuiteOnce)
{
    expectInOwnProcess([] {
        EXPECT_EQ(AppNameDesc(), "veltas");
        KORVA_INIT(nullptr, nullptr);
        INICLASS late("late.ini");
        // This start hands in late.ini, yet the settings below are still those of the first start.
        KORVA_INIT(nullptr, &late);
        EXPECT_THAT(runningLibraries(), ElementsAre(HARBU, RUDIX, POLVE, BRESKOLIND, VELTAS));
        EXPECT_EQ(LibrarySettings().fileName(), ".\\mf.ini");
        KORVA_KILL();
        KORVA_INIT(nullptr, nullptr);
        EXPECT_THAT(runningLibraries(), ElementsAre());
    });
}

TEST(LibraryEntries, TheHostsErrorHandlerHearsOfEveryThreadsFailuresOnce)
{
    expectInOwnProcess([] {
        HostErrors errors;
        KORVA_INIT(&errors, nullptr);
        std::thread([] {
            // The lambda only throws, so its return type must be written out for the result to
            // carry an int, which is 0 after a failure.
            const auto failed = RunPassThroughSql([]() -> int { throw DatabaseError("No such table"); });
            EXPECT_FALSE(failed);
            EXPECT_EQ(failed.value, 0);
            EXPECT_TRUE(RunPassThroughSql([] { return 0; }));
        }).join();
        EXPECT_THAT(errors.reported, ElementsAre("No such table"));
        EXPECT_EQ(LibrarySettings().fileName(), ".\\mf.ini");
    });
}

} // namespace
} // namespace korva
