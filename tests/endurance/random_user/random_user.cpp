/*
 * Puts random input into the library's exported windows until the wanted number of steps is
 * reached, and throws a Failure at the first thing that is wrong. A visit signs in, opens one
 * window, then steps, opens it again or changes threads until its share of steps is used up or no
 * window is left. After an input, look takes a new picture of the windows, from which the next
 * move is chosen, and lets the watchdog see the foremost. The invariants are checked between
 * visits, when leave has closed everything.
 */
#include "endurance/random_user/random_user.h"

#include "driver/failure.h"
#include "driver/fitting_calls.h"
#include "endurance/random_user/moves.h"
#include "host/sign_in.h"
#include "library/exports.h"
#include "platform/database/write.h"
#include "platform/runtime/text.h"
#include "platform/schema/exception_log.h"
#include "platform/schema/production.h"
#include "platform/schema/system.h"
#include "support/invariants.h"

#include <algorithm>
#include <iostream>

namespace korva::script {
namespace {

constexpr int StepsBetweenChecks = 500;
constexpr std::size_t StepsRemembered = 40;

/// The documents have the most rules, and get more visits than their turn.
const Words DocumentLists{"TINITEMINSPECT", "TINITEMCA", "TCOSTPRECALC"};
// The repeats are weights: in an even draw ADMIN comes up three times in eight, CLERK once.
const Words Logins{"ADMIN", "ADMIN", "ADMIN", "QC1", "QC1", "QC2", "QC2", "CLERK"};

/// Or else the first period chosen at random would hide the demo's documents for good.
void forgetSettings()
{
    std::filesystem::remove("mf.ini");
    deleteFrom(VQPR, {});
}

/// Once checked, so that forgetting the lines of freed numbers after every input stays quick.
int forgetDocumentLog()
{
    return deleteFrom(VQEL, contains(VQEL.EventStr, " transaction no "));
}

} // namespace

RandomUser::RandomUser(unsigned seed, bool tracing) : dice_(seed), tracing_(tracing)
{
    setDisplay(screen_);
    // The library gets the address of a member. The destructor's body ends the library before the
    // members are destroyed, so the watchdog is still there until then.
    KORVA_INIT(&watchdog_, nullptr);
    keepTypeSettings();
    // The count is dropped, since lines from before this run are not this user's actions.
    forgetDocumentLog();
}

RandomUser::~RandomUser()
{
    KORVA_KILL();
}

void RandomUser::work(int steps)
{
    while (steps_ < steps) {
        const int nextCheck = steps_ + StepsBetweenChecks;
        // A visit may run past the next check. One that begins at step 499 can end at 798, and the
        // check after that is then due at 1298. The total holds all the same, because visit gets
        // the overall limit.
        while (steps_ < std::min(nextCheck, steps))
            visit(steps);
        if (const Words faults = brokenInvariants(); !faults.empty())
            throw Failure("sound data", joined(faults, "; "));
        documentActions_ += forgetDocumentLog();
    }
}

/// Opens a window and stays a while. Now and then a second thread opens the same, to change rows under the first.
void RandomUser::visit(int lastStep)
{
    if (toVisit_.empty())
        toVisit_ = names_;
    const bool toDocuments = dice_.oneIn(8);
    // The drawn name goes to the end, where it can be popped cheaply. So every name has its turn
    // before one comes again, while a visit to the documents uses up nobody's turn.
    std::swap(toVisit_.back(), toVisit_[dice_.below(toVisit_.size())]);
    const std::string name = toDocuments ? dice_.oneOf(DocumentLists) : toVisit_.back();
    if (!toDocuments)
        toVisit_.pop_back();

    signInAnyone();
    open(name);
    const int end = std::min(lastStep, steps_ + dice_.below(toDocuments ? 300 : 80));
    while (steps_ < end && !windows_.empty()) {
        if (dice_.oneIn(100))
            open(name);
        else if (windowThreadCount() > 1 && dice_.oneIn(12))
            switchThread();
        else
            step();
    }
    leave();
}

void RandomUser::signInAnyone()
{
    if (dice_.oneIn(4))
        forgetSettings();
    const std::string login = dice_.oneOf(Logins);
    note("sign in as " + login);
    signIn(login, from(VQS1).value(VQS1.SiteID), entitiesOf(login).at(0));
}

void RandomUser::open(const std::string& name)
{
    // Without a fitting call nothing opens. On a first opening windows_ is still empty from the
    // last leave, so the visit goes straight on to leave again.
    const auto call = openFittingly(exported_, name, [this](std::size_t count) { return dice_.below(count); });
    if (!call)
        return;
    note("open " + *call);
    screen_.settle();
    look();
    if (!windows_.empty() && !windows_.back().isMessage)
        reached_.insert(name);
}

void RandomUser::switchThread()
{
    // A window that is the parent of another waits for it, so just those without a child can take
    // input.
    const auto takesInput = [&](const WindowView& window) {
        return std::ranges::count(windows_, window.id, &WindowView::parent) == 0;
    };
    const WindowView& hindmost = *std::ranges::find_if(windows_, takesInput);
    note("switch to " + inQuotes(hindmost.title));
    screen_.bringToFront(hindmost.id);
    screen_.perform({Input::GainFocus});
    look();
}

void RandomUser::step()
{
    const WindowView& window = windows_.back();
    // Asked before the input, which may close the very window that changed the types.
    const bool amongTypes = std::ranges::any_of(
        windows_, [](const WindowView& each) { return equalIgnoringCase(each.procedure, "FTMFTRType"); });
    texts_.read(window);
    const Input input = nextMove(window, dice_, texts_);
    ++steps_;
    // Noted before it is performed, so that an input that hangs or throws is the last one in the
    // list.
    note(inWords(input, window));
    screen_.perform(input);
    look();
    if (amongTypes)
        keepTypeSettings();
}

void RandomUser::look()
{
    documentActions_ += forgetLinesOfFreedNumbers();
    windows_ = screen_.windows();
    if (windows_.empty())
        return;
    watchdog_.inspect(windows_.back());
    // The binary search relies on names_ being sorted and in upper case. Windows opened from
    // within others count as reached too.
    if (const std::string name = upperCase(windows_.back().procedure); std::ranges::binary_search(names_, name))
        reached_.insert(name);
}

/// As the host does when it is closed.
void RandomUser::leave()
{
    cancelAllWindows();
    screen_.settle();
    joinWindowThreads();
    documentActions_ += forgetLinesOfFreedNumbers();
    windows_.clear();
    // Catches what was reported while the windows were closing, which would otherwise be blamed on
    // the next visit.
    watchdog_.inspect({});
    if (!exported_.allReturned())
        throw Failure("every window returns", "an exception left the library");
}

void RandomUser::note(const std::string& step)
{
    lastSteps_.push_back(std::to_string(steps_) + ' ' + step);
    if (tracing_)
        std::cout << lastSteps_.back() << std::endl;
    if (lastSteps_.size() > StepsRemembered)
        lastSteps_.pop_front();
}

/// The invariants judge documents by two settings of their type, so these stay as they were first saved.
void RandomUser::keepTypeSettings()
{
    for (const Record& type : from(MFTT).rows()) {
        // try_emplace leaves an existing entry alone, so the first record seen of a type remains
        // the one to go back to, also for types added during the run.
        const Record& first = types_.try_emplace(type[MFTT.TrType], type).first->second;
        if (const Columns settings{MFTT.ApprovalSet, MFTT.CreateLocTrf_};
            first.valuesOf(settings) != type.valuesOf(settings))
            update(MFTT, {{MFTT.ApprovalSet, first[MFTT.ApprovalSet]}, {MFTT.CreateLocTrf_, first[MFTT.CreateLocTrf_]}},
                   hasKeyOf(MFTT, type));
    }
}

} // namespace korva::script
