// Writes docs/settings.md from the list below, or checks it, and checks the list against the sources: a configuration
// value that a source file reads and the list lacks fails, and so does one in the list that no source reads any more.
#include "support/generated_document.h"

#include <filesystem>
#include <regex>
#include <set>
#include <vector>

namespace {

struct Setting {
    std::string name; ///< ending in "N" for a numbered family
    std::string values;
    std::string effect;
};

const std::vector<Setting> Settings{
    {"IN_UseCallSalesRoute", "0, else shown",
     "Reasons Of Reject also offer the kind Orvandel: those of the suite's sales-visit module, which alone have a "
     "Reason Code and a Reason Type"},
    {"MF_CalID", "a calendar id", "the company calendar of a workstation that has stored none of its own in `mf.ini`"},
    {"MF_ExtraFieldLabelN", "text, N 1 to 4",
     "the caption of the Nth extra column of the lists of finished-goods receipts and conversions for a certificate"},
    {"MF_ExtraFieldTableN", "a table with a column `ItemID`", "where the Nth extra column is read, by the line's item"},
    {"MF_ExtraFieldColumnN", "a column of that table", "what the Nth extra column shows"},
    {"MF_HideBlockedItemSpec", "1, else shown", "the lists of item specifications leave out blocked ones"},
    {"MF_HideObsoleteItemSpec", "1, else shown", "the lists of item specifications leave out obsolete ones"},
    {"MF_HideUsePrevPR", "1, else shown",
     "hides \"Use Previous Request\" in the form of a transaction type of production requests (`Transcode` 3); "
     "for a type of any other kind the box is hidden whatever this says"},
    {"MF_ItemPrecalc_NoPL", "written by the program (scope `MF`)",
     "the first bought item that the last Simulate Cost found without a price; do not write it"},
    {"MF_ItemSpecLabelN", "text, N 1 to 12",
     "the caption of the Nth free attribute of an item specification (`Comp` to `Line_`); a blank one is not shown. "
     "The 4th also names the inspection sheet's Size"},
    {"MF_MchGroupIDCapPlan", "1, else by substitutes", "capacity planning goes by the machines' groups"},
    {"MF_PriceID", "a price list id", "the price list that a new pre-calculation starts with"},
    {"MF_TOPID", "terms of payment", "the purchase terms that a new pre-calculation starts with"},
    {"MF_UseBaseCompN", "0, else shown; N 1 to 4",
     "shows the Nth base component's column in the lists of items and receipts"},
    {"QRT_CounterAcc_UserLimited", "0, else limited",
     "a work center may take the accounts only of an entity that the user may sign in to"},
    {"QRT_Customer_UserLimited", "1, else any",
     "customers are offered only of the entities that the user may sign in to"},
    {"QRT_Item_UserLimited", "0 any, 1 limited, else none",
     "items are offered only of a ledger group of an entity that the user may sign in to"},
    {"QRT_UserLimited", "1, else per workstation",
     "the current period and the defaults are kept for each user in the database, not in the workstation's `mf.ini`"},
    {"RPT_ShowUser", "1, else not", "the one-item specification prints who printed it (the parameter `User_`)"},
    {"RPT_ShowUserName", "1 the name, else the login",
     "how `RPT_ShowUser` names the user. Without this row no user is printed at all, although `RPT_ShowUser` is 1"},
    {"TarnelOption", "1, else any", "a certificate from a finished-goods receipt is offered only finished products"},
    {"VQ_PeriodUser", "1, else any", "a user may make a period current only when `VQPeriodUser` grants it to them"},
    {"KORVA_DemoPlant", "written by the program", "marks the demo plant; do not write it"},
};

/// Read from the environment of the program, so set for each workstation.
const std::vector<Setting> Environment{
    {"KORVA_LOCK_WAIT", "seconds, above 0 and at most 86,400; else 60",
     "how long a statement waits for rows that another user holds before it fails"},
    {"KORVA_REPORT_WAIT", "seconds, above 0 and at most 86,400; else 120",
     "how long a query of a report may run before it is stopped, and the report with it"},
};

std::string describe()
{
    std::string text =
        "# Settings\n\nGenerated from the list in `tests/library/settings_document.cpp`, which a check "
        "holds to the names that\nthe program reads; do not edit. After changing it, run\n"
        "`KORVA_UPDATE_DOCS=1 ctest --test-dir build -R SettingsDocument`.\n\n"
        "A setting is a row of `VQConfig` with `Kind` and `Scope` `'G'`; one that is missing reads as "
        "blank, which is 0,\nbut for `RPT_ShowUserName`. N stands for a number, written without leading zeros.\n\n"
        "```sql\nINSERT INTO VQConfig (Name, Kind, Scope, Value) VALUES ('MF_HideObsoleteItemSpec', "
        "'G', 'G', '1');\n```\n\n| name | values | effect |\n|---|---|---|\n";
    for (const Setting& each : Settings)
        text += "| `" + each.name + "` | " + each.values + " | " + each.effect + " |\n";
    text += "\nThese come from the environment of the program, as in `KORVA_REPORT_WAIT=600 korva`. A value "
            "that is not such a\nnumber, `2m` or `100000`, is taken as the usual one without a word:\n\n"
            "| name | values | effect |\n|---|---|---|\n";
    for (const Setting& each : Environment)
        text += "| `" + each.name + "` | " + each.values + " | " + each.effect + " |\n";
    return text;
}

/// The names of settings in the sources; a numbered family by its name without the number.
std::set<std::string> namesRead()
{
    static const std::regex name(
        R"re("((MF|VQ|QRT|RPT|IN)_[A-Za-z0-9_]+|TarnelOption|KORVA_DemoPlant|KORVA_[A-Z_]+)")re");
    // Tables, routines and environment variables that look like settings.
    static const std::regex notSetting("VQ_(PrintButton|CR|Permission|Call|Label).*|MF_CopyRouting");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_DIRECTORY "/src")) {
        const std::string path = entry.path().string();
        if (!entry.is_regular_file() || path.find("/schema/") != std::string::npos
            || !(path.ends_with(".cpp") || path.ends_with(".h")))
            continue;
        std::ostringstream source;
        source << std::ifstream(entry.path()).rdbuf();
        const std::string text = source.str();
        for (std::sregex_iterator found(text.begin(), text.end(), name), end; found != end; ++found)
            if (!std::regex_match((*found)[1].str(), notSetting))
                names.insert((*found)[1].str());
    }
    return names;
}

} // namespace

int main()
{
    std::set<std::string> listed;
    for (const Setting& each : Settings)
        listed.insert(each.name.ends_with('N') && each.name != "MF_TOPID" ? each.name.substr(0, each.name.size() - 1)
                                                                          : each.name);
    for (const Setting& each : Environment)
        listed.insert(each.name);
    int faults = 0;
    const std::set<std::string> read = namesRead();
    for (const std::string& name : read)
        if (!listed.contains(name) && !listed.contains(name.substr(0, name.find_last_not_of("0123456789") + 1))) {
            std::cerr << "The program reads the setting " << name << ", which docs/settings.md does not list.\n";
            ++faults;
        }
    for (const std::string& name : listed)
        if (!read.contains(name)) {
            std::cerr << "docs/settings.md lists " << name << ", which the program no longer reads.\n";
            ++faults;
        }
    return faults ? EXIT_FAILURE : korva::checkGeneratedDocument(SETTINGS_DOCUMENT, describe(), "SettingsDocument");
}
