// Several users at once, each a process of its own.
#pragma once

#include <functional>

namespace korva {

/// Runs `work(0)` to `work(count - 1)` together in forked processes, each with its own connection to the current
/// database, and answers whether all of them returned. A child reports a failure by throwing: its test
/// assertions do not reach the parent. No other thread may be running.
[[nodiscard]] bool inProcesses(int count, const std::function<void(int)>& work);

} // namespace korva
