// The controls that hold others. What goes inside them, and where, is the business of the ControlTree.
#pragma once

#include "desktop/control.h"

#include <QGroupBox>
#include <QTabWidget>

namespace korva::desktop {

/// An area with nothing to see but its children.
class Panel : public ControlOf<QWidget> {
public:
    Panel(const ControlView& view, InputSink& sink) : ControlOf(view, sink) {}

private:
    void draw(const ControlView& view) override;
};

class GroupControl : public ControlOf<QGroupBox> {
public:
    GroupControl(const ControlView& view, InputSink& sink) : ControlOf(view, sink) {}

private:
    void draw(const ControlView& view) override;
};

class TabsControl : public ControlOf<QTabWidget> {
public:
    TabsControl(const ControlView& view, InputSink& sink);
    [[nodiscard]] QWidget* addPage();
    bool takeKey(QKeyEvent& event) override;
    void takeFocus() override;

private:
    /// Asks for the next (1) or previous (-1) tab that can be used.
    void turn(int step);
    void draw(const ControlView& view) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace korva::desktop
