// List and lookup windows. A plain one is a declaration handed to runList or runLookup; one with buttons, tabs or
// detail lists of its own derives from ListWindow.
#pragma once

#include "platform/harbu/locator.h"
#include "platform/harbu/window_manager.h"

namespace korva {

class TOOLBARCLASS;

/// Run with RequestSelect, it shows its Select button and hands the chosen row over in the record buffers.
class ListWindow : public WINDOWMANAGER {
public:
    explicit ListWindow(Browse browse);
    /// The rights "Insert", "Change" and "Delete", where the list of rights has them, govern the main list's buttons.
    ListWindow(const Security& security, Browse browse);
    ~ListWindow() override;

protected:
    /// The usual last line: the main list's update buttons and `others` at the left, Select and Exit at the right.
    template <typename... Others>
    [[nodiscard]] Buttons buttonBar(Others&&... others)
    {
        Buttons bar = list.buttons(std::forward<Others>(others)...);
        bar.add(selectButton, exitButton);
        return bar;
    }

    KWBSQL1 list;
    KWBLOCMANAGER locator{list};
    /// A lookup that hands over more than the row adds an accepted rule here; every way of selecting runs it.
    Button selectButton{"&Select", Icon::Select};
    Button exitButton{"E&xit", Icon::Exit};

private:
    Result prepareRecord() final;
    bool takeKey(int key) final;

    std::unique_ptr<TOOLBARCLASS> WindowToolbar;
};

using Caller = std::source_location;

/// The search line, the list and its buttons.
void runList(Browse browse, Caller procedure = Caller::current());
void runList(const Security& security, Browse browse, Notice notice = Notice::None,
             Caller procedure = Caller::current());

/// The same window, named for its use.
void runLookup(Browse browse, Caller procedure = Caller::current());
void runLookup(const Security& security, Browse browse, Caller procedure = Caller::current());

} // namespace korva
