// Checks that docs/rights.md lists the rights of every window, or rewrites it. It opens each exported window on the
// demo plant, as the loading test does, and notes the security names under which the window reads its rights.
#include "driver/controls.h"
#include "driver/fitting_calls.h"
#include "driver/screen.h"
#include "host/demo.h"
#include "host/sign_in.h"
#include "library/every_window.h"
#include "library/exports.h"
#include "platform/database/write.h"
#include "platform/rights/access.h"
#include "platform/runtime/text.h"
#include "platform/schema/precalc.h"
#include "platform/schema/system.h"
#include "support/fresh_database.h"
#include "support/generated_document.h"
#include "support/scratch_folder.h"

#include <iostream>
#include <map>
#include <mutex>
#include <set>

namespace korva::script {
namespace {

constexpr const char* Introduction = R"(# Rights

Generated from the windows; do not edit. After changing a window's rights, run
`KORVA_UPDATE_DOCS=1 ctest --test-dir build -R RightsDocument`.

A window guards itself under a security name, and all windows of one name share its rights. A user holds a right, or
not, under each name apart; an administrator grants them in the rights editor, which Ctrl+F8 opens in a guarded window.

**Windows without a name.** A window that guards itself under no name below is open to every user, who may also
insert, change and delete there: among them Extra Fields, Exception Log, Item Tax and Change Current Period.

**Groups.** `korva user add --group` puts a user in a group (`VQUser.UserGroup`). A user of the group `CHANGENO`, in
any case, may renumber documents with Change No, unless a "Restrict ChangeNo" right is granted to them; a user of
level 3 always may.

**Types.** Rights do not choose the documents: to enter or list those of a transaction type, a user of any level,
level 3 too, must be among the type's users (*Set-up > Transaction Types*, or `MF_TrTypeUsers`). Without such a
row, the Transaction Type list of a new document is empty, and says nothing more.

**Logins.** No two logins may look alike in a list. `korva user add` refuses one that is the same as a taken one after
Unicode case folding and compatibility normalisation (NFKC), or whose confusable skeleton (Unicode's table of
characters that look alike, through ICU's spoof checker) is that of a taken one, in case or folded: so beside `QC1`
and `ADMIN` neither `QС1` with a Cyrillic Es, `ΑDMIN` with a Greek Alpha, `QCǀ` with a click letter nor `ADM1N` is
added. Whatever is taken, a login is written in one script (Japanese, with its kana and ideographs, counts as one),
with the blanks and signs that all scripts share and digits of one kind, and a combining mark only on a letter: so
`QC1` followed by a braille blank, a tatweel or a dot below the digit is refused, and `ÖZGÜR`, `ЛЕНА` and `王伟` are
welcome.

**Levels.** `korva user add --level` gives a user's level, 1 by default.

| level | |
|---|---|
| 1, 2 | alike: the user holds only the rights that are granted, and may approve only as one of a document's approvers |
| 3 | holds every right except those that begin with "Restrict", which take an ability away, whatever the editor shows. Only level 3 opens the rights editor, and may also take back an approval that another approver gave |

**Slots.** A name has up to 32 slots, and the rights are stored by slot: in `VQUserRights`, one row for each user and
name, whose `Mask` holds slot n as the bit 2<sup>n-1</sup> (slot 1, Access, is 1; slot 32 makes the number negative).
A slot that is not listed is empty. The kinds of document do not number theirs alike: an inspection sheet leaves slot 7
empty and has Void before Approve, a certificate has Approve before Void.

| security name | asked by the windows | slots |
|---|---|---|
)";

struct Asked {
    std::string rights;
    std::set<std::string> windows;
};

std::string slotsOf(std::string_view rights)
{
    std::string text;
    int slot = 1;
    for (const std::string& right : split(rights, '|')) {
        if (!right.empty())
            text += (text.empty() ? "" : ", ") + std::to_string(slot) + ' ' + right;
        ++slot;
    }
    return text;
}

std::string describe(const std::map<std::string, Asked>& asked)
{
    std::string text = Introduction;
    for (const auto& [name, each] : asked) {
        std::string windows;
        for (const std::string& window : each.windows)
            windows += (windows.empty() ? "" : ", ") + window;
        text += "| `" + name + "` | " + windows + " | " + slotsOf(each.rights) + " |\n";
    }
    return text;
}

/// The windows that are open, by the name under which a host calls them, and by title. A form's title names only what
/// was asked of it, such as "Record Will Be Changed".
std::vector<std::string> windowsShown(const Screen& screen)
{
    std::vector<std::string> shown;
    for (const WindowView& window : screen.windows()) {
        if (window.isMessage)
            continue;
        const std::string name = '`' + window.procedure + '`';
        shown.push_back(window.title.starts_with("Record Will Be") ? "the form " + name
                                                                   : window.title + " (" + name + ')');
    }
    return shown;
}

std::map<std::string, Asked> askedByEveryWindow()
{
    const ScratchFolder folder;
    const FreshDatabase database("");
    prepareForEveryWindow();
    Screen screen;
    setDisplay(screen);
    ExportedWindows windows;

    std::mutex mutex;
    std::map<std::string, std::string> seen; // since the latest window was opened
    observeSecurities([&](const Security& security) {
        const std::scoped_lock lock(mutex);
        seen.emplace(security.name, security.rights);
    });

    std::map<std::string, Asked> asked;
    KORVA_INIT(nullptr, nullptr);
    for (const std::string& name : ExportedWindows::names()) {
        if (!openFittingly(windows, name, [](std::size_t) { return 0; }))
            std::cerr << name << " has no row to work on in the demo plant\n";
        screen.settle();
        const std::vector<std::string> shown = windowsShown(screen);
        const std::scoped_lock lock(mutex);
        for (const auto& [security, rights] : seen) {
            Asked& entry = asked[security];
            entry.rights = rights;
            entry.windows.insert(shown.begin(), shown.end());
        }
        seen.clear();
        cancelAllWindows();
        screen.settle();
        joinWindowThreads();
    }
    KORVA_KILL();
    observeSecurities(nullptr);
    return asked;
}

} // namespace
} // namespace korva::script

int main()
{
    return korva::checkGeneratedDocument(RIGHTS_DOCUMENT, korva::script::describe(korva::script::askedByEveryWindow()),
                                         "RightsDocument");
}
