// The widgets of one window, laid out from nothing but the nesting of its controls.
#pragma once

#include "desktop/control.h"

#include <map>

namespace korva::desktop {

class ControlTree {
public:
    /// The caller takes body() and toolbar() into its window.
    ControlTree(const ControlView& root, InputSink& sink);

    [[nodiscard]] QWidget* body() const { return body_; }
    /// Null when the window has none.
    [[nodiscard]] QWidget* toolbar() const { return toolbar_; }
    /// Null for a container whose lines have joined those around it.
    [[nodiscard]] Control* find(int id) const;
    [[nodiscard]] const std::map<int, Control*>& all() const { return controls_; }

    void update(const ControlView& root);

private:
    class Builder;
    void updateBranch(const ControlView& view);

    std::map<int, Control*> controls_;
    QWidget* body_;
    QWidget* toolbar_ = nullptr;
};

} // namespace korva::desktop
