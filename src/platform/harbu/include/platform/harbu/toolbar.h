// The toolbar buttons that drive a window's active list, so that the mouse reaches whatever the keys do.
#pragma once

#include "platform/harbu/browse_list.h"
#include "platform/harbu/window_manager.h"

#include <deque>

namespace korva {

class TOOLBARCLASS {
public:
    explicit TOOLBARCLASS(WINDOWMANAGER& window) : window_(window) {}

    void addNavigation(Container& toolbar);
    /// `list` answers the list to act on, or null to hide the buttons.
    void addUpdates(Container& toolbar, const std::function<KWBSQL1*()>& list);
    Button& add(Container& toolbar, Icon icon, const char* tip, Rule action);

private:
    WINDOWMANAGER& window_;
    std::deque<Button> buttons_;
};

} // namespace korva
