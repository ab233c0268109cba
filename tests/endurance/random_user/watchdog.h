// Tells the failures that betray a programming error from the refusals that a user has earned.
#pragma once

#include "platform/harbu/library_objects.h"
#include "platform/runtime/view.h"

#include <mutex>

namespace korva::script {

class Watchdog : public ERRORCLASS {
public:
    void REPORT(const std::exception& failure) override;

    /// Throws Failure when such an error has been reported, or the window is a message that tells of one.
    void inspect(const WindowView& window) const;

private:
    mutable std::mutex mutex_;
    std::string fault_;
};

} // namespace korva::script
