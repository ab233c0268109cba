// Several users at once, each a process of its own.
#pragma once

#include <chrono>
#include <functional>

namespace korva {

/// Where the processes of inProcesses() wait for one another: made before they start, and met as often as they
/// like. A process that waits in vain fails at once, with a message, whatever would catch an exception.
class Meeting {
public:
    explicit Meeting(int processes, std::chrono::seconds patience = std::chrono::minutes(1));
    ~Meeting();
    Meeting(const Meeting&) = delete;
    Meeting& operator=(const Meeting&) = delete;

    /// Returns once every process has come here as often as this one.
    void attend() const;

private:
    struct Shared;
    Shared* shared_;
};

/// Runs `work(0)` to `work(count - 1)` together in forked processes, each with its own connection to the current
/// database, and answers whether all of them returned. A child reports a failure by throwing: its test
/// assertions do not reach the parent. No other thread may be running.
[[nodiscard]] bool inProcesses(int count, const std::function<void(int)>& work);

} // namespace korva
