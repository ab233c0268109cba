/*
 * Plays script steps on the windows of one screen and reads their contents back. The constructor
 * sets the display, signs in and starts the library, and the destructor undoes this once the
 * windows are gone.
 */
#include "endurance/person.h"

#include "driver/controls.h"
#include "driver/describe.h"
#include "driver/failure.h"
#include "host/sign_in.h"
#include "library/exports.h"

namespace korva::endurance {

using namespace script;

Person::Person(const std::string& login)
{
    setDisplay(screen_);
    signIn(login, "MAIN", "FILMS");
    KORVA_INIT(nullptr, nullptr);
}

Person::~Person()
{
    // Windows are cancelled before their threads are joined, since a thread ends only with its
    // window, and the library is shut down last.
    cancelAllWindows();
    joinWindowThreads();
    KORVA_KILL();
}

void Person::does(const std::vector<Words>& steps)
{
    for (const Words& words : steps) {
        try {
            playStep(stage_, {.words = words});
        } catch (const Failure& failure) {
            // With no window open there is no front one to describe.
            const std::string front = openWindows() > 0 ? summaryOf(screen_.front()) : "";
            throw Failure(inQuotes(words) + "\n  " + failure.what() + '\n' + front);
        }
    }
}

bool Person::pressesIfEnabled(const std::string& button)
{
    if (visibleControl(stage_.window(), button, {ControlKind::Button})->disabled)
        return false;
    does({{"press", button}});
    return true;
}

bool Person::sees(const std::string& button) const
{
    return findControl(stage_.window(), button, {ControlKind::Button}).has_value();
}

std::optional<std::string> Person::message() const
{
    // The last window in the list is the one in front.
    const std::vector<WindowView> windows = screen_.windows();
    if (windows.empty() || !windows.back().isMessage)
        return std::nullopt;
    return textOf(messageOf(windows.back()));
}

std::string Person::field(const std::string& prompt) const
{
    return textOf(*visibleControl(stage_.window(), prompt, {ControlKind::Entry, ControlKind::TextBox}).control);
}

std::string Person::current(const std::string& header) const
{
    // The copy is kept in a variable because the list below refers into it.
    const WindowView window = stage_.window();
    const ListView& list = currentList(window)->list;
    return textOf(list.rows->at(list.current).at(findHeader(list, header)));
}

} // namespace korva::endurance
