/*
 * Shows one window as Qt widgets and turns what the person does into inputs. Each drawing replaces
 * the whole view, then updates the controls, the status line, the size and last the focus. In the
 * other direction, keys, mnemonics, clicks and closing all end in one method, which waits until
 * the stack is ready and sends the pending edits ahead of the input. The widget does not act on
 * its own: even closing is only a request.
 */
#include "desktop/window_widget.h"

#include "desktop/appearance.h"
#include "desktop/keys.h"
#include "desktop/labels.h"
#include "desktop/window_stack.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace korva::desktop {
namespace {

/// Tells a window from the one behind it where no window manager draws frames.
constexpr QMargins Border(1, 1, 1, 1);

Qt::WindowFlags flagsFor(const WindowView& view, bool hasCaller)
{
    // A message gets neither the maximize nor the close button hint. Any other window with a
    // caller is a dialog that has both.
    if (view.isMessage)
        return Qt::Dialog;
    return hasCaller ? Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint : Qt::Window;
}

/// The controls that the person can see and use, in the order of the tree.
void gatherUsable(const ControlView& view, std::vector<const ControlView*>& usable)
{
    // Returning here leaves out everything inside the control as well.
    if (view.hidden || view.disabled)
        return;
    usable.push_back(&view);
    // Of a Tabs control only the chosen page counts: with `selected` at 1, just the second child
    // is visited. The index stands first in the condition so that it advances for every child.
    for (int index = 0; const auto& child : view.children)
        if (index++ == view.selected || view.kind != ControlKind::Tabs)
            gatherUsable(child, usable);
}

std::vector<const ControlView*> usableControls(const WindowView& window)
{
    std::vector<const ControlView*> usable;
    gatherUsable(window.root, usable);
    return usable;
}

/// What Alt and the letter do to a control, if anything.
std::optional<Input> inputForMnemonic(const ControlView& view, QChar letter)
{
    using enum ControlKind;
    for (int tab = 0; view.kind == Tabs && tab < std::ssize(view.children); ++tab)
        if (const auto& page = view.children[tab]; !page.hidden && !page.disabled && mnemonicOf(page.caption) == letter)
            return Input{Input::Choose, view.id, tab};
    for (int item = 0; view.kind == Option && item < std::ssize(view.items); ++item)
        if (mnemonicOf(view.items[item]) == letter)
            return Input{Input::Choose, view.id, item};
    // Leans on the order of ControlKind: the kinds before Entry do not answer to a mnemonic of
    // their own caption.
    if (view.kind < Entry || mnemonicOf(view.caption) != letter)
        return std::nullopt;
    // A button or check box acts at once, while the other kinds only receive the focus.
    return Input{view.kind == Button || view.kind == CheckBox ? Input::Press : Input::Focus, view.id};
}

/// Whether the person meant to leave the focused control.
bool triesToLeave(const Input& input)
{
    // Other keys, such as the arrows, do not count as leaving.
    if (input.action == Input::Key)
        return input.number == TabKey || input.number == ShiftTab || input.number == EnterKey;
    return input.action == Input::Press || input.action == Input::Focus || input.action == Input::Choose;
}

} // namespace

void bringToFront(QWidget& window)
{
    window.raise();
    window.activateWindow();
}

// Until the first drawing, `view_` holds only the id and whether this is a message, which laying
// out needs to know.
WindowWidget::WindowWidget(const WindowView& view, std::shared_ptr<WindowStack> stack, WindowWidget* caller)
    : QWidget(caller, flagsFor(view, caller != nullptr)),
      view_{.id = view.id, .isMessage = view.isMessage},
      stack_(std::move(stack)),
      controls_(view.root, *this)
{
    // Otherwise Qt could end the application when the last window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    layOut();
}

void WindowWidget::layOut()
{
    auto* parts = new QVBoxLayout(this);
    parts->setContentsMargins(Border);
    parts->setSpacing(0);
    // The layout must not impose a minimum size of its own, because fitToContents sets one that is
    // bounded by the screen.
    parts->setSizeConstraint(QLayout::SetNoConstraint);
    if (controls_.toolbar()) {
        parts->addWidget(controls_.toolbar());
        parts->addWidget(toolbarRule_ = makeRule());
    }

    // It scrolls only as a last resort, when the screen is too small for the controls.
    scroller_ = new QScrollArea;
    // Otherwise the scroll area could take the keyboard focus from the controls.
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(controls_.body());
    parts->addWidget(scroller_, 1);

    // A message has no status line. `status_` then stays null, which drawStatus and withFurniture
    // check.
    if (view_.isMessage) {
        controls_.body()->layout()->setContentsMargins(Margin + Gap, Margin + Gap, Margin + Gap, Margin);
        return;
    }
    status_ = new ElidedLabel;
    status_->setContentsMargins(Margin, 0, Margin, 0);
    status_->setFixedHeight(lineHeight() - 2);
    parts->addWidget(makeRule());
    parts->addWidget(status_);
}

QWidget* WindowWidget::controlWidget(int id) const
{
    const Control* control = controls_.find(id);
    return control ? control->widget() : nullptr;
}

void WindowWidget::draw(WindowView view)
{
    // Read before the view is replaced, to tell later whether the focus has moved.
    const int formerFocus = view_.focus;
    view_ = std::move(view);
    setWindowTitle(toQt(view_.title));
    controls_.update(view_.root);
    if (toolbarRule_)
        toolbarRule_->setHidden(controls_.toolbar()->isHidden());
    drawStatus();
    fitToContents();
    // The first drawing sizes and places the window before showing it, so that it does not jump.
    // Later ones leave its place alone, unless it has to grow.
    if (!isVisible()) {
        place();
        show();
        setAttribute(Qt::WA_KeyboardFocusChange); // or the style would mark only entries as focused
        bringToFront(*this);
    }
    drawFocus(formerFocus);
    // A busy view is not yet the answer to the input, so both marks are kept until one that is
    // ready has been drawn.
    if (!view_.busy) {
        triedToLeave_ = false;
        clickedInto_ = 0;
    }
}

void WindowWidget::drawFocus(int formerFocus)
{
    Control* control = controls_.find(view_.focus);
    // With no control to focus, the window itself takes the keyboard.
    if (!control) {
        setFocus();
        return;
    }
    control->takeFocus();
    // A plain redraw leaves the caret and selection alone. If the person tried to leave and the
    // focus stayed, the text is selected again, ready to be typed over.
    if (view_.focus == formerFocus && !triedToLeave_)
        return;
    scroller_->ensureWidgetVisible(control->widget(), 0, 0);
    if (view_.focus != clickedInto_) // a click has put the caret where it is wanted
        control->selectAll();
}

void WindowWidget::drawStatus()
{
    if (!status_)
        return;
    // A status from the view goes first. Only without one does the tip of the focused control
    // appear, in the muted colour and not in bold.
    std::string text = view_.status;
    for (const ControlView* control : usableControls(view_))
        if (text.empty() && control->id == view_.focus)
            text = control->tip;
    status_->setFont(view_.status.empty() ? font() : boldFont());
    setTextColour(*status_, view_.status.empty() ? colour::Muted : colour::Accent);
    // Line breaks and runs of blanks become single blanks, since the label is one line high.
    status_->setText(toQt(text).simplified());
}

QSize WindowWidget::withFurniture(QSize body) const
{
    const QWidget* toolbar = controls_.toolbar();
    // Asks isHidden, not isVisible, because nothing is visible yet when the window is first
    // measured. The 1 added here and below is for the rule beside each part.
    if (toolbar && !toolbar->isHidden())
        body.rheight() += 1 + toolbar->sizeHint().height();
    if (status_)
        body.rheight() += 1 + status_->height();
    return body.expandedTo({pixelsFor(45), 0}).grownBy(Border);
}

void WindowWidget::fitToContents()
{
    const QSize limit = largestWindow(*this);
    const QSize least = withFurniture(controls_.body()->minimumSizeHint());
    QSize wanted = withFurniture(controls_.body()->sizeHint());
    // If even the least height does not fit, a vertical scroll bar will appear, and its width is
    // added so that it takes no room from the controls.
    if (least.height() > limit.height())
        wanted.rwidth() += scroller_->verticalScrollBar()->sizeHint().width();
    wanted = wanted.boundedTo(limit);

    // It grows for what appears, and otherwise keeps the size that the person gave it.
    const QSize grown(wanted.width() > wanted_.width() ? wanted.width() : 0,
                      wanted.height() > wanted_.height() ? wanted.height() : 0);
    // Keeps the largest size wanted so far. Example: 400 by 300 was wanted, the person widened the
    // window to 600 by 320, and now 400 by 350 is wanted. Only the height has grown, so the window
    // becomes 600 by 350. The same wish next time changes nothing.
    wanted_ = wanted_.expandedTo(wanted);
    setMinimumSize(least.boundedTo(limit));
    if (view_.isMessage) {
        setFixedSize(wanted);
    } else if (!isVisible()) {
        resize(wanted);
    } else if (const QSize larger = size().expandedTo(grown); larger != size() && !isMaximized()) {
        // Growing may push the window over the edge of the room, so it is moved back afterwards.
        resize(larger);
        keepOnScreen(geometry());
    }
}

void WindowWidget::place()
{
    QRect area = rect();
    if (parentWidget()) {
        area.moveCenter(parentWidget()->geometry().center());
    } else {
        // Staggered, so that one list never hides another altogether.
        static int opened = 0;
        // The steps run 0, 32, 64, 96, 128 and then start again at 0, with half as much downwards.
        // Messages stay in the centre and do not advance the count.
        const int step = view_.isMessage ? 0 : opened++ % 5 * 32;
        area.moveCenter(roomForWindows(*this).center() + QPoint(step, step / 2));
    }
    keepOnScreen(area);
}

void WindowWidget::keepOnScreen(QRect area)
{
    // A window with a caller is kept within the room of that caller.
    const QRect room = roomForWindows(parentWidget() ? *parentWidget() : *this);
    // The order matters: for an area larger than the room, the second move wins and the top left
    // corner stays in sight.
    area.moveBottomRight({std::min(area.right(), room.right()), std::min(area.bottom(), room.bottom())});
    area.moveTopLeft({std::max(area.left(), room.left()), std::max(area.top(), room.top())});
    setGeometry(area);
}

void WindowWidget::takeKey(QKeyEvent& event)
{
    const int code = keyCodeOf(event);
    if (takeMnemonic(event))
        return;
    Control* control = controls_.find(view_.focus);
    // Window keys skip the control. Any other key goes there first and is sent on only if the
    // control does not take it.
    if (control && !isWindowKey(code) && control->takeKey(event))
        return;
    // Code 0 stands for a key with no code here, which is dropped.
    if (code != 0)
        send({.action = Input::Key, .control = view_.focus, .number = code, .extent = pageRows()});
}

bool WindowWidget::takeMnemonic(const QKeyEvent& event)
{
    const auto held = event.modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    // Keys beyond 0xffff, such as the function keys, are not characters in Qt and could not be put
    // in a QChar.
    const bool isLetter = event.key() > Qt::Key_Space && event.key() <= 0xffff;
    // Alt must be held without Ctrl. In a message the bare letter does as well.
    if (!isLetter || (held != Qt::AltModifier && !(view_.isMessage && !held)))
        return false;

    // The search starts after the focus, so that controls which share a letter take turns.
    auto usable = usableControls(view_);
    // With A, B, C, D usable and the focus on B, the order becomes C, D, A, B, so the focused
    // control is tried last.
    if (const auto focused = std::ranges::find(usable, view_.focus, &ControlView::id); focused != usable.end())
        std::ranges::rotate(usable, focused + 1);
    for (const ControlView* control : usable) {
        if (const auto input = inputForMnemonic(*control, QChar(event.key()))) {
            send(*input);
            break;
        }
    }
    // Taken even if nothing matched, so that the letter does not end up as text in the focused
    // control.
    return true;
}

// The focused control decides if it has rows; otherwise the first one that has any does, and 0
// means that there is none.
int WindowWidget::pageRows() const
{
    if (const Control* focused = controls_.find(view_.focus); focused && focused->pageRows() > 0)
        return focused->pageRows();
    for (const auto& [id, control] : controls_.all())
        if (control->pageRows() > 0)
            return control->pageRows();
    return 0;
}

void WindowWidget::send(Input input)
{
    whenReady([this, input] {
        std::vector<Input> inputs;
        // Edits are collected when the action runs, not when it is queued, so they include what
        // was typed in between. They go first, so that the input acts on the new texts.
        for (const auto& [id, control] : controls_.all())
            if (auto text = control->takeEdit())
                inputs.push_back({.action = Input::Edit, .control = id, .text = std::move(*text)});
        inputs.push_back(input);
        triedToLeave_ = triesToLeave(input);
        stack_->send(std::move(inputs));
    });
}

void WindowWidget::clickInto(int control)
{
    if (control == view_.focus)
        return;
    // Remembered so that drawFocus does not select everything and lose the place of the click.
    clickedInto_ = control;
    send({.action = Input::Focus, .control = control});
}

void WindowWidget::whenReady(std::function<void()> action)
{
    stack_->whenReady(*this, std::move(action));
}

void WindowWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(colour::Rule.darker(125));
    // The outline of a QRect is drawn one pixel beyond its right and bottom sides, hence the -1.
    // It fills the margin that Border leaves free.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    // Qt would hide the window here. It has to stay until the answer to the request removes it.
    event->ignore();
    send({.action = Input::Close});
}

void WindowWidget::showWaitCursor(bool waiting)
{
    if (!waiting) {
        unsetCursor();
        // The list is emptied as it is read, and widgets that have been deleted meanwhile are
        // skipped.
        for (QWidget* widget : std::exchange(withTextCursor_, {}))
            if (widget)
                widget->setCursor(Qt::IBeamCursor);
        return;
    }
    setCursor(Qt::WaitCursor);
    // Text fields have a cursor of their own, which would hide that of the window. They are noted
    // so that just these get it back.
    for (QWidget* widget : scroller_->findChildren<QWidget*>()) {
        if (widget->cursor().shape() == Qt::IBeamCursor) {
            widget->unsetCursor();
            withTextCursor_.emplace_back(widget);
        }
    }
}

} // namespace korva::desktop
