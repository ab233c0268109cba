/*
 * Keeps the count of open windows and the names of open lists for the whole process; an atomic and
 * a mutex let windows on several threads report.
 */
#include "platform/harbu/window_hooks.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace korva {

namespace {

std::atomic<int> counted = 0;
std::mutex listsMutex;
std::vector<std::string> lists;

} // namespace

void SETCOUNTWINDOW(WindowState state)
{
    counted += state == WindowState::Opened ? 1 : -1;
}

// A procedure opened twice stands twice, and each closing removes one entry; an unknown name
// changes nothing.
void MYACCESSECURITY(AccessAction action, const std::string& procedure)
{
    const std::lock_guard lock(listsMutex);
    if (action == AccessAction::Opening)
        lists.push_back(procedure);
    else if (const auto found = std::ranges::find(lists, procedure); found != lists.end())
        lists.erase(found);
}

int countedWindows()
{
    return counted;
}

std::vector<std::string> openDocumentLists()
{
    const std::lock_guard lock(listsMutex);
    return lists;
}

} // namespace korva
