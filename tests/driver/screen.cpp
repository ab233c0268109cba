/*
 * Keeps the views that the window threads send, ordered from back to front, and the reports they
 * print, and passes a script's input to the front window. One mutex guards this state, and the
 * readers return copies. It is released before input is delivered or awaited, because the windows
 * must be able to call show, close and print meanwhile.
 */
#include "driver/screen.h"

#include "driver/failure.h"

#include <algorithm>

namespace korva::script {

void Screen::show(WindowView view)
{
    const std::scoped_lock lock(mutex_);
    // A known window is replaced where it stands, so describing it anew does not change the order;
    // a new one goes to the front.
    if (const auto known = std::ranges::find(windows_, view.id, &WindowView::id); known != windows_.end())
        *known = std::move(view);
    else
        windows_.push_back(std::move(view));
}

void Screen::close(int window)
{
    const std::scoped_lock lock(mutex_);
    std::erase_if(windows_, [&](const WindowView& each) { return each.id == window; });
}

bool Screen::print(const PrintJob& job)
{
    const std::scoped_lock lock(mutex_);
    // The outcome is stored and returned under one lock, so the record agrees with what the window
    // is told.
    reports_.push_back({job, finishReports_});
    return finishReports_;
}

std::vector<WindowView> Screen::windows() const
{
    const std::scoped_lock lock(mutex_);
    return windows_;
}

WindowView Screen::frontAsDescribed() const
{
    const std::scoped_lock lock(mutex_);
    if (windows_.empty())
        throw Failure("a window", "none is open");
    return windows_.back();
}

WindowView Screen::front() const
{
    return asSeen(frontAsDescribed());
}

void Screen::bringToFront(int window)
{
    const std::scoped_lock lock(mutex_);
    // Moves the window to the end, then its parent just before it, and so on up to a parent of 0.
    // With windows 1, 2 and 3, where 1 is the parent of 2, bringing 2 forward gives 1, 3, 2 and
    // then 3, 1, 2.
    for (auto end = windows_.end(); window != 0; --end) {
        const auto found = std::ranges::find(windows_.begin(), end, window, &WindowView::id);
        if (found == end)
            return;
        // Read before the rotation, after which found points at another window.
        window = found->parent;
        std::rotate(found, found + 1, end);
    }
}

void Screen::perform(const Input& input)
{
    // Goes to the window as described, not as seen: its id is needed here, and the reading back is
    // left to front.
    deliver(frontAsDescribed(), input);
    settle();
}

void Screen::settle()
{
    if (!becomesIdle())
        throw Failure("the windows come to rest", "one is still at work");
}

void Screen::finishReports(bool finish)
{
    const std::scoped_lock lock(mutex_);
    finishReports_ = finish;
}

std::vector<Report> Screen::reports() const
{
    const std::scoped_lock lock(mutex_);
    return reports_;
}

void Screen::deliver(const WindowView& window, const Input& input)
{
    if (!sendInput(window.id, {input}))
        throw Failure("the window takes input", "it does not");
}

bool Screen::becomesIdle()
{
    return waitUntilIdle(static_cast<int>(Patience.count()));
}

} // namespace korva::script
