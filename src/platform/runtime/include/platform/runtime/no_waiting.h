// Marks a stretch of a thread in which no person may be waited for, such as an open transaction.
#pragma once

namespace korva {

/// While one exists on a thread, opening a window or a message box there is a programming error and throws.
class NoWaiting {
public:
    NoWaiting() { ++count_; }
    NoWaiting(const NoWaiting&) = delete;
    NoWaiting& operator=(const NoWaiting&) = delete;
    ~NoWaiting() { --count_; }

    [[nodiscard]] static bool active() { return count_ > 0; }

private:
    static inline thread_local int count_ = 0;
};

} // namespace korva
