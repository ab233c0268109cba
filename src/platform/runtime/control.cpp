/*
 * Holds the state and rules of one window control and turns it, with its children, into the
 * ControlView that is shown. A state comes from the control's own flags, from tests run anew at
 * each question, or from its parent. Events pass through the rules in order until one of them ends
 * the event. Selecting and posting go through the window, which must be set by then.
 */
#include "platform/runtime/control.h"

#include "platform/runtime/window.h"

#include <algorithm>

namespace korva {

struct Control::Behaviour {
    std::vector<std::pair<States, Test>> tests;
    // Rules for all events share this list, and its order is the order in which they run.
    std::vector<std::pair<EventKind, Rule>> rules;
};

Control::Control(ControlKind kind, std::string caption, States states)
    : kind_(kind), caption_(std::move(caption)), states_(states), behaviour_(std::make_unique<Behaviour>())
{
}

// Defaulted here, not in the header, because destroying the unique_ptr needs the complete
// Behaviour.
Control::Control(Control&&) noexcept = default;
Control::~Control() = default;

std::string Control::plainCaption() const
{
    std::string plain = caption_;
    std::erase(plain, '&');
    // "&Date: " becomes "Date". In a caption of only colons and spaces nothing is found, npos + 1
    // wraps to 0, and all of it goes.
    plain.erase(plain.find_last_not_of(": ") + 1);
    return plain;
}

void Control::set(States states, bool on)
{
    states_ = on ? states_ | states : states_ & ~states;
}

void Control::setWhen(States states, Test test)
{
    behaviour_->tests.emplace_back(states, std::move(test));
}

bool Control::is(States state) const
{
    // A test runs only if it can impose one of the states asked for. With several states asked at
    // once, one is enough.
    const auto imposes = [state](const auto& test) { return (test.first & state) && test.second(); };
    if ((states_ & state) || std::ranges::any_of(behaviour_->tests, imposes))
        return true;
    // Required is left out, so a required container does not make its children required.
    const auto inherited = static_cast<States>(state & (Hidden | Disabled | ReadOnly));
    return inherited && parent_ && parent_->is(inherited);
}

void Control::on(EventKind event, Rule rule)
{
    behaviour_->rules.emplace_back(event, std::move(rule));
}

void Control::beforeAccepted(Rule rule)
{
    // Put in front of the rules already there, so of two such calls the later one's rule runs
    // first.
    behaviour_->rules.emplace(behaviour_->rules.begin(), AcceptedEvent, std::move(rule));
}

Result Control::takeEvent(EventKind event)
{
    for (const auto& [ruleEvent, rule] : behaviour_->rules) {
        if (ruleEvent != event)
            continue;
        if (const Result result = rule(); result != ResultContinue)
            return result;
    }
    return ResultContinue;
}

Result Control::select()
{
    window().select(*this);
    return ResultEventDone;
}

void Control::post(EventKind event)
{
    window().post({event, this, true});
}

Window& Control::window() const
{
    if (!window_)
        throw std::logic_error("The control \"" + caption_ + "\" is not in the layout of a running window.");
    return *window_;
}

bool Control::canHaveFocus() const
{
    const bool inToolbar = parent_ && parent_->kind_ == ControlKind::Toolbar;
    // Depends on the order of ControlKind: kinds declared before Entry never take the focus.
    return kind_ >= ControlKind::Entry && !inToolbar && visible() && enabled();
}

ControlView Control::view() const
{
    ControlView own{.id = id_, .kind = kind_, .caption = caption_, .tip = tip_, .icon = icon_};
    own.hidden = is(Hidden);
    own.disabled = is(Disabled);
    own.readOnly = kind_ >= ControlKind::Entry && kind_ <= ControlKind::DropList && is(ReadOnly);
    own.required = is(Required);
    own.takesTurnsWith = turnsWith_ ? turnsWith_->id_ : 0;
    describe(own);
    // Set after describe, so that a width given to the control wins over the one described.
    if (width_ > 0)
        own.width = width_;
    window_->describe(*this, own);

    if (isContainer()) {
        const bool oneLine = kind_ == ControlKind::Row && !(parent_ && parent_->kind_ == ControlKind::Grid);
        for (const Control* child : children_) {
            ControlView childView = child->view();
            // A control with children of its own comes back as a line. In a plain row its parts
            // join the row directly, so an entry and its button become two neighbours and not a
            // nested row.
            if (oneLine && !child->isContainer() && !childView.children.empty())
                std::ranges::move(childView.children, std::back_inserter(own.children));
            else
                own.children.push_back(std::move(childView));
        }
        return own;
    }
    if (children_.empty())
        return own;

    // The window leaves the id after each control's own free for this line.
    ControlView line{.id = id_ + 1, .kind = ControlKind::Row, .hidden = own.hidden, .disabled = own.disabled};
    line.children.push_back(std::move(own));
    for (const Control* child : children_) {
        line.children.push_back(child->view());
        // Ties the button to the control it stands beside, by that control's id and not the
        // line's.
        if (child->kind_ == ControlKind::Button)
            line.children.back().lookupFor = id_;
    }
    return line;
}

void enable(const Controls& controls, bool enabled)
{
    for (Control& control : controls)
        control.enable(enabled);
}

void disable(const Controls& controls, bool disabled)
{
    enable(controls, !disabled);
}

void setWhen(const Controls& controls, States states, const Control::Test& test)
{
    // Each control keeps its own copy of the test.
    for (Control& control : controls)
        control.setWhen(states, test);
}

} // namespace korva
