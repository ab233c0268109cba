// Steps on the entries, choices, buttons and tabs of the front window.
#include "driver/controls.h"
#include "driver/failure.h"
#include "driver/stage.h"
#include "platform/runtime/alt_keys.h"
#include "platform/runtime/text.h"

#include <algorithm>

namespace korva::script {
namespace {

using enum ControlKind;

// Only these kinds take text; edit passes them to usableControl, so a name that only a DropList or
// a CheckBox answers to fails there.
const Kinds typedInto{Entry, TextBox};
const Kinds fields{Entry, TextBox, CheckBox, Option, DropList, Text};
const Kinds focusable{Entry, TextBox, CheckBox, Option, DropList, Button, List};
// Text is here but not in focusable, because it can be asked for its state and yet has no place
// for the focus.
const Kinds switchable{Entry, TextBox, CheckBox, Option, DropList, Text, Button, List, Group, Tab};
const Kinds showable{Entry, TextBox, CheckBox, Option, DropList, Text, Button, List, Group, Tab, Label, Caption};

// A read-only entry can still take the focus: requireReachable looks at sight and disabled alone,
// where requireUsable would turn the entry away.
void focus(Stage& stage, const Words& arguments)
{
    // Placed points into this view, so the view stays in a local of its own for as long as placed
    // is used.
    const WindowView window = stage.window();
    const Placed placed = visibleControl(window, arguments[0], focusable);
    requireReachable(placed);
    stage.focus(window, *placed.control);
}

void edit(Stage& stage, const Words& arguments)
{
    const WindowView window = stage.window();
    // Only the id is kept, since the pointers of the Placed belong to the view taken before the
    // focus moved.
    const int id = usableControl(window, arguments[0], typedInto)->id;
    stage.focus(window, *controlWithId(window, id).control);

    // Leaving the previous entry may have locked this one.
    const WindowView focused = stage.window();
    // Looked up by id and not by name, as the name could lead to another control once the focus
    // has moved. The second requireUsable is needed because the first judged the older view.
    const Placed entry = controlWithId(focused, id);
    requireUsable(entry);
    // A maxLength of 0 means no limit. The cut comes before "|" turns into a line break, which
    // changes no length, as one character replaces one.
    std::string text = entry->maxLength > 0 ? leftOf(arguments[1], entry->maxLength) : arguments[1];
    if (entry->kind == TextBox)
        std::ranges::replace(text, '|', '\n');
    stage.screen.perform({.action = Input::Edit, .control = id, .text = text});
}

void type(Stage& stage, const Words& arguments)
{
    edit(stage, arguments);
    // The focus is read from a new view after the edit, so Tab goes to whatever control holds it
    // by then.
    stage.screen.perform({Input::Key, stage.window().focus, TabKey});
}

// The index counts from 0 in itemsOf, and the first of several equal items wins. sameName does the
// matching, so key marks and a final colon make no difference.
std::optional<int> indexOfItem(const ControlView& control, const std::string& item)
{
    const Words items = itemsOf(control);
    const auto found = std::ranges::find_if(items, [&](const std::string& each) { return sameName(each, item); });
    return found == items.end() ? std::nullopt : std::optional(static_cast<int>(found - items.begin()));
}

void choose(Stage& stage, const Words& arguments)
{
    const WindowView window = stage.window();
    const Placed choice = usableControl(window, arguments[0], {DropList, Option});
    const std::optional<int> index = indexOfItem(*choice.control, arguments[1]);
    if (!index)
        throw Failure("an item " + inQuotes(arguments[1]), inQuotes(itemsOf(*choice.control)));
    // Radio buttons need no such click and go straight to Choose.
    if (choice->kind == DropList) // the click that opens it comes first
        stage.focus(window, *choice.control);
    stage.screen.perform({Input::Choose, choice->id, *index});
}

template <bool ticked>
void tick(Stage& stage, const Words& arguments)
{
    const WindowView window = stage.window();
    // A press toggles the box, so it is sent only when the state differs: tick<true> on selected 0
    // presses, on selected 1 it does nothing. The box must be usable even when there is nothing to
    // press.
    if (const Placed box = usableControl(window, arguments[0], {CheckBox}); (box->selected == 1) != ticked)
        stage.screen.perform({Input::Press, box->id});
}

/// The radio group in sight that has such an item, unless a button in sight has that name.
std::optional<Placed> optionWithItem(const WindowView& window, const std::string& name)
{
    if (const std::optional<Placed> button = findControl(window, name, {Button}); button && button->inSight())
        return std::nullopt;
    // Groups that are hidden or on a page behind are passed over, and the first that fits in
    // reading order is taken.
    for (const Placed& placed : controlsOf(window))
        if (placed->kind == Option && placed.inSight() && indexOfItem(*placed.control, name))
            return placed;
    return std::nullopt;
}

// Lets a script press a radio button by its caption as if it were an ordinary button. When no
// group has such an item, usableControl looks for a Button and reports the failure if there is
// none.
void press(Stage& stage, const Words& arguments)
{
    const WindowView window = stage.window();
    if (const std::optional<Placed> option = optionWithItem(window, arguments[0])) {
        // optionWithItem checked only that the group is in sight; a disabled or read-only one is
        // caught here.
        requireUsable(*option);
        // The index can be read without a test, as optionWithItem returns only a group in which
        // indexOfItem found this name.
        stage.screen.perform({Input::Choose, (*option)->id, *indexOfItem(*option->control, arguments[0])});
    } else {
        stage.screen.perform({Input::Press, usableControl(window, arguments[0], {Button})->id});
    }
}

void tab(Stage& stage, const Words& arguments)
{
    const WindowView window = stage.window();
    const Placed page = usableControl(window, arguments[0], {Tab});
    // The choice goes to the parent, which holds the number of the page in front, and not to the
    // page. indexInParent counts hidden tabs too, so an index into itemsOf would not do here.
    if (page.indexInParent() != page.parent->selected)
        stage.screen.perform({Input::Choose, page.parent->id, page.indexInParent()});
}

void expectField(Stage& stage, const Words& arguments)
{
    // The Placed points into the view passed here, so it is used up within this one expression.
    // The expected text is trimmed because textOf trims what an entry holds.
    requireEqual(trimmed(arguments[1]), textOf(*visibleControl(stage.window(), arguments[0], fields).control));
}

void expectItems(Stage& stage, const Words& arguments)
{
    const WindowView window = stage.window();
    const Placed placed = visibleControl(window, arguments[0], {DropList, Option, Tabs, Tab});
    // Naming one tab is enough to check the whole row, because the items are then read from its
    // parent.
    requireEqual(wordsFrom(arguments, 1), itemsOf(placed->kind == Tab ? *placed.parent : *placed.control));
}

void expectFocus(Stage& stage, const Words& arguments)
{
    const WindowView window = stage.window();
    // Focus 0 stands for none, so it is tested before controlWithId, which throws for an id that
    // it can't find.
    if (visibleControl(window, arguments[0], focusable)->id != window.focus)
        throw Failure("the focus on " + inQuotes(arguments[0]),
                      window.focus == 0 ? "no focus" : inQuotes(nameOf(*controlWithId(window, window.focus).control)));
}

// The failure lists the states the control does have, so a wrong expectation shows what was there
// instead.
void requireState(const Placed& placed, bool holds, const std::string& state)
{
    const Words states = statesOf(placed);
    if (!holds)
        throw Failure(inQuotes(nameOf(*placed.control)) + " is " + state,
                      "it is " + (states.empty() ? "visible, enabled and optional" : joined(states, ", ")));
}

template <bool hidden>
void expectHidden(Stage& stage, const Words& arguments)
{
    const WindowView window = stage.window();
    // visibleControl would refuse a hidden control, so findControl is used. With Aside, a toolbar
    // button of the same name can't take the place of the hidden control.
    const std::optional<Placed> placed = findControl(window, arguments[0], showable, ToolbarButtons::Aside);
    if (!placed)
        throw Failure("a control " + inQuotes(arguments[0]), "none of that name");
    // Hidden matches are sorted last, so a bare name counts as hidden only when no match is
    // visible. A control on a page behind counts as visible.
    requireState(*placed, (*placed)->hidden == hidden, hidden ? "hidden" : "visible");
}

void expectAlt(Stage& stage, const Words& arguments)
{
    const WindowView window = stage.window();
    const std::optional<Placed> placed = findControl(window, arguments[1], AnyKind, ToolbarButtons::Aside);
    if (!placed)
        throw Failure("a control " + inQuotes(arguments[1]), "none of that name");
    const char key = altKeyOf((*placed)->caption);
    // A key of 0 means that the caption has none. The letter must be a single character and is
    // compared as it stands, upper or lower case.
    if (arguments[0].size() != 1 || key != arguments[0][0])
        throw Failure(inQuotes(arguments[1]) + " on Alt+" + arguments[0],
                      key ? std::string("Alt+") + key : std::string("no Alt key"));
}

template <bool disabled>
void expectDisabled(Stage& stage, const Words& arguments)
{
    const WindowView window = stage.window();
    // A hidden control fails here and is never taken for a disabled one.
    const Placed placed = visibleControl(window, arguments[0], switchable);
    requireState(placed, placed->disabled == disabled, disabled ? "disabled" : "enabled");
}

void expectReadOnly(Stage& stage, const Words& arguments)
{
    const WindowView window = stage.window();
    const Placed placed = visibleControl(window, arguments[0], fields);
    // A Text counts as read-only whatever its flag says.
    requireState(placed, placed->readOnly || placed->kind == Text, "readonly");
}

void expectEditable(Stage& stage, const Words& arguments)
{
    const WindowView window = stage.window();
    const Placed placed = visibleControl(window, arguments[0], fields);
    // This asks for more than the opposite of readonly: a disabled entry without the read-only
    // flag is neither readonly nor editable.
    requireState(placed, !placed->readOnly && !placed->disabled && placed->kind != Text, "editable");
}

void expectRequired(Stage& stage, const Words& arguments)
{
    const WindowView window = stage.window();
    const Placed placed = visibleControl(window, arguments[0], fields);
    requireState(placed, placed->required, "required");
}

} // namespace

// The functions read their arguments by position without counting them, so a pattern has to name
// at least as many words as its function uses.
StepKinds controlSteps()
{
    return {
        {"focus", "PROMPT", focus},
        {"edit", "PROMPT TEXT", edit},
        {"type", "PROMPT TEXT", type},
        {"choose", "PROMPT ITEM", choose},
        {"tick", "CAPTION", tick<true>},
        {"untick", "CAPTION", tick<false>},
        {"press", "CAPTION", press},
        {"tab", "CAPTION", tab},
        {"expect field", "PROMPT TEXT", expectField},
        {"expect items", "PROMPT [ITEM...]", expectItems},
        {"expect focus", "PROMPT", expectFocus},
        {"expect alt", "LETTER CAPTION", expectAlt},
        {"expect hidden", "CAPTION", expectHidden<true>},
        {"expect visible", "CAPTION", expectHidden<false>},
        {"expect disabled", "CAPTION", expectDisabled<true>},
        {"expect enabled", "CAPTION", expectDisabled<false>},
        {"expect readonly", "PROMPT", expectReadOnly},
        {"expect editable", "PROMPT", expectEditable},
        {"expect required", "PROMPT", expectRequired},
    };
}

} // namespace korva::script
