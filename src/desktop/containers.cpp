/*
 * Draws the controls that hold other controls: plain panels, titled groups and tabs. TabsControl
 * reports a change of tab to the sink as Input::Choose, whether it comes from the mouse or from an
 * arrow key, and draw() sets the tab that the view names. Changes made by the code itself are kept
 * from looking like choices by blocking the widget's signals.
 */
#include "desktop/containers.h"

#include "desktop/appearance.h"

#include <QKeyEvent>
#include <QLayout>
#include <QTabBar>

#include <algorithm>

namespace korva::desktop {

// A container is drawn after its children. Laying it out at once lets the window learn straight away what it needs.

void Panel::draw(const ControlView&)
{
    self().layout()->activate();
}

void GroupControl::draw(const ControlView& view)
{
    self().setTitle(toQt(view.caption));
    self().layout()->activate();
}

TabsControl::TabsControl(const ControlView& view, InputSink& sink) : ControlOf(view, sink)
{
    // Tabs with nothing on them choose what the controls below show, and are only a strip above those.
    if (std::ranges::all_of(view.children, [](const auto& page) { return page.children.empty(); })) {
        self().setDocumentMode(true);
        self().tabBar()->setDrawBase(false);
    }
    // Keeps clicks from moving the focus to the tab bar; takeFocus() can still place it there.
    self().tabBar()->setFocusPolicy(Qt::NoFocus);
    self().tabBar()->installEventFilter(this);
    connect(&self(), &QTabWidget::currentChanged, this, [this](int tab) { send(Input::Choose, tab); });
}

QWidget* TabsControl::addPage()
{
    // QTabWidget makes the first page added the current one, which would otherwise be sent as a
    // choice.
    const QSignalBlocker notAChoice(self());
    auto* page = new QWidget;
    self().addTab(page, {});
    return page;
}

bool TabsControl::takeKey(QKeyEvent& event)
{
    if (event.key() != Qt::Key_Left && event.key() != Qt::Key_Right)
        return false;
    turn(event.key() == Qt::Key_Left ? -1 : 1);
    return true;
}

void TabsControl::takeFocus()
{
    self().tabBar()->setFocus();
}

void TabsControl::turn(int step)
{
    // Looks for the next tab that is visible and enabled, wrapping round at the ends. Adding count
    // keeps the remainder from going negative: from tab 0 of 4 with step -1, (0 - 1 + 4) % 4 = 3.
    // If no other tab qualifies, nothing is sent.
    const int count = self().count();
    for (int distance = 1; distance < count; ++distance) {
        const int tab = (self().currentIndex() + step * distance + count) % count;
        if (self().isTabVisible(tab) && self().isTabEnabled(tab))
            return send(Input::Choose, tab);
    }
}

void TabsControl::draw(const ControlView& view)
{
    const QSignalBlocker notAChoice(self());
    // Tabs are matched to pages by position, so the view must list its pages in the order in which
    // addPage() made them.
    for (int tab = 0; const ControlView& page : view.children) {
        self().setTabText(tab, toQt(page.caption));
        self().setTabToolTip(tab, toQt(page.tip));
        self().setTabEnabled(tab, !page.disabled);
        if (self().isTabVisible(tab) == page.hidden)
            self().setTabVisible(tab, !page.hidden);
        self().widget(tab++)->layout()->activate();
    }
    // Follows the loop, because Qt picks another current tab when the current one is hidden.
    self().setCurrentIndex(view.selected);
    if (self().documentMode())
        self().setFixedHeight(self().tabBar()->sizeHint().height() - LineGap + 2);
    self().updateGeometry();
}

bool TabsControl::eventFilter(QObject*, QEvent* event)
{
    // Swallows the wheel over the tab bar, where it would switch tabs.
    return event->type() == QEvent::Wheel;
}

} // namespace korva::desktop
