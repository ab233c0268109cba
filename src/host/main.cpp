// The program `korva`: its command line.
#include "host/commands.h"
#include "host/workstation.h"
#include "platform/runtime/paths.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>

using namespace korva;

namespace {

// The options write straight into `user` during the parse, so it must live until the command line
// has been read.
void addNameOptions(CLI::App& command, User& user)
{
    command.add_option("--name", user.name, "The user's full name");
    command.add_option("--group", user.group,
                       "The user's group; a user of the group CHANGENO may renumber documents with Change No");
}

} // namespace

// Declares the options and subcommands, each bound to a local variable that already holds its
// default, then parses and runs the one command that was named. An exception from a command
// becomes a message on standard error and a failing exit code.
int main(int argc, char** argv)
{
    CLI::App program("KORVA: production set-up, quality control and cost pre-calculation.", "korva");
    program.set_version_flag("--version", KORVA_VERSION);
    program.footer("Without a subcommand, korva starts the desktop on the plant: the demo plant with --demo, else\n"
                   "--database, else plant.db in $XDG_DATA_HOME/korva (~/.local/share/korva).\n"
                   "A password is asked for at the terminal, or else read as one line from standard input.\n"
                   "The documents are in "
                   + documentFolder().string() + ".\n");
    // An option that a subcommand does not know is passed up to the program, so that `korva claims
    // --database x.db` works as well as `korva --database x.db claims`. Subcommands inherit this
    // when they are added, so it is set before the first of them.
    program.fallthrough()->require_subcommand(0, 1);

    Plant plant;
    program
        .add_option("--database", plant.database,
                    "An SQLite file or a postgresql:// URL; by default plant.db in " + dataFolder().string())
        ->type_name("FILE-or-URL");
    program.add_flag("--demo", plant.demo, "Work in the demo plant, making it if need be");

    // init offers no --level, so the first administrator always has the highest one.
    User administrator{.login = "ADMIN", .name = "Administrator", .level = TopAccessLevel};
    CLI::App& init = *program.add_subcommand(
        "init", "Create the tables of a new plant and its first administrator: init [LOGIN], ADMIN by default");
    // The help shows what the variable holds at this call, so the defaults must be set before the
    // options are added.
    init.add_option("LOGIN", administrator.login, "The administrator's login")->capture_default_str();
    addNameOptions(init, administrator);
    PlantNames names;
    init.add_option("--company", names.company, "The company's name, at the head of every report")
        ->capture_default_str();
    init.add_option("--site", names.site, "The site's name, beneath the company's")->capture_default_str();
    init.add_option("--currency", names.currency, "The home currency, in which costs and prices are counted")
        ->capture_default_str();

    // Shared by `user add` and `user password`, which cannot both be given, as `user` requires
    // exactly one subcommand.
    User user;
    CLI::App& users = *program.add_subcommand("user", "Keep sign-ins")->require_subcommand(1);
    CLI::App& add = *users.add_subcommand("add", "Add a user");
    add.add_option("LOGIN", user.login)->required();
    addNameOptions(add, user);
    // A level out of range is refused by the parse, before any database is opened.
    add.add_option("--level", user.level, "The access level; the highest holds every right")
        ->check(CLI::Range(1, TopAccessLevel))
        ->capture_default_str();
    CLI::App& password = *users.add_subcommand("password", "Give a user a new password");
    password.add_option("LOGIN", user.login)->required();

    CLI::App& claims = *program.add_subcommand(
        "claims", "List the documents that forms are changing, after putting back those whose forms are gone");
    int claim = 0;
    CLI::App& endClaim = *claims.add_subcommand(
        "end", "Put back the document of claim NUMBER as its Cancel would, when its holder cannot be reached");
    endClaim.add_option("NUMBER", claim, "The claim's number, as korva claims lists it")->required();
    std::string role;
    CLI::App& grant = *program.add_subcommand(
        "grant", "On PostgreSQL: let ROLE do what a workstation does and no more: grant ROLE, run by the tables' "
                 "owner, and again after each upgrade");
    grant.add_option("ROLE", role, "The role that the workstations connect as")->required();

    // Returns from main by itself on a usage error, and also after --help or --version, so these
    // never reach the plant.
    CLI11_PARSE(program, argc, argv);
    try {
        // An App converts to true when it was named on the command line. `korva claims end 7`
        // names both claims and end, so endClaim has to be tested before claims; otherwise the
        // claims would be listed and none ended. With no subcommand at all, the desktop starts.
        if (init)
            createPlant(plant, administrator, names);
        else if (add)
            addSignIn(plant, user);
        else if (password)
            changePassword(plant, user.login);
        else if (endClaim)
            endDocumentClaim(plant, claim);
        else if (claims)
            listDocumentClaims(plant);
        else if (grant)
            grantWorkstation(plant, role);
        else
            runWorkstation(plant, argv[0]);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        // A message's "|" breaks its line in a message box, and here.
        std::string said = withoutDatabaseName(plant, failure.what());
        // Done after the database name is taken out: a name that contains "|" could no longer be
        // recognised once it was split.
        std::ranges::replace(said, '|', '\n');
        std::cerr << "korva: " << said << '\n';
        return EXIT_FAILURE;
    }
}
