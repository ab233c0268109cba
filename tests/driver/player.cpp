/*
 * Plays the cases of one script, each against a fresh database and a screen of its own. playScript
 * reads the file and runs a lone case in the current process but several in forked children. A
 * Performance sets up folder, database, screen and stage, makes the plant that the first steps ask
 * for, and then hands step after step to the stage. The first exception ends the case and is
 * reported with the step that was under way. Its destructor must stop the window threads before
 * the members they use are destroyed.
 */
#include "driver/player.h"

#include "driver/describe.h"
#include "driver/failure.h"
#include "driver/stage.h"
#include "host/demo.h"
#include "host/grant.h"
#include "host/plant.h"
#include "host/sign_in.h"
#include "library/exports.h"
#include "platform/database/ddl.h"
#include "platform/database/query.h"
#include "platform/rights/users.h"
#include "platform/runtime/globals.h"
#include "platform/schema/system.h"
#include "support/fresh_database.h"
#include "support/scratch_folder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <limits>

namespace korva::script {
namespace {

constexpr const char* Administrator = "ADMIN";

void addAdministrator()
{
    addUser({.login = Administrator, .name = "Administrator", .level = TopAccessLevel});
}

void signInAdministrator()
{
    // The plant must exist by now: at(0) throws when the administrator has no entity.
    signIn(Administrator, from(VQS1).value(VQS1.SiteID), entitiesOf(Administrator).at(0));
}

/// The URL with `role` in place of its user.
std::string asRole(const std::string& url, const std::string& role)
{
    const std::size_t start = url.find("://") + 3;
    const std::size_t at = url.find('@', start);
    const bool hasUser = at != std::string::npos && at < url.find('/', start);
    return url.substr(0, start) + role + '@' + url.substr(hasUser ? at + 1 : start);
}

void startInDemoPlant()
{
    createDemoPlant();
    signInAdministrator();
}

void startInNewPlant()
{
    initializePlant(addAdministrator);
    signInAdministrator();
}

// Sets the globals by hand, where the other two starts sign the administrator in.
void startInEmptyPlant()
{
    createTables();
    registerStandardRows();
    addAdministrator();

    // The highest Unicode code point, so in code point order a text that begins with any other
    // character comes before it.
    constexpr const char* LastText = "\U0010FFFF";
    GLO.CURRENTLOGIN = Administrator;
    GLO.CURRENTSITEID = "S1";
    GLO.CURRENTENTITYID = "E1";
    GLO.SITEID2 = LastText;
    GLO.ENTITY2 = LastText;
    GLO.RANGE2 = std::numeric_limits<int>::max();
    GLO.PERIOD2 = std::numeric_limits<int>::max();
}

/// Owns all that one script needs, in the order in which it must be set up.
class Performance {
public:
    explicit Performance(const Options& options)
        : options_(options),
          database_(options.server.empty() ? testDatabaseUrl() : options.server),
          screen_(options.desktop ? makeDesktopScreen() : std::make_unique<Screen>())
    {
        // From here on the windows are shown on this screen, so it must outlive their threads.
        setDisplay(*screen_);
    }

    /// A window that does not end would go on using what is destroyed here, so then the process ends at once.
    ~Performance()
    {
        // The order matters: the windows are told to stop, then get time to do so, and only then
        // are joined, as joining a thread that does not end would block for good.
        cancelAllWindows();
        if (!screen_->becomesIdle()) {
            std::cerr << "A window does not end.\n";
            std::_Exit(EXIT_FAILURE);
        }
        joinWindowThreads();
        KORVA_KILL();
    }

    [[nodiscard]] bool play(const std::string& file, const std::vector<Step>& steps)
    {
        try {
            auto step = steps.begin();
            // The leading today steps are played before the plant is made, so that they already
            // hold while it is filled. A step has at least one word, as readScript drops empty
            // lines.
            for (; step != steps.end() && step->words[0] == "today"; ++step)
                play(*step);
            const bool asksForDemo = step != steps.end() && step->words == Words{"demo"};
            const bool asksForInit = step != steps.end() && step->words == Words{"init"};
            doing_ = file + ": at the start";
            // A step init wins over the option --demo; both init and demo count only as the first
            // step after today.
            if (asksForInit)
                startInNewPlant();
            else if (asksForDemo || options_.demo)
                startInDemoPlant();
            else
                startInEmptyPlant();
            // The grant needs the rights of the user who made the plant, so the change to the
            // role's own connection comes after it and before KORVA_INIT.
            if (!options_.workstation.empty()) {
                grantWorkstationRole(options_.workstation);
                useDatabase(asRole(database_.location(), options_.workstation));
            }
            KORVA_INIT(nullptr, nullptr);
            // Skips the one step that chose the plant, as it has been carried out already.
            for (step += asksForDemo || asksForInit; step != steps.end(); ++step)
                play(*step);
            doing_ = file + ": at the end";
            requireNothingPending();
            return true;
        } catch (const std::exception& failure) {
            report(failure);
            return false;
        }
    }

private:
    void play(const Step& step)
    {
        doing_ = step.place + ": " + step.text;
        playStep(stage_, step);
    }

    // A script also fails for a message left open or an injected failure that never struck, since
    // what it meant to test did not happen.
    void requireNothingPending() const
    {
        std::ranges::for_each(screen_->windows(), requireNoMessage);
        if (const Words pending = stage_.failures.pending(); !pending.empty())
            throw Failure("a statement with " + inQuotes(pending) + " to fail", "no such statement");
    }

    void report(const std::exception& failure) const
    {
        std::cerr << doing_ << "\n  " << failure.what() << '\n';
        // The last window is the front one, the likeliest to show what went wrong.
        if (const std::vector<WindowView> windows = screen_->windows(); !windows.empty())
            std::cerr << summaryOf(windows.back()) << '\n';
    }

    // Members are built in this order and destroyed in reverse: the stage refers to the screen,
    // and the database goes before the folder. The options are a reference and must outlive the
    // object.
    const Options& options_;
    ScratchFolder folder_;
    FreshDatabase database_;
    std::unique_ptr<Screen> screen_;
    Stage stage_{*screen_, options_.shots};
    std::string doing_;
};

/// As the globals keep the traces of a case, each case but a script's only one has a process of its own.
bool playCase(const std::filesystem::path& file, const Play& play, const Options& options)
{
    std::cout.flush();
    std::cerr.flush();
    const pid_t child = fork();
    if (child == 0) {
        // The temporary ends with this statement, so its destructor has run before std::exit,
        // which would not destroy a local object.
        const bool played = Performance(options).play(file, play.steps);
        std::exit(played ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    const bool passed =
        child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!passed)
        std::cerr << file.string() << ": the case " << play.name << " failed\n";
    return passed;
}

} // namespace

bool playScript(const std::filesystem::path& file, const Options& options)
{
    try {
        const std::vector<Play> plays = readScript(file);
        if (!options.shots.empty())
            std::filesystem::create_directories(options.shots);
        if (plays.size() == 1)
            return Performance(options).play(file, plays.front().steps);
        bool passed = true;
        // playCase stands first, so that the remaining cases are still played after one has
        // failed.
        for (const Play& play : plays)
            passed = playCase(file, play, options) && passed;
        return passed;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return false;
    }
}

} // namespace korva::script
