/*
 * Makes and opens the demo plant, whose rows are dated around the day it is made. The shared
 * scripts pass through withDemoDates, which swaps tokens in braces for values worked out from
 * today. A demo file whose tables differ from the expected ones is thrown away and made anew, so
 * the demo mark and the absence of passwords are checked before that.
 */
#include "host/demo.h"

#include "host/plant.h"
#include "host/seed.h"
#include "platform/database/ddl.h"
#include "platform/database/write.h"
#include "platform/harbu/configuration.h"
#include "platform/rights/users.h"
#include "platform/routines/calendars.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"
#include "platform/schema/system.h"

#include <algorithm>

namespace korva {
namespace {

/// The configuration value that is 1 in a demo.
constexpr const char* DemoMark = "KORVA_DemoPlant";

/// What a token such as "today-3" stands for; nothing for a text that is no token.
std::optional<std::string> replacementOf(std::string_view token)
{
    // Splits at the sign: "today-3" gives the name "today" and the offset -3. Without a sign the
    // whole token is the name.
    const std::size_t sign = std::min(token.find_first_of("+-"), token.size());
    const std::string_view name = token.substr(0, sign);
    const auto offset = static_cast<int>(Value(token.substr(sign)).integer());
    if (sign < token.size() && !isDigits(token.substr(sign + 1)))
        return std::nullopt;

    const Date day = today();
    if (name == "today")
        return (day + offset).text();
    // Never earlier than the first of this month: on 2 May, "recent-5" gives 1 May, not 27 April.
    if (name == "recent")
        return std::max(day + offset, Date(day.year(), day.month(), 1)).text();
    // The offset counts days for "week" as well, so next week's number is "week+7".
    const Date fromMonday = day - day.weekday() + 1 + offset;
    if (name == "monday")
        return fromMonday.text();
    if (name == "week")
        return std::to_string(DBA::weekOf(fromMonday));
    if (name == "period")
        return std::to_string(periodID(day.year(), day.month() + offset));
    if (name == "yymm") {
        // Months are counted from zero so that the offset can cross a year: November 2024 with +3
        // is 24298 + 3 = 24301, which gives year 2025 and remainder 1, hence 202502 and "2502".
        const int months = day.year() * 12 + day.month() - 1 + offset;
        return std::to_string(months / 12 * 100 + months % 12 + 1).substr(2);
    }
    if (name == "year")
        return std::to_string(day.year() + offset);
    return std::nullopt;
}

/// For a database of any catalogue, or of another program altogether.
bool carriesDemoMark()
{
    // A database without the tables that isDemoPlant reads makes it throw, which here means that
    // it is no demo.
    try {
        return isDemoPlant();
    } catch (const DatabaseError&) {
        return false;
    }
}

void removeDatabase(const std::filesystem::path& file)
{
    disconnect();
    // The write-ahead files go too, as they belong to the old database and not to the new one of
    // the same name. A file that is missing is no error.
    for (const char* suffix : {"-wal", "-shm", ""})
        std::filesystem::remove(file.string() + suffix);
}

} // namespace

void createDemoPlant()
{
    if (const auto folder = sharedFolder() / "demo"; !std::filesystem::exists(folder))
        throw DatabaseError("The demo plant is not installed: " + folder.string() + " is missing.");
    createTables([] {
        addPeriodsAndYears(today().year() - 1, today().year() + 1);
        registerStandardRows();
        runSharedScripts("demo", withDemoDates);
        insertInto(VQC1, {{VQC1.Name, DemoMark}, {VQC1.Kind, "G"}, {VQC1.Scope, "G"}, {VQC1.Value, "1"}});
    });
}

bool isDemoPlant()
{
    // Whatever the rows say, a plant in which anyone has a password is a real one.
    return configured(DemoMark) == 1 && nobodyHasPassword();
}

void openDemoPlant(const std::filesystem::path& file)
{
    // Made absolute first, because a bare "demo.db" has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    useDatabase(file, true);
    const CatalogueState state = catalogueState();
    if (state != CatalogueState::Empty && !carriesDemoMark())
        throw DatabaseError(file.string() + " is not a demo plant, so it is left as it is.");
    if (state == CatalogueState::Different) {
        removeDatabase(file);
        useDatabase(file, true);
    }
    if (state != CatalogueState::Matching)
        createDemoPlant();
    requireUsableDatabase();
}

std::string withDemoDates(std::string_view text)
{
    std::vector<std::string> pieces = split(text, '{');
    // The first piece had no brace before it, so the loop begins at the second. In "a{today}b{x}"
    // the piece "today}b" gets its date, while "x}" is no token and gets its brace back.
    for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
        const std::size_t end = piece->find('}');
        if (const auto replacement = end == piece->npos ? std::nullopt : replacementOf(piece->substr(0, end)))
            piece->replace(0, end + 1, *replacement);
        else
            piece->insert(0, 1, '{');
    }
    return joined(pieces, "");
}

} // namespace korva
