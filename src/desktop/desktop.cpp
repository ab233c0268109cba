/*
 * Lets window threads show, close and print through a GUI that runs on one thread. Calls become
 * work in an inbox, and each posted event makes the GUI thread run one entry, in order. Windows
 * opened from one another share a WindowStack, which may intercept the input of its windows
 * through the application-wide event filter. The window list and the activation history have no
 * lock, so they belong to the GUI thread; only the inbox and the counter are shared.
 */
#include "desktop/desktop.h"

#include "desktop/appearance.h"
#include "desktop/report_dialogs.h"
#include "desktop/window_stack.h"
#include "desktop/window_widget.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>

#include <atomic>
#include <deque>
#include <future>
#include <mutex>

namespace korva {

using namespace desktop;
using namespace std::chrono_literals;

/// The desktop's half on the GUI thread.
class Desktop::Screen : public QObject {
public:
    // Needs an existing QApplication, and sees the events of every object on the GUI thread.
    Screen() { qApp->installEventFilter(this); }

    ~Screen() override
    {
        qApp->removeEventFilter(this);
        // A QPointer turns null when its widget is deleted, so windows that are already gone are
        // not deleted twice.
        for (const QPointer<QWidget>& window : made_)
            delete window.data();
    }

    /// From any thread. The work goes through a queue of our own, whose lock ThreadSanitizer can see.
    void post(std::function<void()> work)
    {
        // Counted before it is queued, so that isIdle() cannot report idle while work is waiting.
        // The entry is pushed before its event is posted, so customEvent() always finds one.
        ++posted;
        const std::lock_guard lock(inboxMutex_);
        inbox_.push_back(std::move(work));
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

    [[nodiscard]] WindowWidget* find(int id) const
    {
        const auto found = std::ranges::find(windows, id, [](const auto* window) { return window->view().id; });
        return found == windows.end() ? nullptr : *found;
    }

    void draw(WindowView view)
    {
        WindowWidget* window = find(view.id);
        if (!window)
            window = open(view);
        window->stack()->draw(*window, std::move(view));
    }

    void close(int id)
    {
        WindowWidget* window = find(id);
        if (!window)
            return;
        // The window leaves the list and its stack first, so that find() no longer returns it and
        // the stack's top is already its successor when the keyboard is handed over. It is hidden
        // last, because handOverKeyboard() forgets hidden windows.
        std::erase(windows, window);
        window->stack()->remove(*window);
        handOverKeyboard(*window);
        window->hide();
        // It lingers unseen, because keys that are on their way to it belong to the window behind it.
        QTimer::singleShot(1s, window, &QObject::deleteLater);
    }

    void print(const PrintJob& job, const std::function<void(bool)>& done)
    {
        // While closing, the answer is false at once, even with a hook, and no new dialog opens
        // that closeAll() would have to wait for.
        if (printHook || closing_)
            return done(!closing_ && printHook(job));
        WindowWidget* parent = find(job.parent);
        const auto stack = parent ? parent->stack() : std::make_shared<WindowStack>();
        QDialog* dialog = openReport(job, parent, [stack, done](bool printed) {
            stack->waitFor(nullptr);
            if (stack->top())
                bringToFront(*stack->top());
            done(printed);
        });
        // Keeps the stack waiting for the dialog until the callback above lifts that, brings its
        // top window forward and reports the outcome.
        stack->waitFor(dialog);
        bringToFront(*dialog);
        std::erase(reports_, nullptr);
        reports_.emplace_back(dialog);
    }

    void closeAll()
    {
        closing_ = true;
        cancelAllWindows();
        // The list is taken out first, so that changes to reports_ during reject() cannot disturb
        // the loop.
        for (QDialog* report : std::exchange(reports_, {}))
            if (report && report->isVisible())
                report->reject();

        // Threads that are ending may still post work or wait for an answer from this thread, so
        // joining them directly could block forever. The loop keeps running their work, without
        // user input, until no thread and no work is left.
        QEventLoop loop;
        QTimer poll;
        poll.callOnTimeout([&] {
            if (windowThreadCount() == 0 && posted == 0)
                loop.quit();
        });
        poll.start(5ms);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        joinWindowThreads();
        closing_ = false;
    }

    std::atomic<int> posted = 0;
    std::vector<WindowWidget*> windows; ///< the open ones, oldest first
    std::function<bool(const PrintJob&)> printHook;

private:
    WindowWidget* open(const WindowView& view)
    {
        WindowWidget* caller = find(view.parent);
        auto* window = new WindowWidget(view, caller ? caller->stack() : std::make_shared<WindowStack>(), caller);
        window->stack()->push(*window);
        windows.push_back(window);
        std::erase(made_, nullptr);
        made_.emplace_back(window);
        // Marks the stack as already current, so that activating the new window does not also send
        // GainFocus.
        lastStack_ = window->stack();
        return window;
    }

    /// Done here because there may be no window manager to do it.
    void handOverKeyboard(WindowWidget& closing)
    {
        std::erase_if(activated_, [](const QWidget* window) { return !window || !window->isVisible(); });
        // The keyboard moves only if the last active window belongs to the closing window's stack;
        // otherwise the person is working elsewhere and is left alone. This is worked out before
        // the closing window is erased, as it is often that last one.
        const bool hadKeyboard = !activated_.empty() && windowOf(activated_.back())
                                 && windowOf(activated_.back())->stack() == closing.stack();
        std::erase(activated_, &closing);
        if (!hadKeyboard)
            return;
        if (QWidget* next = closing.stack()->top())
            bringToFront(*next);
        else if (!activated_.empty())
            bringToFront(*activated_.back());
    }

    void takeActivation(QWidget& active)
    {
        // Erasing before appending keeps each widget in the list once, with the active one at the
        // end.
        std::erase(activated_, &active);
        activated_.emplace_back(&active);
        WindowWidget* window = windowOf(&active);
        // Coming back from the main window, a preview or another program, the window regains the focus.
        if (!window || !window->stack()->top()) {
            lastStack_.reset();
            return;
        }
        const auto& stack = window->stack();
        if (stack->top() != window)
            bringToFront(*stack->top());
        // GainFocus goes out only on arrival from another stack or after lastStack_ was reset.
        // Moving between windows of one stack sends nothing.
        if (std::exchange(lastStack_, stack).lock() != stack)
            stack->front()->send({.action = Input::GainFocus});
    }

    void customEvent(QEvent*) override
    {
        std::unique_lock lock(inboxMutex_);
        const std::function<void()> work = std::move(inbox_.front());
        inbox_.pop_front();
        // Released before the work runs, because the work may call post(), which takes the same
        // lock.
        lock.unlock();
        work();
        // Counted down only after the work is done, so that idle means finished and not merely
        // taken from the queue.
        --posted;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationDeactivate)
            lastStack_.reset();
        if (!watched->isWidgetType())
            return false;
        auto& widget = static_cast<QWidget&>(*watched);
        // Qt sends WindowActivate to the child widgets as well; only the top-level window itself
        // is of interest.
        if (event->type() == QEvent::WindowActivate && &widget == QApplication::activeWindow())
            takeActivation(widget);
        const bool isInput =
            event->isInputEvent() || event->type() == QEvent::InputMethod || event->type() == QEvent::ContextMenu;
        WindowWidget* window = isInput ? windowOf(&widget) : nullptr;
        return window && window->stack()->intercept(*window, widget, *event);
    }

    std::mutex inboxMutex_;
    std::deque<std::function<void()>> inbox_;
    std::vector<QPointer<QWidget>> made_;      ///< open or lingering
    std::vector<QPointer<QWidget>> activated_; ///< top-level widgets of any kind, the active one last
    std::vector<QPointer<QDialog>> reports_;
    std::weak_ptr<WindowStack> lastStack_; ///< of the window that the person worked in last, and not since left
    bool closing_ = false;
};

Desktop::Desktop() : screen_(std::make_unique<Screen>())
{
    applyAppearance();
}

Desktop::~Desktop() = default;

void Desktop::show(WindowView view)
{
    screen_->post([this, view = std::move(view)]() mutable { screen_->draw(std::move(view)); });
}

void Desktop::close(int window)
{
    screen_->post([this, window] { screen_->close(window); });
}

// Blocks the calling thread until the GUI thread has the outcome, so it must not be called on the
// GUI thread, which would wait for itself.
bool Desktop::print(const PrintJob& job)
{
    // Shared, because std::function needs a callable that can be copied and a promise can only be
    // moved.
    auto outcome = std::make_shared<std::promise<bool>>();
    auto printed = outcome->get_future();
    screen_->post([this, job, outcome] { screen_->print(job, [outcome](bool done) { outcome->set_value(done); }); });
    return printed.get();
}

void Desktop::post(std::function<void()> work)
{
    screen_->post(std::move(work));
}

// Walks the window list without a lock, so it belongs on the GUI thread, as do views() and the two
// widget lookups below.
void Desktop::refreshLists()
{
    for (WindowWidget* window : screen_->windows)
        window->send({.action = Input::Refresh});
}

void Desktop::closeAllWindows()
{
    screen_->closeAll();
}

bool Desktop::isIdle() const
{
    return screen_->posted == 0;
}

std::vector<WindowView> Desktop::views() const
{
    std::vector<WindowView> all;
    for (const WindowWidget* window : screen_->windows)
        all.push_back(window->view());
    return all;
}

QWidget* Desktop::windowWidget(int window) const
{
    return screen_->find(window);
}

QWidget* Desktop::controlWidget(int window, int control) const
{
    const WindowWidget* found = screen_->find(window);
    return found ? found->controlWidget(control) : nullptr;
}

void Desktop::setPrintHook(std::function<bool(const PrintJob&)> hook)
{
    screen_->printHook = std::move(hook);
}

} // namespace korva
