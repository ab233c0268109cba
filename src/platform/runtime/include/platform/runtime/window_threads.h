// The window model's side of display.h: how a thread's windows wait for their input.
#pragma once

#include "platform/runtime/view.h"

#include <optional>

namespace korva {

/// Makes a window the one of this thread that takes input, for as long as it exists.
class Frontmost {
public:
    explicit Frontmost(int window);
    Frontmost(const Frontmost&) = delete;
    ~Frontmost();

    /// The next inputs; nothing when all windows are being cancelled.
    [[nodiscard]] std::optional<std::vector<Input>> wait();
    /// Whether another window came to the front since the last wait.
    [[nodiscard]] bool wasCovered() const;

private:
    int window_;
    int covered_;
    unsigned openedAtWait_ = 0;
};

} // namespace korva
