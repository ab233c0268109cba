/*
 * Fills a window's toolbars with buttons that work its lists. The navigation buttons act on
 * whichever list is active, while the update buttons press the list's own buttons, so that what
 * those allow or refuse holds for the toolbar too.
 */
#include "platform/harbu/toolbar.h"

namespace korva {

Button& TOOLBARCLASS::add(Container& toolbar, Icon icon, const char* tip, Rule action)
{
    Button& button = buttons_.emplace_back("", icon, Normal, tip);
    button.onAccepted(std::move(action));
    toolbar.add(button);
    return button;
}

void TOOLBARCLASS::addNavigation(Container& toolbar)
{
    // The active list is asked for at each press and each check, so the buttons follow when
    // another list is selected.
    const auto addStep = [&](Icon icon, const char* tip, int key) {
        add(toolbar, icon, tip, [this, key] { window_.activeList()->navigate(key); }).disableWhen([this] {
            return window_.activeList()->empty();
        });
    };
    addStep(Icon::First, "First", HomeKey);
    addStep(Icon::Previous, "Previous", UpKey);
    addStep(Icon::Next, "Next", DownKey);
    addStep(Icon::Last, "Last", EndKey);
    add(toolbar, Icon::Refresh, "Refresh", [this] { window_.RESET(); });
}

void TOOLBARCLASS::addUpdates(Container& toolbar, const std::function<KWBSQL1*()>& list)
{
    const auto addAction = [&](Icon icon, const char* tip, Button KWBSQL1::*action) {
        Button& button = add(toolbar, icon, tip, [=] { (list()->*action).press(); });
        // A null list hides the button. The rule for disabling tests for null again, as it reads
        // the list's button.
        button.hideWhen([=] { return !list(); });
        button.disableWhen([=] { return !list() || !(list()->*action).enabled(); });
    };
    addAction(Icon::Insert, "Insert", &KWBSQL1::insertButton);
    addAction(Icon::Change, "Change", &KWBSQL1::changeButton);
    addAction(Icon::Delete, "Delete", &KWBSQL1::deleteButton);
}

} // namespace korva
