/*
 * Supplies the calendar rows and the script runner with which plants are filled. periodID fixes
 * the numbering that addPeriodsAndYears stores, and runSharedScripts finds, reads, rewrites and
 * executes a folder's files one by one. Nothing here opens a transaction: a caller that wants all
 * or nothing wraps the call, as registerStandardRows does.
 */
#include "host/seed.h"

#include "platform/database/write.h"
#include "platform/runtime/paths.h"
#include "platform/schema/system.h"

#include <array>
#include <fstream>
#include <set>
#include <sstream>

namespace korva {
namespace {

namespace fs = std::filesystem;

constexpr int YearsBack = 2;
constexpr int YearsAhead = 10;
constexpr std::array MonthNames{"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};

void addPeriod(int year, int month, bool starting)
{
    // A month ends the day before the next one begins, which gets leap years right: 2024-03-01
    // less a day is 2024-02-29. December is set apart because month 13 makes no date.
    insertInto(VQP, {{VQP.PeriodID, periodID(year, month)},
                     {VQP.Description, MonthNames[month - 1] + (' ' + std::to_string(year))},
                     {VQP.StartDate, Date(year, month, 1)},
                     {VQP.EndDate, month == 12 ? Date(year, 12, 31) : Date(year, month + 1, 1) - 1},
                     {VQP.YearID, year},
                     {VQP.MonthCode, month},
                     {VQP.StartingPeriod, starting}});
}

// The set gives the name order that callers rely on, as a directory is iterated in no particular
// order. A missing folder gives an empty set, so nothing runs and nothing fails.
std::set<fs::path> sqlFilesIn(const fs::path& folder)
{
    std::set<fs::path> files;
    if (fs::exists(folder)) {
        for (const fs::path& file : fs::directory_iterator(folder)) {
            if (file.extension() == ".sql")
                files.insert(file);
        }
    }
    return files;
}

std::string contentsOf(const fs::path& file)
{
    std::ifstream input(file);
    // Thrown as a DatabaseError so that runSharedScripts catches it and puts the file's name in
    // front.
    if (!input)
        throw DatabaseError("The file cannot be read.");
    std::ostringstream text;
    text << input.rdbuf();
    return text.str();
}

} // namespace

int periodID(int year, int month)
{
    // March 2024 is 24 * 12 + 3 = 291. Month 0 of 2024 gives 288, the same as December 2023.
    return (year - 2000) * 12 + month;
}

void addPeriodsAndYears(int firstYear, int lastYear)
{
    for (int year = firstYear; year <= lastYear; ++year) {
        // Only January of the first year is marked as the starting period.
        for (int month = 1; month <= 12; ++month)
            addPeriod(year, month, year == firstYear && month == 1);
    }
    // These years depend on today, not on the arguments: in 2024 they are 2022 to 2034.
    const int thisYear = today().year();
    for (int year = thisYear - YearsBack; year <= thisYear + YearsAhead; ++year)
        insertInto(VQY, {{VQY.YearID, year}});
}

void runSharedScripts(std::string_view folder, const std::function<std::string(std::string_view)>& prepare)
{
    for (const fs::path& file : sqlFilesIn(sharedFolder() / folder)) {
        try {
            const std::string script = contentsOf(file);
            executeScript(prepare ? prepare(script) : script);
        } catch (const DatabaseError& error) {
            // Names the file that failed and keeps the original cause. The files after it are not
            // run.
            throw DatabaseError(file.string() + ": " + error.what(), error.cause());
        }
    }
}

} // namespace korva
