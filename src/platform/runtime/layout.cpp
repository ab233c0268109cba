/*
 * Keeps the controls that a container owns, and decides which page of a set of tabs is in front.
 * The chosen page is only remembered: front() works out at each call which one shows, and the
 * other methods go by that.
 */
#include "platform/runtime/layout.h"

#include "platform/runtime/window.h"

#include <algorithm>

namespace korva {

Container::Container(ControlKind kind, std::string caption) : Control(kind, std::move(caption), Normal) {}
Container::Container(Container&&) noexcept = default;
Container::~Container() = default;

void Container::own(Control* child)
{
    addChild(*owned_.emplace_back(child));
}

int Tabs::front() const
{
    if (children()[chosen_]->visible())
        return chosen_;
    // A hidden choice gives way to the first visible page but stays in chosen_, so it is in front
    // again once it is visible.
    const auto first = std::ranges::find_if(children(), &Control::visible);
    return first == children().end() ? chosen_ : static_cast<int>(first - children().begin());
}

void Tabs::turn()
{
    const int count = static_cast<int>(children().size());
    const int start = front();
    // take() ignores hidden and disabled pages, so the loop goes on to the next. From page 2 of 3,
    // counted from 0, it tries 0 and then 1.
    for (int step = 1; step < count && front() == start; ++step)
        take({.action = Input::Choose, .number = (start + step) % count});
}

void Tabs::take(const Input& input)
{
    if (input.action != Input::Choose || input.number < 0 || input.number >= std::ssize(children()))
        return;
    const Control& page = *children()[input.number];
    if (input.number == front() || !page.visible() || !page.enabled())
        return;
    chosen_ = input.number;
    window().post({NewSelectionEvent, this});
}

void Tabs::bringToFront(const Control& child)
{
    chosen_ = static_cast<int>(std::ranges::find(children(), &child) - children().begin());
}

bool Tabs::showsChild(const Control& child) const
{
    return children()[front()] == &child;
}

} // namespace korva
