/*
 * Chooses the next random input for a window and puts inputs into words for the trace. nextMove()
 * enters each control into a draw as many times as its appeal, and the winner is turned into an
 * input that suits its kind. All chance comes from the one Dice passed in, so a roll that is
 * added, dropped or moved changes every later step of a seed.
 */
#include "endurance/random_user/moves.h"

#include "driver/controls.h"
#include "driver/failure.h"

#include <array>

namespace korva::script {
namespace {

// Tab and Enter stand here twice, so each comes up 2 times in 21 and the other keys once.
const std::vector<int> Keys{TabKey,
                            TabKey,
                            ShiftTab,
                            EnterKey,
                            EnterKey,
                            EscKey,
                            PageUpKey,
                            PageDownKey,
                            HomeKey,
                            EndKey,
                            UpKey,
                            DownKey,
                            InsertKey,
                            DeleteKey,
                            F4Key,
                            F5Key,
                            CtrlH,
                            CtrlF8,
                            CtrlQuote,
                            CtrlModifier + TabKey,
                            CtrlModifier + EnterKey};

// An entry that shows only blanks, zeros and separators counts as empty: "0.00" wants filling,
// "10.00" does not.
bool wantsFilling(const ControlView& entry)
{
    return entry.text.find_first_not_of(" 0./:") == std::string::npos && !entry.disabled;
}

int appealOfButton(const Placed& button, const WindowView& window)
{
    // A lookup button is worth pressing while the entry it serves is empty. This comes before the
    // toolbar and icon rules, which would otherwise decide.
    if (button->lookupFor != 0)
        return wantsFilling(*controlWithId(window, button->lookupFor).control) ? 20 : 3;
    // The place outweighs the icon: Insert in a toolbar gets 1, not 14.
    if (button.inToolbar())
        return 1;
    switch (button->icon) {
    case Icon::Select:
    case Icon::Approve:
        return 60;
    case Icon::Ok:
    case Icon::Insert:
    case Icon::Change:
        return 14;
    case Icon::Cancel:
    case Icon::Exit:
    case Icon::Delete:
    case Icon::Clear:
    case Icon::Sort:
    case Icon::Refresh:
        return 2;
    default:
        return 7;
    }
}

/// How likely the control is to be worked next, against the others.
int appealOf(const Placed& control, const WindowView& window)
{
    // No appeal means no lots, so such a control is never drawn.
    if (!control.inSight() || control->disabled)
        return 0;
    switch (control->kind) {
    case ControlKind::Button:
        return appealOfButton(control, window);
    case ControlKind::Entry:
    case ControlKind::TextBox:
        // Read from the left: 1 if read-only, 3 if already filled, 30 if empty and required, 6 if
        // merely empty.
        return control->readOnly ? 1 : !wantsFilling(*control.control) ? 3 : control->required ? 30 : 6;
    case ControlKind::CheckBox:
    case ControlKind::Option:
        return 3;
    case ControlKind::DropList:
        return control->selected < 0 ? 15 : 3;
    case ControlKind::Tabs:
        // A single page leaves nothing to switch to and gets 0; three pages get 4.
        return 2 * static_cast<int>(control->children.size() - 1);
    case ControlKind::List:
        return 20;
    default:
        return 0;
    }
}

Input moveInList(const ControlView& control, Dice& dice)
{
    const ListView& list = control.list;
    const int column = dice.below(list.columns.size());
    // A list with rows has one picked 2 times in 3, and 1 in 6 of those is a double-click. The
    // test for rows also keeps below() from dividing by zero.
    if (!list.rows->empty() && !dice.oneIn(3))
        return {dice.oneIn(6) ? Input::DoubleClick : Input::SelectRow, control.id, dice.below(list.rows->size())};
    // All five moves are built before one is drawn, so their rolls are spent whichever wins. The
    // header click stands twice and so has 2 chances in 5.
    return dice.oneOf<Input>({{Input::ClickHeader, control.id, column},
                              {Input::ClickHeader, control.id, column},
                              {Input::Scroll, control.id, dice.oneIn(2) ? 1 : -1},
                              {Input::ResizeColumn, control.id, column, 1 + dice.below(200)},
                              {Input::MoveColumn, control.id, column, dice.below(list.columns.size())}});
}

Input moveOn(const ControlView& control, Dice& dice, Texts& texts)
{
    switch (control.kind) {
    case ControlKind::Entry:
    case ControlKind::TextBox:
        if (control.readOnly)
            return {Input::Focus, control.id};
        return {.action = Input::Edit, .control = control.id, .text = texts.textFor(control)};
    case ControlKind::Option:
    case ControlKind::DropList:
        // With no items there is nothing to roll for, so the control only gets the focus.
        if (control.items.empty())
            return {Input::Focus, control.id};
        return {Input::Choose, control.id, dice.below(control.items.size())};
    case ControlKind::Tabs:
        return {Input::Choose, control.id, dice.below(control.children.size())};
    case ControlKind::List:
        return moveInList(control, dice);
    default:
        return {Input::Press, control.id};
    }
}

} // namespace

Input nextMove(const WindowView& window, Dice& dice, Texts& texts)
{
    if (dice.oneIn(80))
        return {dice.oneIn(2) ? Input::Close : Input::Refresh};
    std::vector<const ControlView*> lots;
    // An empty required entry beside an Exit button outside the toolbar gives 30 lots against 2,
    // so the entry is drawn 30 times in 32.
    for (const Placed& control : controlsOf(window))
        lots.insert(lots.end(), appealOf(control, window), control.control);
    // Without lots a key is still sent, so there is always a move. A message box gets stray keys
    // less often, 1 time in 30.
    if (lots.empty() || dice.oneIn(window.isMessage ? 30 : 8))
        return {Input::Key, window.focus, dice.oneOf(Keys), dice.below(40)};
    return moveOn(*dice.oneOf(lots), dice, texts);
}

std::string inWords(const Input& input, const WindowView& window)
{
    // The order has to follow the values of Input's action, which serve as the index.
    constexpr std::array Actions{"edit",        "focus",        "press",        "choose", "key",
                                 "select row",  "double-click", "click header", "scroll", "resize column",
                                 "move column", "come back",    "refresh",      "close"};
    constexpr std::size_t LongestText = 60;
    std::string words =
        inQuotes(window.isMessage ? textOf(messageOf(window)) : window.title) + ": " + Actions.at(input.action);
    if (input.control != 0) {
        // A lookup button is told by the entry it serves, with "/..." added.
        const int served = controlWithId(window, input.control)->lookupFor;
        const Placed named = controlWithId(window, served ? served : input.control);
        words += ' ' + inQuotes(nameOf(*named.control) + (served ? "/..." : ""));
    }
    if (input.action == Input::Edit)
        return words + ' ' + inQuotes(input.text.substr(0, LongestText))
               + (input.text.size() > LongestText ? " ..." : "");
    return input.action == Input::Press ? words : words + ' ' + std::to_string(input.number);
}

} // namespace korva::script
