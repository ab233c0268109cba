// The windows of one thread, each waiting for the one in front of it. Only the front one takes input, and what the
// person does while it is busy waits here, so that fast typing is neither lost nor misdirected.
#pragma once

#include "platform/runtime/view.h"

#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace korva::desktop {

class WindowWidget;

class WindowStack {
public:
    WindowStack();

    /// Null once the last window has closed.
    [[nodiscard]] WindowWidget* front() const { return windows_.empty() ? nullptr : windows_.back(); }
    /// What takes the person's input: the front window, or a report's dialog above it.
    [[nodiscard]] QWidget* top() const;

    void push(WindowWidget& window);
    void remove(WindowWidget& window);
    void draw(WindowWidget& window, WindowView view);
    /// The thread waits for that dialog; null when it has closed.
    void waitFor(QWidget* reportDialog);

    void send(std::vector<Input> inputs);
    void whenReady(const WindowWidget& window, std::function<void()> action);
    /// Sees every event for `target`, which is part of `window` or of a pop-up of it. True when it is dealt with.
    [[nodiscard]] bool intercept(WindowWidget& window, QWidget& target, QEvent& event);

private:
    struct Waiting {
        std::function<void()> action;
        bool isKey = false; ///< meant for whichever window is in front by then
    };

    void setBusy(bool busy);
    void showWaitCursor(bool waiting);
    void dropAllButKeys();
    void takeKey(QEvent& event);
    void deliverKey(QEvent& event);
    void deliverToPopup(QWidget& popup, QKeyEvent& event);
    [[nodiscard]] bool interceptMouse(WindowWidget& window, QWidget& target, const QMouseEvent& event);

    std::vector<WindowWidget*> windows_;
    QPointer<QWidget> reportDialog_;
    std::deque<Waiting> waiting_;
    QTimer patience_;
    bool busy_ = false;
    bool deliveringKey_ = false;
};

/// The window that a widget is part of, or whose pop-up it is part of; null for any other widget.
[[nodiscard]] WindowWidget* windowOf(const QWidget* widget);

} // namespace korva::desktop
