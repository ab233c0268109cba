/*
 * Turns the names written in a script into controls and columns of a window, and reads captions,
 * items, states and cells back as text. A search for a control starts from controlsOf, which
 * flattens the tree into Placed records; they point into the WindowView, so it must outlive them.
 * findControl filters that list by kind and name, puts what is in sight first and picks one.
 * visibleControl then refuses a hidden control, and usableControl also one that is out of reach or
 * read-only.
 */
#include "driver/controls.h"

#include "driver/failure.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <functional>
#include <map>

namespace korva::script {
namespace {

constexpr std::string_view LookupSuffix = "/...";
constexpr std::string_view ToolbarPrefix = "Toolbar/";

// A control is added before its children, which gives the reading order. With page 0 selected, the
// tab at index 1 keeps its own `behind` unchanged, but everything below it is marked as behind, at
// any depth. A Tab must have a parent, as its index is worked out from there.
void collect(const Placed& placed, std::vector<Placed>& all)
{
    all.push_back(placed);
    // A tab's own label stays in sight while its page is behind.
    const bool pageBehind = placed->kind == ControlKind::Tab && placed.indexInParent() != placed.parent->selected;
    // The child is passed as a temporary and not as an element of `all`, whose elements may move
    // when it grows.
    for (const ControlView& child : placed->children)
        collect({&child, placed.control, placed.behind || pageBehind}, all);
}

/// The first of what `named` finds; for "Remark#2", unless that is a name itself, the second that it finds for
/// "Remark".
template <typename Found>
std::optional<Found> pick(const std::string& name, const std::function<std::vector<Found>(const std::string&)>& named)
{
    // The whole name is tried first, so a caption that itself ends in "#2" can still be found.
    if (const std::vector<Found> found = named(name); !found.empty())
        return found.front();
    const std::size_t mark = name.find_last_not_of("0123456789");
    // A name of digits alone, one without "#" before its digits and one that ends in "#" have no
    // number to count by.
    if (mark == std::string::npos || name[mark] != '#' || mark + 1 == name.size())
        return std::nullopt;
    const std::vector<Found> found = named(name.substr(0, mark));
    // Scripts count from 1: "Remark#2" gives index 1. A number beyond the matches finds nothing.
    const auto index = static_cast<std::size_t>(numberOf(name.substr(mark + 1)) - 1);
    return index < found.size() ? std::optional(found[index]) : std::nullopt;
}

bool answersTo(const Placed& placed, const std::string& name)
{
    if (placed.inToolbar() && name == std::string(ToolbarPrefix) + nameOf(*placed.control))
        return true;
    // Any list answers to "List", whatever its caption.
    if (placed->kind == ControlKind::List && name == "List")
        return true;
    // An empty name must match nothing; without this test it would match every control that lacks
    // a caption or a tip.
    return !name.empty() && (sameName(name, nameOf(*placed.control)) || sameName(name, placed->tip));
}

std::vector<Placed> controlsNamed(const WindowView& window, const std::string& name, const Kinds& kinds,
                                  ToolbarButtons toolbar)
{
    std::vector<Placed> found = controlsOf(window);
    std::erase_if(found, [&](const Placed& each) { return !kinds.contains(each->kind) || !answersTo(each, name); });

    // Under StandIn a hidden ordinary control doesn't push out the toolbar button of its name,
    // which then sorts ahead of it. Under Aside it does, so the hidden control is what the caller
    // gets.
    const auto outranksToolbar = [&](const Placed& each) {
        return !each.inToolbar() && (!each->hidden || toolbar == ToolbarButtons::Aside);
    };
    if (std::ranges::any_of(found, outranksToolbar))
        std::erase_if(found, [](const Placed& each) { return each.inToolbar(); });
    // The sort has to be stable, so that "#2" counts in reading order among equals. With a first
    // "Remark" hidden, a second on another tab and a third in sight, the order becomes third,
    // second, first.
    std::ranges::stable_sort(found, {}, [](const Placed& each) { return each->hidden ? 2 : each.behind ? 1 : 0; });
    return found;
}

// Finds the field by its prompt, then the control that names its id in lookupFor. The kinds leave
// out Button, so findControl can't come back here. "Receiving No#2/..." works as well, because the
// number stays in the prompt.
std::optional<Placed> lookupButtonOf(const WindowView& window, const std::string& prompt)
{
    const auto served = findControl(window, prompt, {ControlKind::Entry, ControlKind::Text, ControlKind::TextBox});
    for (const Placed& placed : controlsOf(window))
        if (served && placed->lookupFor == (*served)->id)
            return placed;
    return std::nullopt;
}

// The states give the reason. They are not empty here, as each condition that leads to this call
// is among them.
Failure unusable(const Placed& placed)
{
    return {inQuotes(nameOf(*placed.control)) + " can be used", "it is " + joined(statesOf(placed), ", ")};
}

// Gives indexes into list.columns in the order shown, not positions on the screen: order 2, 0, 1
// with column 0 of width 0 gives 2, 1.
std::vector<int> visibleColumns(const ListView& list)
{
    std::vector<int> columns = list.order;
    std::erase_if(columns, [&](int column) { return list.columns.at(column).width == 0; });
    return columns;
}

std::string withoutKeyMark(const std::string& caption)
{
    std::string text;
    for (std::size_t at = 0; at < caption.size(); ++at) {
        // "&Save" becomes "Save" and "A && B" becomes "A & B". A mark before a blank or at the
        // very end is kept as text.
        if (caption[at] == '&' && at + 1 < caption.size() && caption[at + 1] != ' ')
            ++at;
        text += caption[at];
    }
    return text;
}

std::string onOneLine(std::string text, char between)
{
    std::ranges::replace(text, '\n', between);
    return text;
}

} // namespace

std::vector<Placed> controlsOf(const WindowView& window)
{
    std::vector<Placed> all;
    collect({&window.root}, all);
    return all;
}

std::string plainName(const std::string& caption)
{
    std::string name = trimmed(onOneLine(withoutKeyMark(caption), ' '));
    if (name.ends_with(':'))
        name.pop_back();
    // Trimmed again for a blank before the colon: "Name :" leaves "Name " once the colon is gone.
    return trimmed(name);
}

bool sameName(const std::string& left, const std::string& right)
{
    // All "&" go first, so a script may write a caption with or without its mark. "Unit|Price"
    // matches a caption with a line break there, since both turn into a blank. Upper and lower
    // case still differ.
    const auto essence = [](std::string name) {
        std::erase(name, '&');
        std::ranges::replace(name, '|', ' ');
        return plainName(name);
    };
    return essence(left) == essence(right);
}

std::string nameOf(const ControlView& control)
{
    const std::string name = plainName(control.caption);
    return name.empty() ? plainName(control.tip) : name;
}

std::optional<Placed> findControl(const WindowView& window, const std::string& name, const Kinds& kinds,
                                  ToolbarButtons toolbar)
{
    if (name.ends_with(LookupSuffix) && kinds.contains(ControlKind::Button))
        return lookupButtonOf(window, name.substr(0, name.size() - LookupSuffix.size()));
    return pick<Placed>(name, [&](const std::string& bare) { return controlsNamed(window, bare, kinds, toolbar); });
}

Placed visibleControl(const WindowView& window, const std::string& name, const Kinds& kinds)
{
    // Hidden matches come last, so for a bare name "it is hidden" means that no visible control
    // matched. One on a page behind passes.
    const std::optional<Placed> placed = findControl(window, name, kinds);
    if (!placed || (*placed)->hidden)
        throw Failure("a control " + inQuotes(name), placed ? "it is hidden" : "none of that name that suits the step");
    return *placed;
}

Placed controlWithId(const WindowView& window, int id)
{
    for (const Placed& placed : controlsOf(window))
        if (placed->id == id)
            return placed;
    throw Failure("the window " + inQuotes(window.title) + " has no control " + std::to_string(id));
}

void requireReachable(const Placed& placed)
{
    if (!placed.inSight() || placed->disabled)
        throw unusable(placed);
}

void requireUsable(const Placed& placed)
{
    requireReachable(placed);
    if (placed->readOnly)
        throw unusable(placed);
}

Placed usableControl(const WindowView& window, const std::string& name, const Kinds& kinds)
{
    // Only the first match is judged; if it can't be used, a second of the same name is not tried.
    const Placed placed = visibleControl(window, name, kinds);
    requireUsable(placed);
    return placed;
}

std::string textOf(const ControlView& control)
{
    switch (control.kind) {
    case ControlKind::CheckBox:
        return control.selected == 1 ? "1" : "0";
    case ControlKind::Option:
    case ControlKind::DropList:
        // A negative selection means that nothing is chosen.
        return control.selected < 0 ? "" : itemsOf(control).at(control.selected);
    case ControlKind::Label:
    case ControlKind::Caption:
        return onOneLine(withoutKeyMark(control.caption), '|');
    default:
        // Line breaks are replaced before the trimming, so a final one still shows as "|".
        return trimmed(onOneLine(control.text, '|'));
    }
}

Words itemsOf(const ControlView& control)
{
    Words items;
    if (control.kind == ControlKind::Tabs) {
        // Hidden tabs are left out, so a place in this list can differ from indexInParent.
        for (const ControlView& tab : control.children)
            if (!tab.hidden)
                items.push_back(nameOf(tab));
    } else {
        for (const std::string& item : control.items)
            items.push_back(control.kind == ControlKind::Option ? plainName(item) : trimmed(item));
    }
    return items;
}

Words statesOf(const Placed& placed)
{
    Words states;
    for (const auto& [holds, state] : {std::pair{placed->hidden, "hidden"},
                                       {placed.behind, "on another tab"},
                                       {placed->disabled, "disabled"},
                                       {placed->readOnly, "readonly"},
                                       {placed->required, "required"}})
        if (holds)
            states.emplace_back(state);
    return states;
}

std::string nameOf(Icon icon)
{
    static const std::map<Icon, std::string> names{
        {Icon::Yes, "yes"},           {Icon::Printed, "printed"},
        {Icon::Void, "void"},         {Icon::Blocked, "blocked"},
        {Icon::Stop, "stop"},         {Icon::Warning, "warning"},
        {Icon::Question, "question"}, {Icon::Information, "information"},
    };
    return names.contains(icon) ? names.at(icon) : "";
}

const ControlView& messageOf(const WindowView& box)
{
    // isMessage is tested too, so a Label in an ordinary window isn't taken for a message. The
    // result points into `box`, which must outlive it.
    for (const Placed& placed : controlsOf(box))
        if (box.isMessage && placed->kind == ControlKind::Label)
            return *placed.control;
    throw Failure("a message box", "the window " + inQuotes(box.title));
}

std::vector<Placed> listsInSight(const WindowView& window)
{
    std::vector<Placed> lists = controlsOf(window);
    std::erase_if(lists, [](const Placed& each) { return each->kind != ControlKind::List || !each.inSight(); });
    return lists;
}

Placed currentList(const WindowView& window)
{
    const std::vector<Placed> lists = listsInSight(window);
    for (const Placed& list : lists)
        if (list->id == window.focus)
            return list;
    // With no list in sight, visibleControl either returns one from a page behind or throws the
    // failure.
    return lists.empty() ? visibleControl(window, "List", {ControlKind::List}) : lists.front();
}

Words headersOf(const ListView& list)
{
    Words headers;
    for (const int column : visibleColumns(list))
        headers.push_back(plainName(list.columns[column].header));
    return headers;
}

// Takes its columns from visibleColumns as headersOf does, so cells and headers line up. A row out
// of range throws.
Words cellsOf(const ListView& list, int row)
{
    Words cells;
    for (const int column : visibleColumns(list))
        cells.push_back(textOf(list.rows->at(row).at(column)));
    return cells;
}

// The result is an index into list.columns, while "#2" counts the visible columns from the left.
int findHeader(const ListView& list, const std::string& header)
{
    const std::optional<int> found = pick<int>(header, [&](const std::string& name) {
        std::vector<int> columns = visibleColumns(list);
        std::erase_if(columns, [&](int column) { return !sameName(list.columns[column].header, name); });
        return columns;
    });
    if (!found)
        throw Failure("a column " + inQuotes(header), inQuotes(headersOf(list)));
    return *found;
}

std::string textOf(const CellView& cell)
{
    // An icon wins over the cell's text, even one for which nameOf gives "".
    return cell.icon == Icon::None ? trimmed(cell.text) : nameOf(cell.icon);
}

} // namespace korva::script
