// korva-random-user: bad input for every window of the demo plant, on the engine that KORVA_TEST_ENGINE names.
#include "endurance/random_user/random_user.h"
#include "host/demo.h"
#include "platform/database/connection.h"
#include "support/fresh_database.h"
#include "support/long_run.h"
#include "support/scratch_folder.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <iostream>

namespace {

using namespace korva;
using namespace korva::script;

// Atomic because windows run in threads of their own, from which statements may be counted at
// once.
std::atomic<int> writes = 0;

void countWrite(const std::string& statement)
{
    if (statement.starts_with("INSERT") || statement.starts_with("UPDATE") || statement.starts_with("DELETE"))
        ++writes;
}

// False means that an exception stopped the run; a crash ends the process instead. The folder and
// the database are declared first, so they outlast the user.
bool survives(unsigned seed, int steps, bool tracing)
{
    const ScratchFolder folder;
    const FreshDatabase database(testDatabaseUrl());
    // A fixed date keeps a seed repeatable on any day.
    setToday(Date(2024, 3, 15));
    createDemoPlant();
    // Set after the plant is made, so that its own writes are not counted.
    observeStatements(countWrite);

    // A crash leaves no time to print the last steps.
    std::cout << "Seed " << seed << "; with --trace it repeats and shows every step." << std::endl;
    RandomUser user(seed, tracing);
    try {
        user.work(steps);
    } catch (const std::exception& failure) {
        // Printed before the clean-up, which may end the process.
        for (const std::string& step : user.lastSteps())
            std::cerr << step << '\n';
        std::cerr << "Seed " << seed << " fails at step " << user.steps() << ": " << failure.what() << '\n';
        cancelAllWindows();
        // Joining a window that hangs would never return, so the process then leaves at once,
        // without running destructors.
        if (!waitUntilIdle(static_cast<int>(Patience.count())))
            std::_Exit(EXIT_FAILURE);
        joinWindowThreads();
        return false;
    }
    std::cout << user.steps() << " steps reached " << user.windowsReached() << " windows, with " << writes
              << " writes and " << user.documentActions() << " logged actions on documents.\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    unsigned seed = 1;
    int steps = isLongRun() ? 25'000 : 3000;
    bool tracing = false;
    CLI::App app("Works KORVA's windows at random, until a crash, a hang, a programming error or unsound data.");
    app.add_option("--seed", seed, "The same seed takes the same steps")->capture_default_str();
    app.add_option("--steps", steps, "How many inputs to send")->capture_default_str();
    app.add_flag("--trace", tracing, "Print every step before it is taken");
    // Returns from main by itself after --help or a bad option.
    CLI11_PARSE(app, argc, argv);
    return survives(seed, steps, tracing) ? EXIT_SUCCESS : EXIT_FAILURE;
}
