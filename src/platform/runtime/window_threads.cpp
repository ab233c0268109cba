/*
 * Runs windows on several threads and lets other threads steer them through one shared registry.
 * Each window thread has a mailbox: `sendInput` queues a batch in it, and `Frontmost::wait` sleeps
 * on the owning thread until it can take one. A single condition variable serves all waiters, so
 * signals go to all of them and each rechecks its own condition. `joinWindowThreads` only waits
 * for procedures to return; `cancelAllWindows` is what makes waiting windows give up.
 */
#include "platform/runtime/window_threads.h"

#include "platform/runtime/display.h"
#include "platform/runtime/message.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace korva {

namespace {

/// A thread that runs windows, whoever started it.
struct Mailbox {
    int front = 0;
    unsigned opened = 0;
    bool waiting = false;
    std::deque<std::vector<Input>> inputs;
};

struct StartedThread {
    std::thread thread;
    bool ended = false;
};

struct Registry {
    std::mutex mutex;
    std::condition_variable changed;
    // Lists keep their nodes in place, so `mailbox` and the references a started thread holds
    // survive other additions and removals.
    std::list<Mailbox> mailboxes;
    std::list<StartedThread> started;
    bool cancelling = false;
};

/// Never destroyed: a program that exits with windows open must not trip over their threads.
Registry& registry()
{
    static auto* const instance = new Registry;
    return *instance;
}

std::atomic<Display*> currentDisplay = nullptr;
thread_local Mailbox* mailbox = nullptr;
thread_local bool startedHere = false;

// The caller must hold the registry's mutex.
void dropMailbox()
{
    registry().mailboxes.remove_if([](const Mailbox& each) { return &each == mailbox; });
    mailbox = nullptr;
}

// An exception that left a std::thread's function would terminate the program.
void runReporting(const std::function<void()>& procedure)
{
    try {
        procedure();
    } catch (const std::exception& failure) {
        message(failure.what(), "Error", Icon::Stop);
    }
}

/// Joins without the lock, which an ending thread may still need.
void joinThreads(bool onlyEnded)
{
    std::list<StartedThread> joining;
    {
        std::unique_lock lock(registry().mutex);
        auto& started = registry().started;
        if (!onlyEnded)
            registry().changed.wait(lock, [&] { return std::ranges::all_of(started, &StartedThread::ended); });
        for (auto each = started.begin(); each != started.end();) {
            // Step on before splicing: the moved node belongs to `joining`, and advancing from it
            // would walk that list.
            const auto candidate = each++;
            if (candidate->ended)
                joining.splice(joining.end(), started, candidate);
        }
    }
    for (StartedThread& each : joining)
        each.thread.join();
}

} // namespace

void setDisplay(Display& display)
{
    currentDisplay = &display;
}

Display& display()
{
    if (!currentDisplay)
        throw std::logic_error("No display has been set.");
    return *currentDisplay;
}

Frontmost::Frontmost(int window) : window_(window)
{
    const std::lock_guard lock(registry().mutex);
    if (!mailbox)
        mailbox = &registry().mailboxes.emplace_back();
    // Windows nest: opening 7 over 3 stores 3 in `covered_`, and the destructor puts it back. A
    // `front` of 0 means no window.
    covered_ = mailbox->front;
    mailbox->front = window_;
    mailbox->inputs.clear();
    ++mailbox->opened;
}

Frontmost::~Frontmost()
{
    const std::lock_guard lock(registry().mutex);
    mailbox->front = covered_;
    mailbox->inputs.clear();
    // A started thread keeps its mailbox between windows, until its procedure returns; another
    // thread loses it with its outermost window.
    if (covered_ == 0 && !startedHere) {
        dropMailbox();
        registry().changed.notify_all();
    }
}

std::optional<std::vector<Input>> Frontmost::wait()
{
    std::unique_lock lock(registry().mutex);
    openedAtWait_ = mailbox->opened;
    mailbox->waiting = true;
    // Wakes `waitUntilIdle`, which watches `waiting`.
    registry().changed.notify_all();
    registry().changed.wait(lock, [] { return registry().cancelling || !mailbox->inputs.empty(); });
    mailbox->waiting = false;
    if (registry().cancelling)
        return std::nullopt;
    std::vector<Input> inputs = std::move(mailbox->inputs.front());
    mailbox->inputs.pop_front();
    return inputs;
}

bool Frontmost::wasCovered() const
{
    // Stays true after the covering window has closed: with `opened` 1 at the wait, a nested
    // window makes it 2 for good.
    return mailbox->opened != openedAtWait_;
}

bool sendInput(int window, std::vector<Input> inputs)
{
    const std::lock_guard lock(registry().mutex);
    const auto found = std::ranges::find(registry().mailboxes, window, &Mailbox::front);
    if (window == 0 || found == registry().mailboxes.end())
        return false;
    found->inputs.push_back(std::move(inputs));
    registry().changed.notify_all();
    return true;
}

void startWindowThread(std::function<void()> procedure)
{
    joinThreads(true);
    const std::lock_guard lock(registry().mutex);
    // Added before the thread runs, with `waiting` false, so `waitUntilIdle` cannot overlook a
    // thread that is still starting.
    Mailbox& own = registry().mailboxes.emplace_back();
    StartedThread& started = registry().started.emplace_back();
    started.thread = std::thread([&own, &started, procedure = std::move(procedure)] {
        mailbox = &own;
        startedHere = true;
        runReporting(procedure);
        const std::lock_guard ending(registry().mutex);
        dropMailbox();
        started.ended = true;
        registry().changed.notify_all();
    });
}

int windowThreadCount()
{
    const std::lock_guard lock(registry().mutex);
    return static_cast<int>(registry().mailboxes.size());
}

bool waitUntilIdle(int milliseconds)
{
    // A batch not yet taken counts as busy, since `waiting` stays true until the window's thread
    // wakes.
    const auto idle = [](const Mailbox& each) { return each.waiting && each.inputs.empty() && !registry().cancelling; };
    std::unique_lock lock(registry().mutex);
    return registry().changed.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                       [&] { return std::ranges::all_of(registry().mailboxes, idle); });
}

void cancelAllWindows()
{
    const std::lock_guard lock(registry().mutex);
    registry().cancelling = true;
    registry().changed.notify_all();
}

void joinWindowThreads()
{
    joinThreads(false);
    const std::lock_guard lock(registry().mutex);
    // Cleared only after the started threads have ended; while it is set, every `wait` returns
    // nullopt at once.
    registry().cancelling = false;
}

} // namespace korva
