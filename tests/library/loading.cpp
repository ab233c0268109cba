// The library as a host sees it that loads it at run time.
#include "driver/controls.h"
#include "driver/fitting_calls.h"
#include "driver/screen.h"
#include "host/demo.h"
#include "host/sign_in.h"
#include "library/every_window.h"
#include "library/exports.h"
#include "platform/database/write.h"
#include "platform/runtime/alt_keys.h"
#include "platform/schema/precalc.h"
#include "platform/schema/system.h"
#include "support/fresh_database.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace korva::script {
namespace {

// Lists what the built library defines in its dynamic symbol table. The output goes to a relative
// path, so the scratch folder has to be there before the command runs. Symbol names contain no
// blanks, so reading word by word gives one entry each.
Words exportedSymbols()
{
    const ScratchFolder folder;
    EXPECT_EQ(std::system("'" NM "' -D --defined-only --format=just-symbols '" KORVA_LIBRARY "' >symbols"), 0);
    std::istringstream lines(folder.read("symbols"));
    return {std::istream_iterator<std::string>(lines), {}};
}

/// "window", or the text of the message that came in its place.
std::string whatShows(const Screen& screen)
{
    // The last window decides, so a message that came on top of a window is reported by its text.
    const std::vector<WindowView> shown = screen.windows();
    if (shown.empty())
        return "nothing";
    return shown.back().isMessage ? textOf(messageOf(shown.back())) : "window";
}

/// The buttons, check boxes and tabs that the keyboard cannot reach, and the Alt keys that two controls share, unless
/// they take turns in one place.
Words altKeyFaults(const ControlView& root)
{
    Words faults;
    std::map<char, const ControlView*> owners;
    const std::function<void(const ControlView&)> walk = [&](const ControlView& view) {
        // Returns before the children are visited, so nothing inside a toolbar is checked or takes
        // a key.
        if (view.kind == ControlKind::Toolbar)
            return;
        const bool needsKey =
            view.kind == ControlKind::Button || view.kind == ControlKind::CheckBox || view.kind == ControlKind::Tab;
        // A caption without a letter or digit, such as "...", offers nothing to press and is not
        // held to need a key.
        const bool hasLetter = std::ranges::any_of(view.caption, [](char c) { return std::isalnum(c); });
        if (const char key = altKeyOf(view.caption)) {
            // The first control with a key remains its owner, and each later one is compared with
            // that first one. Labels and other kinds own keys too, though only the three kinds
            // above must have one.
            const auto [owner, fresh] = owners.try_emplace(key, &view);
            // It is enough that one of the two names the other.
            const bool turns =
                !fresh && (view.takesTurnsWith == owner->second->id || owner->second->takesTurnsWith == view.id);
            if (!fresh && !turns)
                faults.push_back(owner->second->caption + " and " + view.caption + " share Alt+" + key);
        } else if (needsKey && hasLetter) {
            faults.push_back(view.caption + " has no Alt key");
        }
        for (const ControlView& child : view.children)
            walk(child);
    };
    walk(root);
    return faults;
}

TEST(Library, ExportsItsWindowsAndTwoEntriesAndNothingElse)
{
    Words expected = ExportedWindows::names();
    // The names below come from the same list, so a window missing from both list and library
    // would go unnoticed without this count.
    EXPECT_EQ(expected.size(), 146U);
    expected.insert(expected.end(), {"KORVA_INIT", "KORVA_KILL"});
    EXPECT_THAT(exportedSymbols(), testing::UnorderedElementsAreArray(expected));
}

TEST(Library, OpensEveryWindowOnTheDemoPlant)
{
    // With RTLD_NOLOAD a handle comes back only if the library is in the process already, in which
    // case loading it would prove nothing.
    ASSERT_EQ(dlopen(KORVA_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr) << "It is loaded already";
    // RTLD_NOW resolves all functions at once, so an undefined one shows here and not when some
    // window first calls it.
    void* const library = dlopen(KORVA_LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();

    const ScratchFolder folder;
    const FreshDatabase database(testDatabaseUrl());
    // The plant and the sign-in have to be there before the library starts and its windows look
    // for rows.
    prepareForEveryWindow();
    Screen screen;
    setDisplay(screen);
    ExportedWindows windows(library);

    // The decltype only names the entry's type and does not link to it. The function called is the
    // one found in the loaded library.
    reinterpret_cast<decltype(&KORVA_INIT)>(dlsym(library, "KORVA_INIT"))(nullptr, nullptr);
    for (const std::string& name : ExportedWindows::names()) {
        EXPECT_TRUE(openFittingly(windows, name, [](std::size_t) { return 0; })) << name << " has no row to work on";
        screen.settle();
        EXPECT_EQ(whatShows(screen), "window") << name;
        if (!screen.windows().empty()) {
            EXPECT_THAT(altKeyFaults(screen.windows().back().root), testing::IsEmpty()) << name;
        }
        // One window is cancelled, settled and its threads joined before the next opens, so that
        // each name is judged on its own window. The last round also leaves no window thread
        // running when the library is stopped.
        cancelAllWindows();
        screen.settle();
        joinWindowThreads();
    }
    reinterpret_cast<decltype(&KORVA_KILL)>(dlsym(library, "KORVA_KILL"))();
}

} // namespace
} // namespace korva::script
