// The windows that a person can open, by subject.
#pragma once

#include <string>
#include <vector>

namespace korva {

/// In a caption "&" marks the Alt key.
struct MenuEntry {
    std::string caption;
    void (*window)();

    /// Runs the window on a thread of its own.
    void open() const;
};

struct Subject {
    std::string caption;
    std::vector<MenuEntry> entries;
};

[[nodiscard]] std::vector<Subject> subjects();

} // namespace korva
