/*
 * Forks children that share one test's work, and lets them wait for one another at a barrier kept
 * in shared memory. inProcesses() forks, runs the work in each child and turns the exit statuses
 * into one answer. A Meeting has to be built before that call, so that the children inherit its
 * mapping.
 */
#include "support/processes.h"

#include "platform/database/connection.h"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <iostream>
#include <new>
#include <system_error>

namespace korva {

namespace {

/// Leaves with _exit, since the destructors of the parent's objects would remove its database.
[[noreturn]] void runChild(int number, const std::function<void(int)>& work)
{
    try {
        work(number);
        // _exit runs no destructors, so the connection has to be closed by hand.
        disconnect();
        _exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        std::cerr << "Process " << number << " failed: " << error.what() << std::endl;
        _exit(EXIT_FAILURE);
    }
}

// A failed fork gives -1, which waitpid would take to mean any child, so it is ruled out first. A
// child ended by a signal counts as failed too.
bool succeeded(pid_t child)
{
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace

// The mutex guards both counters: `waiting` counts arrivals at the present meeting, `meetings`
// those already held.
struct Meeting::Shared {
    pthread_mutex_t mutex;
    pthread_cond_t everyoneCame;
    int processes;
    std::chrono::seconds patience;
    int waiting = 0;
    long long meetings = 0;
};

Meeting::Meeting(int processes, std::chrono::seconds patience)
{
    // MAP_SHARED keeps this one memory common to parent and children after a fork; with a private
    // mapping each would count only itself.
    void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), "A meeting of processes");
    shared_ = new (memory) Shared{.mutex = {}, .everyoneCame = {}, .processes = processes, .patience = patience};
    pthread_mutexattr_t mutexAttributes;
    pthread_mutexattr_init(&mutexAttributes);
    pthread_mutexattr_setpshared(&mutexAttributes, PTHREAD_PROCESS_SHARED);
    pthread_mutex_init(&shared_->mutex, &mutexAttributes);
    pthread_mutexattr_destroy(&mutexAttributes);
    pthread_condattr_t conditionAttributes;
    pthread_condattr_init(&conditionAttributes);
    pthread_condattr_setpshared(&conditionAttributes, PTHREAD_PROCESS_SHARED);
    // Must be the clock that attend() reads for its deadline.
    pthread_condattr_setclock(&conditionAttributes, CLOCK_MONOTONIC);
    pthread_cond_init(&shared_->everyoneCame, &conditionAttributes);
    pthread_condattr_destroy(&conditionAttributes);
}

Meeting::~Meeting()
{
    pthread_cond_destroy(&shared_->everyoneCame);
    pthread_mutex_destroy(&shared_->mutex);
    munmap(shared_, sizeof(Shared));
}

// With three processes, the first two raise `waiting` to 1 and 2 and sleep; the third makes it 3,
// resets it to 0, raises `meetings` and wakes them.
void Meeting::attend() const
{
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += shared_->patience.count();
    pthread_mutex_lock(&shared_->mutex);
    const long long meeting = shared_->meetings;
    if (++shared_->waiting == shared_->processes) {
        shared_->waiting = 0;
        ++shared_->meetings;
        pthread_cond_broadcast(&shared_->everyoneCame);
    }
    // Waits on `meetings`, not `waiting`, which a quick process may already have raised again for
    // the next meeting. The loop also absorbs spurious wakeups.
    while (shared_->meetings == meeting) {
        if (pthread_cond_timedwait(&shared_->everyoneCame, &shared_->mutex, &deadline) == ETIMEDOUT) {
            const int came = shared_->waiting;
            pthread_mutex_unlock(&shared_->mutex);
            std::cerr << "Process " << getpid() << " waited " << shared_->patience.count() << " s at meeting "
                      << meeting + 1 << ", to which " << came << " of " << shared_->processes << " processes came."
                      << std::endl;
            _exit(EXIT_FAILURE);
        }
    }
    pthread_mutex_unlock(&shared_->mutex);
}

bool inProcesses(int count, const std::function<void(int)>& work)
{
    disconnect(); // SQLite's locks go wrong in a child that inherits an open file
    // Text still buffered would be copied into each child, and printed again if the child flushed.
    std::cout.flush();
    std::vector<pid_t> children;
    for (int number = 0; number < count; ++number) {
        children.push_back(fork());
        if (children.back() == 0)
            runChild(number, work);
    }
    bool all = true;
    // succeeded() stands before && so that every child is waited for, even after one has failed.
    for (const pid_t child : children)
        all = succeeded(child) && all;
    return all;
}

} // namespace korva
