#include "host/menus.h"

#include "host/sign_in.h"
#include "library/exports.h"
#include "platform/runtime/display.h"

#include <algorithm>

namespace korva {

void MenuEntry::open() const
{
    startWindowThread([procedure = window] {
        procedure();
        // That window loads the stored settings, which are none where they could not be stored at sign-in:
        // cancelled, it would leave no period.
        if (procedure == MFCHANGEPERIOD)
            completePeriodSettings();
    });
}

std::vector<Subject> subjects()
{
    std::vector<Subject> all;
    const auto add = [&](const std::string& subject, MenuEntry entry) {
        const auto known = std::ranges::find(all, subject, &Subject::caption);
        (known == all.end() ? all.emplace_back(Subject{subject}) : *known).entries.push_back(std::move(entry));
    };
#define MENU(subject, caption, window) add(subject, {caption, window});
#include "library/menus.def"
#undef MENU
    return all;
}

} // namespace korva
