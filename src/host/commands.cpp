/*
 * Carries out what is asked of a plant at the terminal: making and opening it, adding sign-ins,
 * setting passwords, granting a workstation's role, and listing or ending document claims.
 * locationOf turns the plant's setting into a file or a URL, and refuses look-alikes before
 * anything is opened. Apart from createPlant, which needs an empty database, the commands go
 * through openPlant first and then work on the one current connection, which is not handed around.
 * Failures are thrown with a text meant for the person who typed the command, so that text must
 * not repeat a location that could hold a password.
 */
#include "host/commands.h"

#include "host/demo.h"
#include "host/grant.h"
#include "host/plant.h"
#include "host/sign_in_window.h"
#include "platform/database/connection.h"
#include "platform/database/ddl.h"
#include "platform/routines/claims.h"
#include "platform/runtime/text.h"
#include "platform/schema/system.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <regex>
#include <utility>

namespace korva {
namespace {

bool isUrl(const std::string& location)
{
    return location.find("://") != std::string::npos;
}

/// "postgresql:ann:secret@/plant" has lost the "//" of its URL; taken for a file's name, it would be echoed back with
/// its password, or even made.
bool isUrlWithoutSlashes(const std::string& location)
{
    // The first character must be a letter, as in any URL scheme. That is why "./a:b.db" passes as
    // a file while "a:b.db" does not.
    const auto colon = location.find(':');
    if (colon == std::string::npos || colon == 0 || std::isalpha(static_cast<unsigned char>(location[0])) == 0)
        return false;
    // All before the colon must be able to stand in a scheme: "my file:1.db" has a blank there,
    // and so remains a file's name.
    return std::all_of(location.begin(), location.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
    });
}

/// "host=dbhost user=ann password=secret dbname=plant" is how libpq is told a server without a URL; taken for a file's
/// name, it too would be made, and echoed back with its password.
bool isConnectionText(const std::string& location)
{
    // Only the beginning counts: "a=b.db" matches, but "./a=b.db" does not, as neither a dot nor a
    // slash is in the keyword's set. Being static, the pattern is compiled once.
    static const std::regex keyword(R"(^\s*[A-Za-z_]+\s*=)");
    return std::regex_search(location, keyword);
}

/// A file's name is repeated in messages only when it cannot be a URL's remains, with "user:password@" in it, nor a
/// connection text, with "password=".
std::string shownFile(const std::string& location)
{
    return location.find_first_of(":@=") == std::string::npos
               ? location
               : "the file that --database names (not repeated here, as a password could be in it)";
}

/// A URL of another scheme would be taken for a file name, and shown with any password that it holds.
void useLocation(const std::string& location, bool createFile = false)
{
    useDatabase(location, createFile);
    if (isUrl(location) && engine() != Engine::PostgreSQL)
        throw DatabaseError("The database is neither an SQLite file nor a postgresql:// URL.");
}

std::string locationOf(const Plant& plant)
{
    if (!isUrl(plant.database) && isUrlWithoutSlashes(plant.database))
        throw DatabaseError("The database looks like a URL without the \"//\" after its scheme, as in "
                            "postgresql://role@host/database. A file whose name has a colon is written with \"./\" "
                            "before it.");
    if (!isUrl(plant.database) && isConnectionText(plant.database))
        throw DatabaseError("The database looks like a connection text of keywords and values, which is given as a "
                            "URL instead: postgresql://role@host/database, with the password in ~/.pgpass. A file "
                            "whose name has an \"=\" is written with \"./\" before it.");
    // Without a location, the demo and the real plant have files of their own in the data folder,
    // so that opening one never touches the other.
    return plant.database.empty() ? (dataFolder() / (plant.demo ? "demo.db" : "plant.db")).string() : plant.database;
}

// An empty database becomes the demo, and any other must already be one. Unlike openDemoPlant,
// this never removes and remakes a database whose tables differ.
void openDemoOnServer(const std::string& url)
{
    useLocation(url);
    if (catalogueState() == CatalogueState::Empty)
        createDemoPlant();
    requireUsableDatabase();
    if (!isDemoPlant())
        throw DatabaseError(databaseName() + " is not a demo plant, so it is left as it is.");
}

std::string askTwice(const std::string& login)
{
    const auto ask = [](const std::string& prompt) {
        // getpass returns a pointer to a buffer that its next call overwrites, so the text is
        // copied at once; otherwise the two entries would compare equal whatever was typed. It
        // returns null when it cannot read.
        const char* typed = getpass(prompt.c_str());
        return std::string(typed ? typed : "");
    };
    std::string password = ask("New password for " + login + ": ");
    if (ask("Once more: ") != password)
        throw std::runtime_error("The two passwords differ.");
    return password;
}

std::string readNewPassword(const std::string& login)
{
    std::string password;
    // At a terminal the password is asked for twice, as it is not shown while typed. From a pipe
    // or file one line is taken; getline drops the "\n" of a "\r\n" ending but leaves the "\r",
    // which would become part of the password.
    if (isatty(STDIN_FILENO))
        password = askTwice(login);
    else if (std::getline(std::cin, password) && password.ends_with('\r'))
        password.pop_back();

    // The sign-in window could take no other, and a shorter one is too easily guessed.
    if (std::cmp_less(lengthOf(password), ShortestPassword) || std::cmp_greater(lengthOf(password), LongestPassword)
        || hasControlCharacter(password) || hasInvisibleCharacter(password) || hasOuterBlank(password))
        throw std::runtime_error("A password has " + std::to_string(ShortestPassword) + " to "
                                 + std::to_string(LongestPassword)
                                 + " characters, none of them a tab, an invisible or another control character, and "
                                   "neither begins nor ends with a blank of any kind.");
    return password;
}

void requireFitting(const std::string& text, int longest, const std::string& what)
{
    // validUtf8 gives back another text when the bytes are not valid UTF-8, so the comparison
    // refuses those as well.
    if (text.empty() || lengthOf(text) > std::size_t(longest) || validUtf8(text) != text)
        throw std::runtime_error(what + " has 1 to " + std::to_string(longest) + " characters.");
}

void requireFitting(const PlantNames& names)
{
    requireFitting(names.company, VQE.Description.type().size, "A company's name");
    requireFitting(names.site, VQS1.Description.type().size, "A site's name");
    // The range is compared directly, so only the plain letters A to Z pass, whatever the locale.
    if (names.currency.size() != 3 || !std::ranges::all_of(names.currency, [](char c) { return c >= 'A' && c <= 'Z'; }))
        throw std::runtime_error("A currency is three capital letters, such as EUR.");
}

/// What PostgreSQL would refuse only halfway through, or take and garble later.
void checkServer()
{
    // current_schema() is null when no schema on the search path exists. The CASE then falls to 0
    // and the name becomes empty, which the message below words as "any schema", proposing public
    // for the grant.
    const ResultSet found = execute(
        {"SELECT current_user, current_database(), coalesce(current_schema(), ''), pg_encoding_to_char(encoding), "
         "CASE WHEN has_schema_privilege(current_schema(), 'CREATE') THEN 1 ELSE 0 END "
         "FROM pg_database WHERE datname = current_database()"});
    const std::vector<Value>& row = found.rows.at(0);
    const std::string role = row[0].text();
    const std::string database = row[1].text();
    const std::string schema = row[2].text();
    if (row[4].integer() == 0) {
        throw DatabaseError("The role " + role + " may not create tables in "
                            + (schema.empty() ? "any schema" : "the schema " + schema) + " of the database " + database
                            + ". Make it the database's owner " + "(ALTER DATABASE " + database + " OWNER TO " + role
                            + "), or grant it the right " + "(GRANT CREATE ON SCHEMA "
                            + (schema.empty() ? "public" : schema) + " TO " + role + ").");
    }
    // Tables can be made in another encoding, so this warns and goes on.
    if (row[3].text() != "UTF8") {
        std::cerr << "korva: Warning: the database " << database << " has the encoding " << row[3].text()
                  << ", which cannot hold every name that a person may type. Make it anew with --encoding UTF8 "
                     "--template template0.\n";
    }
}

/// `korva user` writes VQUser, which a workstation's role may only read.
void requireOwnerFor(const std::string& what)
{
    if (engine() != Engine::PostgreSQL)
        return;
    // Asks for the right itself instead of comparing role names, so a role that inherits the
    // owner's rights passes too.
    if (execute({"SELECT CASE WHEN has_table_privilege('vquser', 'INSERT, UPDATE') THEN 1 ELSE 0 END"})
            .first()
            .integer()
        != 0)
        return;
    const Roles roles = rolesOfPlant();
    throw DatabaseError("Only the role " + roles.owner + ", which owns the plant's tables, may " + what + ": the role "
                        + roles.current + " may only read the users. Run the command with --database "
                        + "naming the role " + roles.owner + ".");
}

void addWithPassword(const User& user, const std::string& password)
{
    // Both steps succeed or neither does: if setting the password fails, no user without one is
    // left behind.
    atomically([&] {
        addUser(user);
        setPassword(user.login, password);
    });
}

} // namespace

std::filesystem::path dataFolder()
{
    // An empty XDG_DATA_HOME counts as not set. Without HOME either, the folder lies below the
    // current one.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "korva";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/korva";
}

// Takes the location out of a message that came from elsewhere, such as the database library's,
// when shownFile would not repeat it. An empty location, a URL or a harmless name leaves the text
// as it is.
std::string withoutDatabaseName(const Plant& plant, std::string text)
{
    const std::string& location = plant.database;
    if (location.empty() || isUrl(location) || shownFile(location) == location)
        return text;
    // The absolute path goes first, because it ends with the location as typed; the other way
    // round, its folders would be left standing. The search ends because a name that gets here
    // holds one of ":@=", which the replacement text does not.
    for (const std::string& name : {std::filesystem::absolute(location).string(), location})
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name))
            text.replace(at, name.size(), "that --database names");
    return text;
}

/// The command, in quotes, that makes the plant where it was looked for, wherever it is run: a file by its whole path.
std::string initCommandFor(const Plant& plant, const std::string& location)
{
    if (plant.database.empty())
        return "\"korva init\"";
    if (!isUrl(location) && shownFile(location) != location)
        return "\"korva --database FILE init\", where FILE is the one that --database names";
    std::string named = isUrl(location) ? location : std::filesystem::absolute(location).lexically_normal().string();
    // A name made only of these characters needs no quotes in a shell. Anything else, a blank or a
    // byte of an accented letter for instance, leads to the quoting below.
    const bool plain = std::ranges::all_of(named, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0
               || std::string_view("/._-+:@%=,").find(c) != std::string_view::npos;
    });
    if (!plain) {
        std::string quoted = "'";
        // Within single quotes a shell takes everything literally except the quote itself, so that
        // one is closed, escaped and opened again: it's.db becomes 'it'\''s.db'.
        for (const char c : named)
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        named = quoted + "'";
    }
    return "\"korva --database " + named + " init\"";
}

void openPlant(const Plant& plant)
{
    const std::string location = locationOf(plant);
    if (plant.demo) {
        isUrl(location) ? openDemoOnServer(location) : openDemoPlant(location);
    } else {
        // Looked for before connecting, so that a mistyped name gets an answer that says how to
        // create a plant there.
        if (!isUrl(location) && !std::filesystem::exists(location))
            throw DatabaseError("There is no plant at " + shownFile(location) + ". Create one there with "
                                + initCommandFor(plant, location) + ", or try \"korva --demo\".");
        useLocation(location);
        // A database can exist and still have no tables; this gets its own message before
        // requireUsableDatabase judges the rest.
        if (catalogueState() == CatalogueState::Empty)
            throw DatabaseError("The database " + databaseName() + " has no tables yet. Create them with "
                                + initCommandFor(plant, location) + ".");
        requireUsableDatabase();
    }
    // Nobody waits on a document that a form which is gone was changing.
    putBackAbandonedClaims();
}

void createPlant(const Plant& plant, const User& administrator, const PlantNames& names)
{
    // What can be refused without a database is refused first, so a bad name or a needless --demo
    // leaves no folder or file behind.
    requireFitting(names);
    if (plant.demo)
        throw std::runtime_error("The demo plant makes itself; \"korva init\" without --demo creates a real one.");
    // SQLite makes a missing file but not a missing folder, so the default folder must exist
    // before useLocation.
    if (plant.database.empty())
        std::filesystem::create_directories(dataFolder());
    useLocation(locationOf(plant), true);
    // Anything already in the database stops the command, so init cannot overwrite a plant or
    // another program's tables.
    if (catalogueState() != CatalogueState::Empty)
        throw DatabaseError(databaseName() + " is not empty, so it is left as it is.");
    if (engine() == Engine::PostgreSQL)
        checkServer();
    // Read before initializePlant begins, so a password that is refused leaves the database
    // without tables and the command can be run again.
    const std::string password = readNewPassword(administrator.login);
    initializePlant([&] { addWithPassword(administrator, password); }, names);
    std::cout << "The plant is ready in " << databaseName() << ". Sign in as " << administrator.login << ".\n";
}

void addSignIn(const Plant& plant, const User& user)
{
    openPlant(plant);
    // The right is checked before the password is asked for, so nobody types one in vain.
    requireOwnerFor("add users");
    addWithPassword(user, readNewPassword(user.login));
    std::cout << user.login << " can sign in now.\n";
}

void changePassword(const Plant& plant, const std::string& login)
{
    openPlant(plant);
    requireOwnerFor("set passwords");
    setPassword(login, readNewPassword(login));
    std::cout << login << " has a new password.\n";
}

void grantWorkstation(const Plant& plant, const std::string& role)
{
    // Decided from the location alone, before anything is opened.
    if (!isUrl(locationOf(plant)))
        throw DatabaseError("An SQLite plant has no roles to grant: whoever may write its file may change every row. "
                            "Keep the file where only the plant's users can write it.");
    openPlant(plant);
    grantWorkstationRole(role);
    std::cout << "The role " << role << " may now work at a workstation, and its reports read as " << ReportRole
              << ".\n";
}

} // namespace korva

namespace korva {

void listDocumentClaims(const Plant& plant)
{
    // openPlant has already put back the abandoned claims, so the list holds those that remain
    // after that.
    openPlant(plant);
    const std::vector<ClaimRow> claims = listClaims();
    if (claims.empty()) {
        std::cout << "No document is being changed.\n";
        return;
    }
    std::cout << "Claim  Document         Kind                         Login         Workstation           Since\n";
    for (const ClaimRow& claim : claims) {
        char line[256];
        // The widths match the heading above. They are minimums, so a longer text pushes the rest
        // of its row to the right instead of being cut to its column. The text made by
        // since.text() lives until the call ends, which is long enough for its c_str().
        std::snprintf(line, sizeof line, "%5d  %-15s  %-27s  %-12s  %-20s  %s\n", claim.id, claim.number.c_str(),
                      claim.kind.c_str(), claim.login.c_str(), claim.workstation.c_str(), claim.since.text().c_str());
        std::cout << line;
    }
}

void endDocumentClaim(const Plant& plant, int claim)
{
    openPlant(plant);
    const char* who = std::getenv("USER");
    // An unset or empty USER is replaced, so endClaim is given a name in either case. It returns
    // false when there is no such claim.
    if (!endClaim(claim, who && *who ? who : "the plant's owner"))
        throw std::runtime_error("There is no claim " + std::to_string(claim) + ". \"korva claims\" lists them.");
    std::cout << "Claim " << claim << " has ended, and its document is as before the change.\n";
}

} // namespace korva
