/*
 * Carries the state common to all controls from a view to the widget and its optional prompt, and
 * sends input back under the control's id. The free functions at the end answer questions about a
 * view tree, and update() uses takesRoom() to decide what is shown.
 */
#include "desktop/control.h"

#include "desktop/appearance.h"
#include "desktop/labels.h"

#include <QKeyEvent>

#include <algorithm>

namespace korva::desktop {

Control::Control(const ControlView& view, InputSink& sink, QWidget* widget)
    : QObject(widget), id_(view.id), sink_(sink), widget_(widget)
{
    widget->setFocusPolicy(Qt::NoFocus); // only the window model moves the focus
}

QWidget* Control::makePrompt()
{
    return prompt_ = new Prompt(widget_);
}

void Control::update(const ControlView& view)
{
    const bool shown = takesRoom(view);
    if (prompt_) {
        prompt_->setText(toQt(view.caption));
        // Marks a value as required only while the person can enter one.
        prompt_->setRequired(view.required && !view.disabled && !view.readOnly);
        prompt_->setEnabled(!view.disabled);
        prompt_->setVisible(shown && !view.caption.empty());
    }
    widget_->setToolTip(toQt(view.tip));
    widget_->setEnabled(!view.disabled);
    draw(view);
    // Comes after draw(), so that a control which appears already has its new contents.
    widget_->setVisible(shown);
}

void Control::takeFocus()
{
    widget_->setFocus();
}

void Control::send(Input::Action action, int number, int extent)
{
    sink_.send({.action = action, .control = id_, .number = number, .extent = extent});
}

bool Control::passToWidget(QKeyEvent& event)
{
    event.accept();
    static_cast<QObject*>(widget_)->event(&event); // not sendEvent(), which would offer it to the parents too
    return event.isAccepted();
}

bool isContainer(const ControlView& view)
{
    // Relies on the order of ControlKind: every container kind has to stand before Spacer.
    return view.kind < ControlKind::Spacer;
}

bool takesRoom(const ControlView& view)
{
    if (view.hidden || view.kind == ControlKind::Spacer)
        return false;
    // A container with nothing to show disappears with its contents. A Tab that is not hidden
    // counts even when empty, which keeps a strip of empty tabs visible.
    return !isContainer(view) || view.kind == ControlKind::Tab || std::ranges::any_of(view.children, takesRoom);
}

bool holds(const ControlView& view, ControlKind kind)
{
    return view.kind == kind
           || std::ranges::any_of(view.children, [kind](const auto& child) { return holds(child, kind); });
}

} // namespace korva::desktop
