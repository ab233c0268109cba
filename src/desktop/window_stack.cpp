/*
 * Decides for all open windows whether input acts at once, waits or is dropped. Sending input
 * makes the stack busy, and from then on keys and clicks queue up until the top window is drawn in
 * a state that is ready. They are then replayed in order, until one of them makes the stack busy
 * again. While a report dialog is open it counts as the top window, and keys are not taken here.
 */
#include "desktop/window_stack.h"

#include "desktop/keys.h"
#include "desktop/window_widget.h"
#include "platform/runtime/display.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace korva::desktop {
namespace {

// An answer that comes sooner than this shows no wait cursor, so quick steps do not flicker.
constexpr std::chrono::milliseconds Patience(200);

/// A movement key that is held down must not pile up, or the list would run on after it is let go.
bool isHeldMovement(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    const int code = keyCodeOf(key);
    // Relies on the key codes from PageUpKey to DownKey being the movement keys. The first press
    // is no repeat and is therefore kept.
    return key.isAutoRepeat() && code >= PageUpKey && code <= DownKey;
}

QWidget* popupOf(const WindowWidget* window)
{
    // Qt knows one active popup for the whole application, so it has to be matched with the
    // window.
    QWidget* popup = QApplication::activePopupWidget();
    return popup && windowOf(popup) == window ? popup : nullptr;
}

} // namespace

WindowWidget* windowOf(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    // A popup is a window of its own to Qt, so the search goes on from its parent. The result is
    // null for a top-level widget of another type.
    QWidget* top = widget->window();
    return top->windowType() == Qt::Popup ? windowOf(top->parentWidget()) : dynamic_cast<WindowWidget*>(top);
}

WindowStack::WindowStack()
{
    patience_.setSingleShot(true);
    patience_.setInterval(Patience);
    patience_.callOnTimeout([this] { showWaitCursor(true); });
}

QWidget* WindowStack::top() const
{
    return reportDialog_ ? reportDialog_.data() : front();
}

void WindowStack::push(WindowWidget& window)
{
    // An open drop-down list of the former window would otherwise stay up over the new one.
    if (QWidget* popup = front() ? popupOf(front()) : nullptr)
        popup->close();
    // Waiting clicks were aimed at the former window, while keys typed ahead are meant for
    // whatever comes next.
    dropAllButKeys();
    if (window.view().isMessage) // it was not foreseen, and must not be answered unread
        waiting_.clear();
    windows_.push_back(&window);
}

void WindowStack::remove(WindowWidget& window)
{
    std::erase(windows_, &window);
    dropAllButKeys();
    // The window below has yet to be drawn anew; until then, keys wait.
    setBusy(true);
}

void WindowStack::dropAllButKeys()
{
    std::erase_if(waiting_, [](const Waiting& waiting) { return !waiting.isKey; });
}

void WindowStack::draw(WindowWidget& window, WindowView view)
{
    // Worked out first, because the view is moved away below.
    const bool ready = !view.busy && &window == front();
    if (&window == front())
        setBusy(true); // what drawing gives rise to goes behind what waits already
    window.draw(std::move(view));
    if (!ready)
        return;
    setBusy(false);
    // An action may send input and so set `busy_`; the rest then waits for the next drawing.
    while (!busy_ && !waiting_.empty()) {
        // Taken out of the queue before it runs, since the action may itself change the queue.
        const Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        next.action();
    }
}

void WindowStack::waitFor(QWidget* reportDialog)
{
    reportDialog_ = reportDialog;
    waiting_.clear();
    // With a dialog, its clicks must pass at once. Without one, going to false and back to true
    // restarts the 200 ms and leaves the stack busy until the next drawing.
    setBusy(false);
    if (!reportDialog)
        setBusy(true);
}

void WindowStack::setBusy(bool busy)
{
    // A repeated call must not restart the timer, or the wait cursor could be put off again and
    // again.
    if (std::exchange(busy_, busy) == busy)
        return;
    if (busy) {
        patience_.start();
    } else {
        patience_.stop();
        showWaitCursor(false);
    }
}

void WindowStack::showWaitCursor(bool waiting)
{
    for (WindowWidget* window : windows_)
        window->showWaitCursor(waiting);
}

// Needs an open window, whose id goes with the input.
void WindowStack::send(std::vector<Input> inputs)
{
    // A refusal means that a window has just opened or closed, of which word is on its way.
    if (sendInput(front()->view().id, std::move(inputs)))
        setBusy(true);
}

void WindowStack::whenReady(const WindowWidget& window, std::function<void()> action)
{
    // An action from a window that is covered by another is dropped, not kept for later.
    if (&window != top())
        return;
    if (busy_)
        waiting_.push_back({std::move(action)});
    else
        action();
}

bool WindowStack::intercept(WindowWidget& window, QWidget& target, QEvent& event)
{
    // True means that the event goes no further.
    switch (event.type()) {
    case QEvent::ShortcutOverride: // or Qt would act on the mnemonics itself
        if (!deliveringKey_)
            event.accept();
        return !deliveringKey_;
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        // A key being delivered passes through here a second time and must now reach its widget;
        // taking it again would go round for ever.
        if (deliveringKey_)
            return false;
        takeKey(event);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return interceptMouse(window, target, static_cast<QMouseEvent&>(event));
    case QEvent::ContextMenu:
        return &window != top();
    default:
        return false;
    }
}

void WindowStack::takeKey(QEvent& event)
{
    if (!front() || reportDialog_)
        return;
    // When busy, a clone is queued, because Qt's event does not outlive this call. It is marked as
    // a key, so that it survives the opening or closing of a window.
    if (!busy_)
        deliverKey(event);
    else if (!isHeldMovement(event))
        waiting_.push_back({[this, copy = std::shared_ptr<QEvent>(event.clone())] { deliverKey(*copy); }, true});
}

void WindowStack::deliverKey(QEvent& event)
{
    // Restores the former value on every way out, nested deliveries included.
    const QScopedValueRollback delivering(deliveringKey_, true);
    if (event.type() == QEvent::InputMethod) {
        if (QWidget* focused = front()->focusWidget())
            QApplication::sendEvent(focused, &event);
    } else if (QWidget* popup = popupOf(front())) {
        deliverToPopup(*popup, static_cast<QKeyEvent&>(event));
    } else {
        front()->takeKey(static_cast<QKeyEvent&>(event));
    }
}

void WindowStack::deliverToPopup(QWidget& popup, QKeyEvent& event)
{
    // A drop-down list acts on Enter when the key is announced, and then the key itself must go nowhere.
    QWidget* target = popup.focusWidget() ? popup.focusWidget() : &popup;
    QKeyEvent announcement(QEvent::ShortcutOverride, event.key(), event.modifiers(), event.text());
    QApplication::sendEvent(target, &announcement);
    // If the announcement has closed the popup, the key has done its work.
    if (popup.isVisible())
        QApplication::sendEvent(target, &event);
}

bool WindowStack::interceptMouse(WindowWidget& window, QWidget& target, const QMouseEvent& event)
{
    // A press on any window brings the top one forward, even if the press itself is then
    // swallowed.
    if (event.type() == QEvent::MouseButtonPress && top() && !QApplication::activePopupWidget())
        bringToFront(*top());
    // Scroll bars thus work while the stack is busy, and in windows that are covered.
    if (qobject_cast<QScrollBar*>(&target) || (event.type() == QEvent::MouseMove && !event.buttons()))
        return false; // looking around changes nothing
    if (&window != top())
        return true;
    if (!busy_)
        return false;
    waiting_.push_back(
        {[target = QPointer(&target), type = event.type(), at = event.position(), onScreen = event.globalPosition(),
          button = event.button(), buttons = event.buttons(), modifiers = event.modifiers()] {
            QMouseEvent copy(type, at, onScreen, button, buttons, modifiers);
            // By the time the click is replayed, drawing may have deleted or hidden its target.
            if (target && target->isVisible())
                QApplication::sendEvent(target, &copy);
        }});
    return true;
}

} // namespace korva::desktop
