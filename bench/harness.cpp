/*
 * Runs the registered benchmarks against the real library and ends with a table of ratios that
 * decides the exit code. A benchmark first makes a filled database current, then may open a window
 * on its own thread; input goes to whatever window is in front on the shared screen, and control
 * returns when that thread is idle again. Meanwhile the reporter gathers the best figure of each
 * run by name. Ratios declared in the benchmark files are collected before main and looked up by
 * the same names once all runs are done.
 */
#include "harness.h"

#include "driver/controls.h"
#include "driver/screen.h"

#include "host/plant.h"
#include "library/exports.h"
#include "platform/database.h"
#include "platform/database/ddl.h"
#include "platform/harbu/library_objects.h"
#include "platform/rights/users.h"
#include "platform/runtime/display.h"
#include "platform/runtime/globals.h"
#include "platform/schema/precalc.h"
#include "support/fresh_database.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>

namespace korva::bench {

namespace {

script::Screen screen;
// Kept by name until main clears them, so that repetitions and other benchmarks find a database
// already filled.
std::map<std::string, FreshDatabase> databases;

// Waits until the window's work is done, which is what makes the time around a call meaningful. A
// message box in front becomes an exception with its text, so that it is not measured as a
// finished step.
void awaitWindow()
{
    constexpr int TenMinutes = 600'000;
    if (!waitUntilIdle(TenMinutes))
        throw std::runtime_error("The window does not answer.");
    if (const WindowView front = screen.front(); front.isMessage)
        throw std::runtime_error(script::messageOf(front).caption);
}

// The two names are written as the reporter writes them: the function's name, then a slash and the
// arguments if there are any.
struct Comparison {
    std::string measured;
    std::string baseline;
    double limit;
    std::string counter; ///< or the time
    std::string baselineCounter;
};

std::vector<Comparison>& comparisons()
{
    // A local static is made at first use. Ratio constants in other files are initialised before
    // main in no fixed order, and a global vector might not exist yet.
    static std::vector<Comparison> all;
    return all;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    /// Of repeated runs the fastest counts, as the one least disturbed by whatever else the machine did.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Repetitions also report a mean, a median and a deviation under the same function
            // name; a small deviation would otherwise count as the fastest time.
            if (run.run_type != Run::RT_Iteration)
                continue;
            // The full benchmark name would also carry the iterations and repetitions, which a
            // Ratio does not spell out.
            const std::string& args = run.run_name.args;
            const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args);
            // The accumulated time covers all iterations, so 20 of them in 0.5 s give 0.025 s.
            // With manual timing it is the sum of the times set.
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            // The first run puts its time in and later ones can only lower it. An empty counter
            // name in the key stands for the time.
            double& best = figures_.try_emplace({name, ""}, seconds).first->second;
            best = std::min(best, seconds);
            for (const auto& [counter, value] : run.counters) {
                double& largest = figures_.try_emplace({name, counter}, value.value).first->second;
                largest = std::max(largest, value.value);
            }
        }
    }

    /// Whether all that were measured are within their limits.
    bool printRatios() const
    {
        bool within = true;
        for (const auto& [measured, baseline, limit, counter, baselineCounter] : comparisons()) {
            // A filter on the command line may have left out either side; such a pair is skipped
            // and does not fail the run.
            if (!figures_.contains({measured, counter}) || !figures_.contains({baseline, baselineCounter}))
                continue;
            const double ratio = figures_.at({measured, counter}) / figures_.at({baseline, baselineCounter});
            within = within && ratio <= limit;
            // The joined strings are temporaries that live until the end of this call, so their
            // c_str() may be passed here.
            std::printf("%6.2f (at most %.1f)%s  %s : %s%s\n", ratio, limit,
                        ratio <= limit ? "" : (counter.empty() ? " TOO SLOW" : " TOO LARGE"), measured.c_str(),
                        baseline.c_str(),
                        counter.empty()              ? ""
                        : baselineCounter == counter ? (", " + counter).c_str()
                                                     : (", " + counter + " : " + baselineCounter).c_str());
        }
        return within;
    }

private:
    /// The fastest time, or the largest value of a counter, by run and counter.
    std::map<std::pair<std::string, std::string>, double> figures_;
};

} // namespace

void useFilledDatabase(const std::string& name, const std::function<void()>& fill)
{
    // A database is made only when the name is new. Later calls merely switch to the existing one
    // and do not run fill again.
    const auto [database, isNew] = databases.try_emplace(name, testDatabaseUrl());
    useDatabase(database->second.location(), isNew);
    GLO.CURRENTLOGIN = "ADMIN";
    if (!isNew)
        return;
    createTables();
    registerStandardRows();
    addUser({.login = "ADMIN", .level = TopAccessLevel});
    atomically(fill);
    // What a running server does by itself in the minute after a bulk load.
    if (engine() == Engine::PostgreSQL) {
        // This comes after the fill has been committed, as PostgreSQL refuses VACUUM inside a
        // transaction. Views have no storage to vacuum.
        for (const Table* table : catalogue()) {
            if (!table->isView())
                executeScript("VACUUM ANALYZE " + quotedIdentifier(table->name()));
        }
    }
}

std::string withNumbers(std::int64_t count)
{
    // A count of 3 gives 1, 2, 3, and a count below 1 still gives the row 1. The text ends after
    // the bracket, so a comma and further named tables may follow it.
    return " WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < "
           + std::to_string(count) + ") ";
}

OpenWindow::OpenWindow(const Procedure& procedure, Request request)
{
    // The thread gets copies, because it goes on after the constructor has returned.
    startWindowThread([procedure, request] { callWindow(procedure, request); });
    awaitWindow();
}

OpenWindow::~OpenWindow()
{
    // Cancelling comes first, since joining a thread that still waits for input would not end. It
    // reaches all windows, so two OpenWindow objects should not be alive together.
    cancelAllWindows();
    joinWindowThreads();
}

void OpenWindow::send(const std::vector<Input>& inputs) const
{
    // The front window is looked up at each call, so after a press that opens a form the next
    // input goes to that form.
    sendInput(screen.front().id, inputs);
    awaitWindow();
}

void OpenWindow::press(const std::string& caption) const
{
    const ControlView button = control(caption);
    if (button.disabled)
        throw std::runtime_error("\"" + caption + "\" is disabled.");
    send({{Input::Press, button.id}});
}

void OpenWindow::type(const std::string& prompt, const std::string& text) const
{
    const int entry = control(prompt).id;
    send({{Input::Focus, entry},
          {.action = Input::Edit, .control = entry, .text = text},
          {.action = Input::Key, .number = TabKey}});
}

void OpenWindow::choose(const std::string& prompt, int item) const
{
    send({{Input::Choose, control(prompt).id, item}});
}

ControlView OpenWindow::control(const std::string& caption) const
{
    // Returned as a copy, since the view of the window is a temporary.
    return *script::visibleControl(screen.front(), caption, script::AnyKind).control;
}

ControlView OpenWindow::control(ControlKind kind) const
{
    const WindowView front = screen.front();
    for (const script::Placed& placed : script::controlsOf(front))
        if (placed->kind == kind && placed.inSight())
            return *placed.control;
    throw std::runtime_error("\"" + front.title + "\" has no such control.");
}

Ratio::Ratio(std::string measured, std::string baseline, double limit, std::string counter, std::string baselineCounter)
{
    // Both names empty compares times; one counter given compares it on both sides.
    if (baselineCounter.empty())
        baselineCounter = counter;
    comparisons().push_back(
        {std::move(measured), std::move(baseline), limit, std::move(counter), std::move(baselineCounter)});
}

double residentMegabytes()
{
    double size = 0;
    double residentPages = 0;
    // The second figure in statm is the resident size in pages: 25'000 pages of 4096 bytes give
    // 102.4. If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

std::string resultRowsCopied(int from, int to)
{
    std::string columns;
    std::string selected;
    // Both lists are built in one pass and so stay in the same order, and a column added to the
    // table is copied too. From 1 to 2, the select has the literal 2 in place of Sys and takes the
    // rows where Sys is 1.
    for (const ColumnRef column : INPCR.columns()) {
        const std::string name = quotedIdentifier(column->name());
        columns += (columns.empty() ? "" : ", ") + name;
        selected += (selected.empty() ? "" : ", ") + (column.is(INPCR.Sys) ? std::to_string(to) : name);
    }
    return "INSERT INTO " + quotedIdentifier(INPCR.name()) + " (" + columns + ") SELECT " + selected + " FROM "
           + quotedIdentifier(INPCR.name()) + " WHERE " + quotedIdentifier("SiteID") + " = 'S1' AND "
           + quotedIdentifier("Sys") + " = " + std::to_string(from);
}

} // namespace korva::bench

int main(int argc, char** argv)
{
    using namespace korva;
    // Takes the library's own options out of argv; what is left over is refused below.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    const TemporaryFolder folder;
    INICLASS settings((folder.path() / "MF.INI").string());
    setDisplay(bench::screen);
    KORVA_INIT(nullptr, &settings);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    KORVA_KILL();
    // Emptied here, after the library has shut down, and not left to the destruction of globals.
    bench::databases.clear();
    return reporter.printRatios() ? 0 : 1;
}
