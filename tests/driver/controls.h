// Finding a window's controls and columns by the names a person reads, and reading what they show.
#pragma once

#include "driver/script.h"
#include "platform/runtime/view.h"

#include <optional>
#include <set>

namespace korva::script {

using Kinds = std::set<ControlKind>;
inline const Kinds AnyKind = [] {
    Kinds all;
    for (auto kind = static_cast<int>(ControlKind::Stack); kind <= static_cast<int>(ControlKind::List); ++kind)
        all.insert(static_cast<ControlKind>(kind));
    return all;
}();

/// A control, and where in its window it stands. It points into the WindowView that it was found in.
struct Placed {
    const ControlView* control = nullptr;
    const ControlView* parent = nullptr;
    bool behind = false; ///< on a tab page that is not in front

    const ControlView* operator->() const { return control; }
    [[nodiscard]] bool inToolbar() const { return parent && parent->kind == ControlKind::Toolbar; }
    [[nodiscard]] int indexInParent() const { return static_cast<int>(control - parent->children.data()); }
    [[nodiscard]] bool inSight() const { return !control->hidden && !behind; }
};

/// Every control of the window, in reading order.
[[nodiscard]] std::vector<Placed> controlsOf(const WindowView& window);

/// A caption without its Alt-key mark, outer blanks and final colon.
[[nodiscard]] std::string plainName(const std::string& caption);
[[nodiscard]] bool sameName(const std::string& left, const std::string& right);
/// By its caption, else its tip.
[[nodiscard]] std::string nameOf(const ControlView& control);

/// Whether a toolbar button answers to the name of an ordinary control that is hidden.
enum class ToolbarButtons { StandIn, Aside };

/// Understands "Remark#2", "Receiving No/...", "Toolbar/Insert" and "List". Of several with one name, those in sight
/// come first, then those on other tab pages, and hidden ones last.
[[nodiscard]] std::optional<Placed> findControl(const WindowView& window, const std::string& name, const Kinds& kinds,
                                                ToolbarButtons toolbar = ToolbarButtons::StandIn);
/// Fails unless there is such a control and it is not hidden.
[[nodiscard]] Placed visibleControl(const WindowView& window, const std::string& name, const Kinds& kinds);
[[nodiscard]] Placed controlWithId(const WindowView& window, int id);
/// Fails unless a person could click into the control now.
void requireReachable(const Placed& placed);
/// Fails unless a person could change or press it now.
void requireUsable(const Placed& placed);
[[nodiscard]] Placed usableControl(const WindowView& window, const std::string& name, const Kinds& kinds);

/// What an input, Text or Label shows: 0 or 1 for a check box, and "|" between lines.
[[nodiscard]] std::string textOf(const ControlView& control);
/// The entries of a drop list, the captions of radio buttons, or those of the tabs that are not hidden.
[[nodiscard]] Words itemsOf(const ControlView& control);
/// Such as "disabled" and "required"; none for an ordinary control.
[[nodiscard]] Words statesOf(const Placed& placed);
/// In lower case; "" for no icon, and for one that only buttons have.
[[nodiscard]] std::string nameOf(Icon icon);
/// The Label of a message box.
[[nodiscard]] const ControlView& messageOf(const WindowView& box);

[[nodiscard]] std::vector<Placed> listsInSight(const WindowView& window);
/// The focused list, else the first.
[[nodiscard]] Placed currentList(const WindowView& window);
/// Of the visible columns, from left to right.
[[nodiscard]] Words headersOf(const ListView& list);
[[nodiscard]] Words cellsOf(const ListView& list, int row);
/// The index of the visible column with that header; understands "Description#2".
[[nodiscard]] int findHeader(const ListView& list, const std::string& header);
[[nodiscard]] std::string textOf(const CellView& cell);

} // namespace korva::script
