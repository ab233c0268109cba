// Steps on whole windows and message boxes.
#include "driver/controls.h"
#include "driver/describe.h"
#include "driver/failure.h"
#include "driver/stage.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <iostream>

namespace korva::script {
namespace {

/// How far the page keys move a list that has no height.
constexpr int PageRows = 20;

void openWindow(Stage& stage, const Words& arguments)
{
    stage.exported.open(arguments[0], wordsFrom(arguments, 1));
    stage.screen.settle();
}

void closeWindow(Stage& stage, const Words&)
{
    // Without this a message box in front would be sent the close, and the step would pass over it
    // unanswered.
    stage.requireWindow();
    stage.screen.perform({Input::Close});
}

void switchWindow(Stage& stage, const Words& arguments)
{
    const std::vector<WindowView> windows = stage.screen.windows();
    Words titles;
    for (const WindowView& window : windows) {
        // A window that another one names as its parent is passed over: where A is the parent of
        // B, only B can be chosen.
        if (std::ranges::count(windows, window.id, &WindowView::parent) > 0)
            continue;
        // The titles passed on the way are kept for the Failure, which lists what could have been
        // chosen. Of equal titles the first wins.
        titles.push_back(trimmed(window.title));
        if (titles.back() == arguments[0]) {
            stage.screen.bringToFront(window.id);
            return stage.screen.perform({Input::GainFocus});
        }
    }
    throw Failure("a window " + inQuotes(arguments[0]) + " at the front of its thread", inQuotes(titles));
}

void pressKey(Stage& stage, const Words& arguments)
{
    // Codes with Ctrl are sums, which pressKey in widget_input.cpp takes apart again by masking
    // out CtrlModifier. That works only for keys whose own code leaves that bit clear.
    static const std::map<std::string, int> keys{
        {"Enter", EnterKey},
        {"Esc", EscKey},
        {"Tab", TabKey},
        {"Shift+Tab", ShiftTab},
        {"Insert", InsertKey},
        {"Delete", DeleteKey},
        {"Up", UpKey},
        {"Down", DownKey},
        {"PageUp", PageUpKey},
        {"PageDown", PageDownKey},
        {"Home", HomeKey},
        {"End", EndKey},
        {"F4", F4Key},
        {"F5", F5Key},
        {"Ctrl+F8", CtrlF8},
        {"Ctrl+H", CtrlH},
        {"Ctrl+'", CtrlQuote},
        {"Ctrl+Left", CtrlModifier + LeftKey},
        {"Ctrl+Right", CtrlModifier + RightKey},
        {"Ctrl+Up", CtrlModifier + UpKey},
        {"Ctrl+Down", CtrlModifier + DownKey},
    };
    if (!keys.contains(arguments[0]))
        throw Failure("a key of docs/scripts.md", inQuotes(arguments[0]));
    // The key is meant for the control that has the focus. As window() throws on a message box, a
    // message cannot be answered by way of Enter or Esc here.
    stage.screen.perform({Input::Key, stage.window().focus, keys.at(arguments[0]), PageRows});
}

// A pattern ending in " ..." needs only the start to agree: "Delete ..." fits "Delete the row?"
// and also "Delete". A bare "..." fits any text and needs its own test, being shorter than that
// ending.
bool matchesMessage(const std::string& pattern, const std::string& text)
{
    constexpr std::string_view AndSoOn = " ...";
    return pattern == text || pattern == "..."
           || (pattern.ends_with(AndSoOn) && text.starts_with(pattern.substr(0, pattern.size() - AndSoOn.size())));
}

// Falls back on the first button when none is marked as default. A box without buttons makes at(0)
// throw.
Placed defaultButtonOf(const WindowView& box)
{
    std::vector<Placed> buttons = controlsOf(box);
    std::erase_if(buttons, [](const Placed& each) { return each->kind != ControlKind::Button; });
    const auto marked = std::ranges::find_if(buttons, [](const Placed& each) { return each->isDefault; });
    return marked != buttons.end() ? *marked : buttons.at(0);
}

void answerMessage(Stage& stage, const Words& arguments)
{
    // Asks the screen and not stage.window(), which would throw on the very box this step is for.
    const WindowView box = stage.screen.front();
    // Compared before any button is pressed, so an unexpected message is not answered.
    if (const std::string text = textOf(messageOf(box)); !matchesMessage(arguments[0], text))
        throw Failure(inQuotes(arguments[0]), inQuotes(text));
    const Placed button =
        arguments.size() > 1 ? usableControl(box, arguments[1], {ControlKind::Button}) : defaultButtonOf(box);
    stage.screen.perform({Input::Press, button->id});
}

void expectCaption(Stage& stage, const Words& arguments)
{
    const WindowView box = stage.screen.front();
    if (!box.isMessage)
        throw Failure("a message box", "the window " + inQuotes(box.title));
    requireEqual(arguments[0], trimmed(box.title));
}

void expectIcon(Stage& stage, const Words& arguments)
{
    // Goes to the screen directly too, since the icon belongs to a message box.
    requireEqual(arguments[0], nameOf(messageOf(stage.screen.front()).icon));
}

void expectTitle(Stage& stage, const Words& arguments)
{
    // Both sides are trimmed, so a title padded with blanks can be written without them.
    requireEqual(trimmed(arguments[0]), trimmed(stage.window().title));
}

void expectStatus(Stage& stage, const Words& arguments)
{
    requireEqual(trimmed(arguments[0]), trimmed(stage.window().status));
}

void expectWindows(Stage& stage, const Words& arguments)
{
    const std::size_t count = stage.screen.windows().size();
    // With no window open there is no front one to check, and "expect windows 0" must still be
    // able to pass. Otherwise a message box in front fails the step before the count is compared.
    if (count > 0)
        stage.requireWindow();
    requireEqual(arguments[0], std::to_string(count));
}

void expectResponse(Stage& stage, const Words& arguments)
{
    requireEqual(arguments[0], std::to_string(stage.exported.outcome().response));
}

void dump(Stage& stage, const Words&)
{
    // Takes whatever is in front, message boxes included. The flush brings the text out even if a
    // later step ends the run.
    std::cout << jsonOf(stage.screen.front()) << std::flush;
}

void shot(Stage& stage, const Words& arguments)
{
    // Without a folder for pictures the step does nothing, so a script with shots plays on all the
    // same.
    if (!stage.shots.empty())
        stage.screen.saveShot(stage.shots / (arguments[0] + ".png"));
}

} // namespace

// The second column is what playStep checks the number of words against. The functions use
// arguments[0] unchecked, so each that does needs at least one word without brackets here.
StepKinds windowSteps()
{
    return {
        {"open", "WINDOW [REQUEST] [ARGUMENT...]", openWindow},
        {"close", "", closeWindow},
        {"window", "TITLE", switchWindow},
        {"key", "NAME", pressKey},
        {"message", "TEXT [BUTTON]", answerMessage},
        {"expect caption", "TEXT", expectCaption},
        {"expect icon", "NAME", expectIcon},
        {"expect title", "TEXT", expectTitle},
        {"expect status", "TEXT", expectStatus},
        {"expect windows", "N", expectWindows},
        {"expect response", "N", expectResponse},
        {"dump", "", dump},
        {"shot", "NAME", shot},
    };
}

} // namespace korva::script
