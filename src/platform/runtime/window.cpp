/*
 * Runs a window as a blocking call: it opens the controls, then repeatedly shows a view, waits for
 * a batch of inputs, takes each one and settles the events that follow. Typed text stays in edit_
 * until the focus leaves the entry or Enter is pressed, and only then reaches the control and its
 * rules. Exceptions from rules end in guarded, which reports them and answers ResultEventDone.
 * Windows opened from rules nest on the same thread, linked through innermost and caller_.
 */
#include "platform/runtime/window.h"

#include "platform/runtime/alt_keys.h"
#include "platform/runtime/display.h"
#include "platform/runtime/message.h"
#include "platform/runtime/no_waiting.h"
#include "platform/runtime/text.h"
#include "platform/runtime/window_threads.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace korva {

namespace {

// Shared by all threads. The first window gets 1, which leaves 0 to mean no window.
std::atomic<int> lastWindowId = 0;
// The most deeply nested running window of this thread. run() sets it and restores it on the way
// out.
thread_local Window* innermost = nullptr;

std::string nameOf(const Control& control)
{
    const std::string name = control.plainCaption();
    return name.empty() ? "This field" : trimmed(name);
}

/// Looking through a list leaves alone what is being typed elsewhere.
bool movesFocus(Input::Action action)
{
    return action != Input::Scroll && action != Input::ResizeColumn && action != Input::MoveColumn;
}

} // namespace

Window::Window(std::string title) : title_(std::move(title))
{
    toolbar_.hideWhen([this] { return toolbar_.children_.empty(); });
}

Window::~Window() = default;

Window::Progress::Progress(Window& window, std::string status) : window_(window)
{
    window.setStatus(std::move(status));
    // The loop does not present while a rule is at work, so the status is shown right here. Before
    // the window has opened it is only kept.
    if (window.opened_)
        window.present(true);
}

int Window::presentFrontmost()
{
    if (NoWaiting::active())
        throw std::logic_error("A person cannot be asked anything while a transaction is open.");
    Window* window = innermost;
    // Windows still being prepared are not on display, so the search goes outward to one that has
    // opened.
    while (window && !window->opened_)
        window = window->caller_;
    if (!window)
        return 0;
    window->present(true);
    return window->id_;
}

void Window::enrol(Control& control, Control* parent)
{
    control.window_ = this;
    control.parent_ = parent;
    // Ids are odd: 1 for the root, then 3, 5 and so on. 0 stays free to mean no control. Parents
    // come before their children, and this order is also the one in which Tab moves.
    control.id_ = 2 * static_cast<int>(controls_.size()) + 1;
    controls_.push_back(&control);
    for (Control* child : control.children_)
        enrol(*child, &control);
}

// Gives the control its window but no id and no place in controls_, so find(), refreshing and Tab
// pass it by.
void Window::adopt(Control& control)
{
    control.window_ = this;
}

Control* Window::find(int id) const
{
    const auto found = std::ranges::find(controls_, id, &Control::id_);
    return found == controls_.end() ? nullptr : *found;
}

void Window::run(std::string procedure, bool isMessage)
{
    procedure_ = std::move(procedure);
    isMessage_ = isMessage;
    // Comes before the nesting, while innermost is still the caller. If it throws because of an
    // open transaction, there is nothing to undo.
    parentId_ = presentFrontmost();
    id_ = ++lastWindowId;
    enrol(root_, nullptr);

    // The destructor also runs when opening or the loop throws, so innermost never keeps pointing
    // to a window that has ended.
    struct Nesting {
        Window& window;
        ~Nesting()
        {
            innermost = window.caller_;
            if (window.shown_)
                display().close(window.id_);
            // Not after a message: a failure while regaining the focus would be reported for ever.
            if (window.caller_ && window.shown_ && !window.isMessage_)
                window.caller_->post({GainFocusEvent});
        }
    } nesting{*this};
    caller_ = std::exchange(innermost, this);

    if (open())
        loop();
}

// The controls open only after prepare() agrees. A failure in either is reported by guarded and
// counts as not opened, so the loop does not start.
bool Window::open()
{
    const Result result = guarded([this] {
        const Result prepared = prepare();
        if (prepared == ResultContinue) {
            for (Control* control : controls_)
                control->open();
        }
        return prepared;
    });
    opened_ = result == ResultContinue;
    return opened_;
}

void Window::loop()
{
    Frontmost frontmost(id_);
    // Goes in front of whatever was posted while opening, so that the rules for the opening run
    // first.
    events_.insert(events_.begin(), {OpenWindowEvent});
    settle();
    while (!closed_) {
        present(false);
        const std::optional<std::vector<Input>> inputs = frontmost.wait();
        // The wait ended without input. The closing rules still run, but the loop ends whatever
        // they answer.
        if (!inputs) {
            dispatch({CloseWindowEvent});
            return;
        }
        for (const Input& input : *inputs) {
            // Stays false when take() throws, so a failure counts as a refusal.
            bool taken = false;
            interrupted_ = false;
            guarded([&] { taken = take(input); });
            settle();
            // The rest of the batch was meant for the window as it was. If typed text and a button
            // press arrive together and the text is refused, the press must not be carried out.
            if (!taken || closed_ || frontmost.wasCovered())
                break;
        }
    }
}

void Window::present(bool busy)
{
    shown_ = true;
    ControlView root = root_.view();
    if (!isMessage_)
        giveAltKeys(root);
    display().show({.id = id_,
                    .parent = parentId_,
                    .procedure = procedure_,
                    .title = title_,
                    .status = status_,
                    .isMessage = isMessage_,
                    .busy = busy,
                    .focus = focus_ ? focus_->id_ : 0,
                    .root = std::move(root)});
}

void Window::describe(const Control& control, ControlView& view) const
{
    view.isDefault = &control == defaultButton_;
    // While an entry is being edited its view shows the typed text instead of the value, for a
    // password as one star per character.
    if (edit_ && edit_->entry == &control && edit_->text)
        view.text = view.password ? std::string(lengthOf(*edit_->text), '*') : *edit_->text;
}

/// False when the input was refused, so that those sent with it no longer make sense.
bool Window::take(const Input& input)
{
    switch (input.action) {
    case Input::GainFocus:
        post({GainFocusEvent});
        return true;
    case Input::Refresh:
        post({RefreshListsEvent});
        return true;
    case Input::Close:
        // The edit is dropped unchecked, so text that would be refused cannot keep the window from
        // closing.
        edit_.reset();
        close();
        return true;
    case Input::Key:
        status_.clear();
        takeKeyInput(input);
        return true;
    default:
        Control* const control = find(input.control);
        return control && takeAimed(input, *control);
    }
}

bool Window::takeAimed(const Input& input, Control& control)
{
    // Asked again after each step below, because accepting an edit or settling runs rules that may
    // hide or disable the control or bring another tab to the front.
    const auto usable = [&] { return control.visible() && control.enabled() && inReach(control); };
    if (!usable())
        return false;
    if (movesFocus(input.action) && &control != focus_) {
        status_.clear();
        if (!bypassesEdit(control)) {
            // The lookup button of the entry being edited takes over the typed text without
            // running the accepted rules; other controls have the edit fully accepted before they
            // get the focus.
            if (!(looksUpEdited(control) ? keepEdit() : acceptEdit()) || !usable())
                return false;
            if (control.canHaveFocus())
                setFocus(control);
            if (!settle() || !usable())
                return false;
        } else if (input.action != Input::Press) {
            return true;
        } else if (&control == escapeButton_) {
            edit_.reset();
        }
    }
    if (input.action != Input::Edit) {
        control.take(input);
        return true;
    }
    auto* const entry = dynamic_cast<Entry*>(&control);
    if (!entry || entry->is(ReadOnly))
        return false;
    // Only remembers the text. Whether the entry can take it is decided by enterEdit when the edit
    // is accepted or kept.
    edit_ = {entry, validUtf8(input.text)};
    return true;
}

void Window::takeKeyInput(const Input& input)
{
    if (focus_ && focus_->takeKey(input))
        return;
    switch (input.number) {
    case TabKey:
    case ShiftTab:
        if (acceptEdit())
            moveFocus(input.number == TabKey ? 1 : -1);
        break;
    case CtrlModifier + TabKey: {
        const auto sheet = std::ranges::find(controls_, ControlKind::Tabs, &Control::kind_);
        if (sheet != controls_.end() && acceptEdit())
            static_cast<Tabs*>(*sheet)->turn();
        break;
    }
    case EnterKey:
        // A focused button gets Enter for itself. Otherwise the edit must be accepted first, then
        // a rule for the key has precedence over the default button.
        if (focus_ && focus_->kind_ == ControlKind::Button)
            static_cast<Button*>(focus_)->press();
        else if (acceptEdit() && !takeKey(EnterKey) && defaultButton_)
            defaultButton_->press();
        break;
    case EscKey:
        edit_.reset();
        if (escapeButton_)
            escapeButton_->press();
        break;
    case F4Key:
        // The lookup button is the one child of an entry that can be pressed.
        if (focus_ && !focus_->children_.empty() && focus_->children_.front()->kind_ == ControlKind::Button)
            takeAimed({.action = Input::Press}, *focus_->children_.front());
        break;
    case F5Key:
        post({RefreshListsEvent});
        break;
    default:
        takeKey(input.number);
    }
}

bool Window::acceptEdit()
{
    if (!edit_)
        return true;
    if (!enterEdit())
        return false;
    Entry& entry = *edit_->entry;
    // Emptied before the rules run, so that they find no edit pending; the copy serves the
    // restoring below.
    const std::optional<Edit> edit = std::exchange(edit_, std::nullopt);
    selectedByRule_ = false;
    const bool accepted = dispatch({AcceptedEvent, &entry}) == ResultContinue;
    // After an interruption the typed text comes back, so that it can be accepted again without
    // retyping, unless the focus has moved on.
    if (interrupted_ && !accepted && edit->text && focus_ == &entry)
        edit_ = edit;
    // Must be read before settle(), which resets it. settle() stands first in the condition so
    // that posted events are handled even if the value was not accepted.
    const bool selected = selectedByRule_;
    return settle() && accepted && !selected;
}

bool Window::looksUpEdited(const Control& button) const
{
    return edit_ && !edit_->entry->children_.empty() && edit_->entry->children_.front() == &button;
}

// Needs a pending edit. Without text the value is already in the control and only its accepted
// event is due. On refusal the edit stays, so the typed text remains visible.
bool Window::enterEdit()
{
    if (edit_->text && !edit_->entry->enterTyped(*edit_->text)) {
        status_ = nameOf(*edit_->entry) + " cannot take \"" + *edit_->text + "\".";
        return false;
    }
    return true;
}

bool Window::keepEdit()
{
    if (!enterEdit())
        return false;
    edit_.reset();
    return true;
}

// The focus must be on a ValueControl. An entry gets an edit without text, so its accepted event
// waits until it is left; other controls have the event posted at once.
void Window::enterIntoFocus(const Value& value)
{
    auto& control = dynamic_cast<ValueControl&>(*focus_);
    control.enter(value);
    if (auto* const entry = dynamic_cast<Entry*>(&control))
        edit_ = {entry, std::nullopt};
    else
        post({AcceptedEvent, &control});
}

void Window::post(Event event)
{
    // An event already waiting is not added again: two requests to refresh lead to one.
    if (std::ranges::find(events_, event) == events_.end())
        events_.push_back(event);
}

/// Handles the waiting events and what they lead to. False when a rule moved the focus, the window closed or
/// the input was interrupted.
bool Window::settle()
{
    constexpr int MostRounds = 100; // rules that post to each other without end must not hang the window
    selectedByRule_ = false;
    // Set by a dispatch outside this method, such as the one in acceptEdit, so that the controls
    // are refreshed even when no event is waiting.
    bool handled = std::exchange(unsettled_, false);
    for (int round = 0; round < MostRounds && !closed_; ++round) {
        // Takes the whole batch out first. Events that rules post meanwhile go into the emptied
        // queue and wait for the next round.
        for (const Event& event : std::exchange(events_, {})) {
            if (!closed_)
                dispatch(event);
            handled = true;
        }
        if (!events_.empty() || closed_)
            continue;
        // Runs once the queue is empty, not after each event. What it posts itself leads to
        // another round.
        if (std::exchange(handled, false)) {
            guarded([this] {
                for (Control* control : controls_)
                    control->refresh();
                for (const Rule& rule : afterEvents_)
                    rule();
            });
        }
        // A rule may have hidden or disabled the focused control. Its edit is dropped, and the
        // move posts a selected event that the next round handles.
        if (!focus_ || !focus_->canHaveFocus() || !inReach(*focus_)) {
            edit_.reset();
            moveFocus(1);
        }
        if (events_.empty())
            break;
    }
    unsettled_ = false;
    return !selectedByRule_ && !closed_ && !interrupted_;
}

Result Window::dispatch(const Event& event)
{
    event_ = event;
    unsettled_ = true;
    const Result result = guarded([&] { return takeOrRevert(event); });
    // ResultEventDone keeps the window open. As guarded gives the same answer for an exception, a
    // closing rule that fails also prevents the closing.
    if (event.kind == CloseWindowEvent)
        closed_ = result != ResultEventDone;
    else if (result == ResultCloseWindow)
        close();
    return result;
}

/// A value whose check failed, or was never reached, must not pass for a checked one.
Result Window::takeOrRevert(const Event& event)
{
    try {
        return takeEvent(event);
    } catch (...) {
        if (auto* const control = dynamic_cast<ValueControl*>(event.control); control && event.kind == AcceptedEvent)
            control->revert();
        // Thrown on so that guarded reports it.
        throw;
    }
}

Result Window::takeEvent(const Event& event)
{
    if (!event.control)
        return ResultContinue;
    // The button may have been disabled between the posting of the press and its handling.
    if (event.kind == AcceptedEvent && event.control->kind_ == ControlKind::Button && !event.control->enabled())
        return ResultEventDone;
    return event.control->takeEvent(event.kind);
}

bool Window::acceptAll()
{
    for (Control* control : controls_) {
        const auto* input = dynamic_cast<const ValueControl*>(control);
        // Required fields that are read-only or cannot have the focus are passed over, since
        // nobody could fill them in. The first blank one gets the focus and ends the check.
        if (input && input->is(Required) && input->canHaveFocus() && !input->is(ReadOnly) && input->blank()) {
            select(*control);
            status_ = nameOf(*control) + " must be filled in.";
            return false;
        }
        if (control->takeEvent(AcceptAllEvent) != ResultContinue)
            return false;
    }
    return true;
}

Result Window::guarded(const Rule& work)
{
    try {
        return work();
    } catch (const std::exception& failure) {
        // One box for an interruption, however many rules of this input run into it.
        if (!isInterruption(failure) || !std::exchange(interrupted_, true))
            report(failure);
        return ResultEventDone;
    }
}

void Window::report(const std::exception& failure)
{
    message(failure.what(), "Error", Icon::Stop);
}

void Window::select(Control& control)
{
    // Set even if the control cannot take the focus, so that acceptEdit and settle report the
    // interference either way.
    selectedByRule_ = true;
    if (!control.canHaveFocus())
        return;
    // Works from the control outward, so that a control on a nested tab is visible at every level.
    for (Control* inner = &control; inner->parent_; inner = inner->parent_)
        inner->parent_->bringToFront(*inner);
    if (edit_ && edit_->entry != &control)
        edit_.reset();
    setFocus(control);
}

void Window::setFocus(Control& control)
{
    if (std::exchange(focus_, &control) != &control)
        post({SelectedEvent, &control});
}

void Window::focusFirst()
{
    edit_.reset();
    focus_ = nullptr;
    moveFocus(1);
}

void Window::moveFocus(int step)
{
    const int count = static_cast<int>(controls_.size());
    // Without a focus the search starts from index 0, the root, which is therefore tried last.
    const int start = focus_ ? static_cast<int>(std::ranges::find(controls_, focus_) - controls_.begin()) : 0;
    for (int moved = 1; moved <= count; ++moved) {
        // Adding count keeps the index from going negative: with 5 controls, a step of -1 from 0
        // gives (0 + 5 - 1) % 5 = 4. The last turn comes back to the start, so a sole candidate
        // keeps the focus.
        Control& next = *controls_[(start + count + step * moved) % count];
        // Relies on the order of ControlKind: ReadOnly does not hold back kinds from Button
        // onward.
        const bool editable = next.kind_ >= ControlKind::Button || !next.is(ReadOnly);
        if (next.canHaveFocus() && editable && !next.is(Skip) && inReach(next)) {
            setFocus(next);
            return;
        }
    }
    focus_ = nullptr;
}

/// Not on a tab that lies behind another.
bool Window::inReach(const Control& control) const
{
    // Each ancestor up to the root must show the branch that holds the control.
    return !control.parent_ || (control.parent_->showsChild(control) && inReach(*control.parent_));
}

} // namespace korva
