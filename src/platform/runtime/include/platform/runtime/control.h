// What all controls of a window have in common: states, rules, and a place in the window's tree.
#pragma once

#include "platform/runtime/view.h"

#include <functional>

namespace korva {

class Window;

enum Result {
    ResultContinue = 0,
    ResultCloseWindow = 3,
    ResultRefused = 4,   ///< from INIT: the window does not open
    ResultEventDone = 5, ///< the event's remaining rules do not run, nor does the key or press that left the control
};

/// A function that answers a Result, or nothing to go on.
class Rule : public std::function<Result()> {
public:
    template <typename Function>
    requires std::is_same_v<std::invoke_result_t<Function&>, Result> Rule(Function function)
        : std::function<Result()>(std::move(function))
    {
    }
    template <typename Function>
    requires std::is_void_v<std::invoke_result_t<Function&>> Rule(Function function)
        : std::function<Result()>([function = std::move(function)]() mutable {
              function();
              return ResultContinue;
          })
    {
    }
};

enum EventKind {
    AcceptedEvent = 1,     ///< a button was pressed, an edited entry left, an item chosen
    NewSelectionEvent = 2, ///< a list's current row or a sheet's front tab changed
    SelectedEvent = 3,     ///< the control got the focus
    AcceptAllEvent = 4,    ///< the pass over all controls before a form completes
    CloseWindowEvent = 513,
    OpenWindowEvent = 515,
    GainFocusEvent = 518,
    RefreshListsEvent = 1023,
};

/// Combined with `|`.
enum States : unsigned {
    Normal = 0,
    Hidden = 1,
    Disabled = 2,
    ReadOnly = 4,
    Required = 8, ///< a form does not complete while the control is blank (a number 0)
    Skip = 16,    ///< left out of the tab order
};

constexpr States operator|(States left, States right)
{
    return static_cast<States>(static_cast<unsigned>(left) | right);
}

class Control {
public:
    using Test = std::function<bool()>;

    Control(Control&&) noexcept;
    virtual ~Control();

    void hide(bool hidden = true) { set(Hidden, hidden); }
    void show(bool shown = true) { set(Hidden, !shown); }
    void disable(bool disabled = true) { set(Disabled, disabled); }
    void enable(bool enabled = true) { set(Disabled, !enabled); }
    void set(States states, bool on = true);

    /// The control has those states whenever `test` holds, whatever else is set or tested. Tests run each time the
    /// window shows itself, so they look at variables and record buffers and never at the database.
    void setWhen(States states, Test test);
    void hideWhen(Test test) { setWhen(Hidden, std::move(test)); }
    void disableWhen(Test test) { setWhen(Disabled, std::move(test)); }

    /// Hidden, Disabled and ReadOnly pass from a container to what is in it.
    [[nodiscard]] bool is(States state) const;
    [[nodiscard]] bool visible() const { return !is(Hidden); }
    [[nodiscard]] bool enabled() const { return !is(Disabled); }

    [[nodiscard]] ControlKind kind() const { return kind_; }
    [[nodiscard]] const std::string& caption() const { return caption_; }
    /// The caption as a sentence names it: "&Reason ID :" is "Reason ID".
    [[nodiscard]] std::string plainCaption() const;
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    void setTip(std::string tip) { tip_ = std::move(tip); }
    void setIcon(Icon icon) { icon_ = icon; }
    /// In characters, where the picture's width does not suit.
    void setWidth(int width) { width_ = width; }
    /// The control shows in the place of `other` while that is hidden, and answers the same Alt key; it must stand in
    /// the same window.
    void takeTurnsWith(const Control& other) { turnsWith_ = &other; }

    /// Rules run in the order they were added, after the control's own handling.
    void onAccepted(Rule rule) { on(AcceptedEvent, std::move(rule)); }
    /// Runs ahead of the control's own handling and of all rules so far.
    void beforeAccepted(Rule rule);
    /// Accepted rules do not run again when a form completes; these run only then.
    void onAcceptAll(Rule rule) { on(AcceptAllEvent, std::move(rule)); }
    void onNewSelection(Rule rule) { on(NewSelectionEvent, std::move(rule)); }
    void onSelected(Rule rule) { on(SelectedEvent, std::move(rule)); }

    /// Gives the control the focus, bringing its tab to the front. Answers ResultEventDone, so that a rule refuses
    /// with `return entry.select();`.
    Result select();
    /// The event waits until the current one has been handled, along with any window that opens.
    void post(EventKind event = AcceptedEvent);

    [[nodiscard]] bool inLayout() const { return parent_ != nullptr; }

protected:
    Control(ControlKind kind, std::string caption, States states);

    [[nodiscard]] Window& window() const;
    /// The children of any other control than a container stand after it on its line and share its states.
    void addChild(Control& child) { children_.push_back(&child); }
    [[nodiscard]] const std::vector<Control*>& children() const { return children_; }

    /// Once, after the window's INIT and before it first shows.
    virtual void open() {}
    /// Whenever the window has handled its events; the place to catch up with values that rules changed.
    virtual void refresh() {}
    /// Adds what is the control's own to its view.
    virtual void describe(ControlView&) const {}
    /// An input aimed at this control, which is enabled and has the focus.
    virtual void take(const Input&) {}
    /// Whether the key, pressed while the control has the focus, meant something to it.
    virtual bool takeKey(const Input&) { return false; }
    virtual Result takeEvent(EventKind event);
    /// Makes `child` the one that can be seen.
    virtual void bringToFront(const Control& /*child*/) {}
    [[nodiscard]] virtual bool showsChild(const Control&) const { return true; }

private:
    friend class Window;
    struct Behaviour;

    void on(EventKind event, Rule rule);
    [[nodiscard]] bool isContainer() const { return kind_ <= ControlKind::Spacer; }
    [[nodiscard]] bool canHaveFocus() const;
    [[nodiscard]] ControlView view() const;

    ControlKind kind_;
    std::string caption_;
    std::string tip_;
    Icon icon_ = Icon::None;
    int width_ = 0;
    unsigned states_;
    std::unique_ptr<Behaviour> behaviour_;
    std::vector<Control*> children_;
    Control* parent_ = nullptr;
    const Control* turnsWith_ = nullptr;
    Window* window_ = nullptr;
    int id_ = 0;
};

/// Lets lists of controls be written as `{date, number, receipt}`.
using Controls = std::vector<std::reference_wrapper<Control>>;

void enable(const Controls& controls, bool enabled = true);
void disable(const Controls& controls, bool disabled = true);
void setWhen(const Controls& controls, States states, const Control::Test& test);

} // namespace korva
