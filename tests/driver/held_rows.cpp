/*
 * Keeps a transaction open on a thread of its own until release is called. The flags under the
 * mutex tell hold when the rows are locked and tell the thread when to end, and a failure on the
 * thread is carried over to the caller.
 */
#include "driver/held_rows.h"

#include "platform/database/connection.h"

#include <utility>

namespace korva::script {

HeldRows::~HeldRows()
{
    try {
        release();
    } catch (...) {
        // A failure to hold has been seen by the step that asked for it.
    }
}

void HeldRows::hold(const std::string& table, const std::string& condition)
{
    release();
    std::unique_lock lock(mutex_);
    holding_ = false;
    releasing_ = false;
    holder_ = std::thread([this, table, condition] {
        try {
            const Transaction transaction;
            // SQLite has no FOR UPDATE clause.
            const std::string locking = engine() == Engine::PostgreSQL ? " FOR UPDATE" : "";
            execute({"SELECT 1 FROM " + quotedIdentifier(table) + " WHERE " + condition + locking});
            std::unique_lock held(mutex_);
            holding_ = true;
            changed_.notify_all();
            // Waiting inside the block keeps the transaction open. Leaving it destroys the
            // transaction without a commit.
            changed_.wait(held, [this] { return releasing_; });
        } catch (...) {
            const std::scoped_lock failed(mutex_);
            failure_ = std::current_exception();
            changed_.notify_all();
        }
    });
    // Waiting for a failure too keeps this from hanging when the query throws.
    changed_.wait(lock, [this] { return holding_ || failure_; });
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

void HeldRows::release()
{
    {
        const std::scoped_lock lock(mutex_);
        releasing_ = true;
        changed_.notify_all();
    }
    // Joined after the lock is given up, because the thread needs the mutex to wake. With the
    // thread gone, failure_ can be read without it.
    if (holder_.joinable())
        holder_.join();
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

} // namespace korva::script
