// Another user's program that holds rows in an open transaction, as one does that waits on its user.
#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

namespace korva::script {

class HeldRows {
public:
    HeldRows() = default;
    HeldRows(const HeldRows&) = delete;
    ~HeldRows();

    /// Returns once the rows of `table` that `condition` selects are locked for writing, on a connection of their
    /// own; SQLite locks the whole file. Lets go of any rows held before.
    void hold(const std::string& table, const std::string& condition);
    /// Rolls back, and throws what the holding failed with.
    void release();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool holding_ = false;
    bool releasing_ = false;
    std::exception_ptr failure_;
    std::thread holder_;
};

} // namespace korva::script
