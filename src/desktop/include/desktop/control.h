// What stands between one ControlView and its widget. A control shows the view and reports; it decides nothing.
#pragma once

#include "platform/runtime/view.h"

#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace korva::desktop {

class Prompt;

/// The window, as its controls see it.
class InputSink {
public:
    /// Hands the input to the window model, after any text that was edited.
    virtual void send(Input input) = 0;
    /// Runs the action as soon as the window waits for input; never, should another window come in front first.
    virtual void whenReady(std::function<void()> action) = 0;
    /// Asks for the focus on behalf of a control, unless that has it.
    virtual void clickInto(int control) = 0;

protected:
    ~InputSink() = default;
};

/// Belongs to its widget.
class Control : public QObject {
public:
    [[nodiscard]] QWidget* widget() const { return widget_; }
    /// A label that follows the control's caption and states, for the caller to lay out.
    [[nodiscard]] QWidget* makePrompt();

    void update(const ControlView& view);

    /// A key pressed while it has the focus. False when it has no use for it.
    virtual bool takeKey(QKeyEvent&) { return false; }
    virtual void takeFocus();
    /// Readies the value for being typed over.
    virtual void selectAll() {}
    /// The text, if the person has edited it since the last call.
    [[nodiscard]] virtual std::optional<std::string> takeEdit() { return std::nullopt; }
    /// The rows that a page key moves; 0 unless it is a list in sight.
    [[nodiscard]] virtual int pageRows() const { return 0; }

protected:
    Control(const ControlView& view, InputSink& sink, QWidget* widget);

    virtual void draw(const ControlView& view) = 0;

    void send(Input::Action action, int number = 0, int extent = 0);
    void askForFocus() { sink_.clickInto(id_); }
    /// Lets the widget handle a key in its own way.
    bool passToWidget(QKeyEvent& event);
    [[nodiscard]] InputSink& sink() const { return sink_; }

private:
    int id_;
    InputSink& sink_;
    QWidget* widget_;
    Prompt* prompt_ = nullptr;
};

/// A control whose widget is a W.
template <typename W>
class ControlOf : public Control {
protected:
    ControlOf(const ControlView& view, InputSink& sink, W* widget = new W) : Control(view, sink, widget) {}
    [[nodiscard]] W& self() const { return *static_cast<W*>(widget()); }
};

[[nodiscard]] bool isContainer(const ControlView& view);
/// False for what is hidden, and for a container with nothing to show.
[[nodiscard]] bool takesRoom(const ControlView& view);
/// Whether it is of that kind or has one inside.
[[nodiscard]] bool holds(const ControlView& view, ControlKind kind);

/// For any kind that has no children, but for a List.
[[nodiscard]] Control* makeLeaf(const ControlView& view, InputSink& sink);
[[nodiscard]] Control* makeToolButton(const ControlView& view, InputSink& sink);
/// `usualLines` is its height unless the view wishes for another.
[[nodiscard]] Control* makeList(const ControlView& view, InputSink& sink, int usualLines);

} // namespace korva::desktop
