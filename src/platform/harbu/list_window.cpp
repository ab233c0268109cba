/*
 * Builds the window around one main list, with its locator, toolbar, select and exit buttons, and
 * the run functions that open it. The request decides its role: for a select request the user
 * picks a row and the window completes, otherwise the select button is hidden. PlainList adds just
 * a standard layout, for lists that need no class of their own.
 */
#include "platform/harbu/list_window.h"

#include "platform/harbu/toolbar.h"
#include "platform/runtime/text.h"

#include <algorithm>

namespace korva {

namespace {

class PlainList : public ListWindow {
public:
    explicit PlainList(Browse browse) : ListWindow(std::move(browse)) { layout(locator, list, buttonBar()); }

    PlainList(const Security& security, Browse browse, Notice notice) : ListWindow(security, std::move(browse))
    {
        layout(locator, list, buttonBar());
        notifySuite(notice);
    }
};

} // namespace

ListWindow::ListWindow(Browse browse)
    : WINDOWMANAGER(browse.title), list(std::move(browse)), WindowToolbar(std::make_unique<TOOLBARCLASS>(*this))
{
    WindowToolbar->addNavigation(toolbar());
    // The update buttons stay hidden until some list of the window has a form.
    WindowToolbar->addUpdates(
        toolbar(), [this] { return std::ranges::any_of(lists(), &KWBSQL1::hasForm) ? activeList() : nullptr; });

    if (request() == RequestSelect)
        list.INITSELECT(selectButton);
    else
        selectButton.set(Hidden | Disabled);
    selectButton.disableWhen([this] { return list.empty(); });
    selectButton.onAccepted([this] {
        // When the list hands nothing over, the window stays open and its response remains
        // cancelled.
        if (!list.handOver())
            return ResultEventDone;
        finish(ResponseCompleted);
        return ResultContinue;
    });
    exitButton.onAccepted([this] { finish(ResponseCancelled); });
    setEscapeButton(exitButton);
}

ListWindow::ListWindow(const Security& security, Browse browse) : ListWindow(std::move(browse))
{
    guard(security);
    // Of the rights named, these three have a button in the list to govern; for rights
    // "Access|Insert", the insert button alone is governed here.
    for (const std::string& right : split(security.rights, '|')) {
        if (right == "Insert" || right == "Change" || right == "Delete")
            govern(right, {right == "Insert"   ? list.insertButton
                           : right == "Change" ? list.changeButton
                                               : list.deleteButton});
    }
}

ListWindow::~ListWindow() = default;

Result ListWindow::prepareRecord()
{
    adopt(selectButton);
    list.select();
    return ResultContinue;
}

bool ListWindow::takeKey(int key)
{
    // From the search entry these lead straight to what was found.
    if ((key != EnterKey && key != DownKey) || focus() != &locator.entry)
        return WINDOWMANAGER::takeKey(key);
    // The pending search text is accepted first, so that the rows are narrowed before the list
    // gets the focus. The active list may be another than the main one when several share the
    // locator. The key counts as taken even if the edit is refused.
    if (acceptEdit())
        activeList()->select();
    return true;
}

void runList(Browse browse, Caller procedure)
{
    PlainList(std::move(browse)).RUN(procedure);
}

void runList(const Security& security, Browse browse, Notice notice, Caller procedure)
{
    PlainList(security, std::move(browse), notice).RUN(procedure);
}

void runLookup(Browse browse, Caller procedure)
{
    runList(std::move(browse), procedure);
}

void runLookup(const Security& security, Browse browse, Caller procedure)
{
    runList(security, std::move(browse), Notice::None, procedure);
}

} // namespace korva
