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

#include <algorithm>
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

**Actions.** A right belongs to the action, which checks it when it is taken; the buttons only follow it. Every press
that would write (Insert, Change, Delete, OK, Approve, Unapprove, Void, a copy, the rights editor's Save) reads the
user, their level and their rights again first, so that a right taken away, or a level lowered, counts at once with
"Access restricted.". A form or utility writes under the rights of its list, which it checks when it opens and again
at OK, also when it is opened by itself: for an insert the list's Insert, and so on. The lines of a record are written
under the right by which its form writes. A copy needs the right to insert and, where it changes what exists, the
right to change as well. The Approval tab of a document's form approves and takes back only with the Approve right of
its list.

**Sign-ins.** A user who is deleted, or whose password is blanked, writes nothing more: the next action that would
write says "You can no longer sign in to this plant, so nothing more is saved." Only where no user has a password, as
in the demo plant that `--demo` makes, is a user chosen without one; a plant in which anyone has a password never
signs in without one, whatever its rows say.

**Windows without a name.** A window that guards itself under no name below is open to every user, who may also
insert, change and delete there: among them Extra Fields, Exception Log and Change Current Period. The list of Item
Tax is open too, but its form is guarded by `FVQItemTax`: without Access there it says "Access restricted.".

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

/// What three usual jobs need, by slot name; the masks are summed from the slots that the windows ask.
struct Role {
    const char* job;
    const char* login;
    std::vector<std::pair<std::string, std::vector<std::string>>> rights;
};

const std::vector<Role>& roles()
{
    static const std::vector<Role> listed{
        {"QC inspector",
         "QC1",
         {{"TINItemInspect", {"Access", "Insert", "Change", "Print", "Approve", "Preview"}},
          {"FINItemInspect", {"Access", "TrDate", "Accepted", "Rejected"}},
          {"TINItemCA", {"Access", "Insert", "Change", "Print", "Approve", "Preview"}},
          {"FINItemCA", {"Access"}}}},
        {"QC manager",
         "QC2",
         {{"TINItemInspect",
           {"Access", "Insert", "Change", "Delete", "Print", "Reprint", "Void", "Approve", "Preview"}},
          {"FINItemInspect", {"Access", "TrDate", "Accepted", "Rejected"}},
          {"TINItemCA", {"Access", "Insert", "Change", "Delete", "Print", "Reprint", "Approve", "Void", "Preview"}},
          {"FINItemCA", {"Access"}},
          {"TINItemSpec2", {"Access", "Insert", "Change", "Delete", "Print", "Copy Item Spec"}},
          {"FINItemSpec", {"Access", "Insert", "Change", "Delete"}}}},
        {"cost accountant",
         "COST1",
         {{"TCostPreCalc", {"Access", "Print", "Reprint", "Approve", "Insert", "Change", "Delete"}},
          {"FCostPreCalc",
           {"Access", "TrDate", "Change", "ImmApp", "Apply", "SimulateCost", "Detail", "Labor Disc Pct",
            "Labor Disc Amt", "Material Disc Pct", "Material Disc Amt", "Machine Disc Pct", "Machine Disc Amt",
            "WC Disc Pct", "WC Disc Amt", "Est Margin Pct", "Est Sales Price", "TrTime"}},
          {"TCostCode", {"Access"}}}},
    };
    return listed;
}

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

/// The mask of those slots of the name; a slot that no window of it asks fails the document.
std::int64_t maskOf(const std::map<std::string, Asked>& asked, const std::string& name,
                    const std::vector<std::string>& slots)
{
    const auto found = asked.find(name);
    if (found == asked.end())
        throw std::runtime_error("No window asks for the rights of " + name);
    const std::vector<std::string> names = split(found->second.rights, '|');
    std::int64_t mask = 0;
    for (const std::string& slot : slots) {
        const auto at = std::ranges::find(names, slot);
        if (at == names.end())
            throw std::runtime_error(name + " has no slot " + slot);
        mask |= std::int64_t(1) << (at - names.begin());
    }
    return mask;
}

std::string describeRoles(const std::map<std::string, Asked>& asked)
{
    std::string text =
        "\n**Three jobs.** What a QC inspector, a QC manager and a cost accountant usually need; "
        "add or take away slots\nas the plant works. Each also needs to be among the users of the "
        "transaction types of their documents.\n\n| job | security name | slots | mask |\n|---|---|---|---|\n";
    std::vector<std::string> rows;
    for (const Role& role : roles()) {
        for (const auto& [name, slots] : role.rights) {
            const std::int64_t mask = maskOf(asked, name, slots);
            text += std::string("| ") + role.job + " | `" + name + "` | " + joined(slots, ", ") + " | "
                    + std::to_string(mask) + " |\n";
            rows.push_back(std::string("('") + role.login + "', '" + name + "', " + std::to_string(mask) + ')');
        }
    }
    text += "\nAn administrator of level 3 grants them in the rights editor: open a window of the name (a form's, "
            "such as\n`FINItemInspect`, with Insert or Change in its list), press Ctrl+F8, choose the User, tick the "
            "slots and press\nSave. Or by SQL, here to the inspector QC1, the manager QC2 and the accountant COST1, "
            "replacing what they held:\n\n```sql\nDELETE FROM VQUserRights WHERE LoginID IN ('QC1', 'QC2', "
            "'COST1');\nINSERT INTO VQUserRights (LoginID, SecurityName, Mask) VALUES\n    "
            + joined(rows, ",\n    ") + ";\n```\n";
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
    return text + describeRoles(asked);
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
