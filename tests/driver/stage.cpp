/*
 * Finds the kind of step whose name begins the words of a step, checks how many words follow, and
 * hands those to the kind's function. The functions reach the front window through the stage,
 * whose window() refuses a message box. An unanswered message therefore fails the next step that
 * needs a window.
 */
#include "driver/stage.h"

#include "driver/controls.h"
#include "driver/failure.h"
#include "platform/runtime/text.h"

#include <algorithm>

namespace korva::script {
namespace {

StepKinds allSteps()
{
    StepKinds all;
    for (const StepKinds& kinds : {windowSteps(), controlSteps(), listSteps(), dataSteps(), reportSteps()})
        all.insert(all.end(), kinds.begin(), kinds.end());
    return all;
}

// Words in brackets may be left out, and "..." lifts the upper limit. So "WINDOW [REQUEST]
// [ARGUMENT...]" takes one word or more, "TEXT [BUTTON]" one or two, and "" none.
bool takes(const StepKind& kind, const Words& arguments)
{
    const Words formal = kind.arguments.empty() ? Words() : split(kind.arguments, ' ');
    const auto least = std::ranges::count_if(formal, [](const std::string& word) { return !word.starts_with('['); });
    const bool unlimited = kind.arguments.find("...") != std::string::npos;
    return std::ssize(arguments) >= least && (unlimited || arguments.size() <= formal.size());
}

} // namespace

void requireNoMessage(const WindowView& window)
{
    if (window.isMessage)
        throw Failure("no message", "the unanswered message " + inQuotes(textOf(messageOf(window))));
}

WindowView Stage::window() const
{
    WindowView front = screen.front();
    requireNoMessage(front);
    return front;
}

void Stage::focus(const WindowView& window, const ControlView& control)
{
    if (window.focus == control.id)
        return;
    screen.perform({Input::Focus, control.id});
    // The input may bring up a message or another window, so the front is read afresh.
    const WindowView after = this->window();
    if (after.id != window.id || after.focus != control.id)
        throw Failure(inQuotes(nameOf(control)) + " takes the focus",
                      after.id == window.id ? "the focus is elsewhere" : "the window " + inQuotes(after.title));
}

void playStep(Stage& stage, const Step& step)
{
    static const StepKinds kinds = allSteps();
    for (const StepKind& kind : kinds) {
        const Words name = split(kind.name, ' ');
        // A name matches when all its words are used up before one differs. The first match wins,
        // so a name that begins a longer one must stand after it.
        if (std::ranges::mismatch(name, step.words).in1 != name.end())
            continue;
        const Words arguments = wordsFrom(step.words, name.size());
        if (!takes(kind, arguments))
            throw Failure(trimmed(kind.name + " " + kind.arguments), inQuotes(step.words));
        return kind.play(stage, arguments);
    }
    throw Failure("a step of docs/scripts.md", inQuotes(step.words));
}

Words wordsFrom(const Words& words, std::size_t first)
{
    return {words.begin() + static_cast<std::ptrdiff_t>(first), words.end()};
}

} // namespace korva::script
