/*
 * Describes a window in two forms, an indented text and JSON. Both go through controlsOf in
 * reading order and share the same names, values and states, so a control reads alike in either.
 * The text leaves out toolbar buttons, whatever is out of sight, and most rows of a long list,
 * while the JSON keeps them. Kinds without an entry in kindNames and groups without a caption
 * appear in neither.
 */
#include "driver/describe.h"

#include "driver/controls.h"
#include "driver/failure.h"
#include "platform/runtime/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace korva::script {
namespace {

// The current row is added even when it lies further down: with 20 rows and row 14 current, rows 0
// to 7 and row 14 are written, then the count of 20.
constexpr int RowsInSummary = 8;

/// Of what a person can see; the containers that only arrange it have none.
const std::map<ControlKind, std::string> kindNames{
    {ControlKind::Group, "group"},       {ControlKind::Tab, "tab"},           {ControlKind::Label, "label"},
    {ControlKind::Caption, "label"},     {ControlKind::Text, "text"},         {ControlKind::Entry, "entry"},
    {ControlKind::TextBox, "textbox"},   {ControlKind::CheckBox, "checkbox"}, {ControlKind::Option, "option"},
    {ControlKind::DropList, "droplist"}, {ControlKind::Button, "button"},     {ControlKind::List, "list"},
};

// Has to hold before kindNames.at is called, which throws for a kind that isn't in the map.
bool worthTelling(const ControlView& control)
{
    return kindNames.contains(control.kind) && (control.kind != ControlKind::Group || !control.caption.empty());
}

bool holdsValue(const ControlView& control)
{
    // Relies on the order of the enum: a kind placed between Text and DropList counts as holding a
    // value.
    return control.kind >= ControlKind::Text && control.kind <= ControlKind::DropList;
}

// Gives a name that findControl understands. A lookup button goes by the field it serves, as in
// "Receiving No/...", and a lookupFor of 0 means that it serves none. Controls that share a name
// get no "#2".
std::string nameInScripts(const Placed& placed, const WindowView& window)
{
    if (placed->lookupFor != 0)
        return nameOf(*controlWithId(window, placed->lookupFor).control) + "/...";
    return (placed.inToolbar() ? "Toolbar/" : "") + nameOf(*placed.control);
}

// The focus is known to the window and not to the control, so statesOf can't report it.
Words statesWithFocus(const Placed& placed, const WindowView& window)
{
    Words states = statesOf(placed);
    if (placed->id == window.focus)
        states.emplace_back("focus");
    return states;
}

std::string summaryOf(const ListView& list)
{
    std::string summary = "\n        " + joined(headersOf(list), " | ");
    const int count = static_cast<int>(list.rows->size());
    for (int row = 0; row < count; ++row)
        if (row < RowsInSummary || row == list.current)
            summary += (row == list.current ? "\n      > " : "\n        ") + joined(cellsOf(list, row), " | ");
    if (count > RowsInSummary)
        summary += "\n        (" + std::to_string(count) + (list.moreBelow ? " rows and more)" : " rows)");
    return summary;
}

QJsonArray jsonOf(const Words& words)
{
    QJsonArray array;
    for (const std::string& word : words)
        array.append(word.c_str());
    return array;
}

QJsonObject jsonOf(const Placed& placed, const WindowView& window)
{
    QJsonObject object{{"kind", kindNames.at(placed->kind).c_str()},
                       {"name", nameInScripts(placed, window).c_str()},
                       {"states", jsonOf(statesWithFocus(placed, window))}};
    if (holdsValue(*placed.control))
        object["value"] = textOf(*placed.control).c_str();
    if (!placed->items.empty())
        object["items"] = jsonOf(itemsOf(*placed.control));
    if (placed->kind == ControlKind::List) {
        QJsonArray rows;
        // All the rows are written, without the limit of the text form. Each has its cells in the
        // order of "columns", as both come from the visible columns.
        for (int row = 0; row < std::ssize(*placed->list.rows); ++row)
            rows.append(jsonOf(cellsOf(placed->list, row)));
        object["columns"] = jsonOf(headersOf(placed->list));
        object["rows"] = rows;
        object["current"] = placed->list.current;
    }
    return object;
}

} // namespace

std::string summaryOf(const WindowView& window)
{
    std::string summary = (window.isMessage ? "  message box " : "  window ") + inQuotes(window.title);
    for (const Placed& placed : controlsOf(window)) {
        // worthTelling also guards the kindNames.at below.
        if (!placed.inSight() || placed.inToolbar() || !worthTelling(*placed.control))
            continue;
        summary += "\n    " + kindNames.at(placed->kind) + " " + inQuotes(nameInScripts(placed, window));
        if (holdsValue(*placed.control))
            summary += " = " + inQuotes(textOf(*placed.control));
        if (const Words states = statesWithFocus(placed, window); !states.empty())
            summary += " (" + joined(states, ", ") + ")";
        if (placed->kind == ControlKind::List)
            summary += summaryOf(placed->list);
    }
    return summary;
}

std::string jsonOf(const WindowView& window)
{
    QJsonArray controls;
    // Hidden controls and those on pages behind are kept; their states "hidden" and "on another
    // tab" tell them apart.
    for (const Placed& placed : controlsOf(window))
        if (worthTelling(*placed.control))
            controls.append(jsonOf(placed, window));
    const QJsonObject object{{"title", window.title.c_str()},
                             {"procedure", window.procedure.c_str()},
                             {"status", window.status.c_str()},
                             {"controls", controls}};
    return QJsonDocument(object).toJson().toStdString();
}

} // namespace korva::script
