// korva-script: plays the scripts that docs/scripts.md describes.
#include "driver/player.h"

#include <CLI/CLI.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

namespace {

using namespace korva::script;

bool playInOwnProcess(const std::string& file, const Options& options)
{
    // Text still in the buffer would be copied into the child and written twice.
    std::cout.flush();
    const pid_t child = fork();
    // The child leaves here and never returns to the loop over the files.
    if (child == 0)
        std::exit(playScript(file, options) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    // A status of 0 means a normal exit with code 0, so a crash, a failed script and a failed fork
    // all give false.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

bool playAll(const std::vector<std::string>& files, const Options& options)
{
    // A single script needs no process of its own, since nothing is played after it; it also gets
    // no summary.
    if (files.size() == 1)
        return playScript(files.front(), options);
    std::size_t failed = 0;
    for (const std::string& file : files) {
        if (!playInOwnProcess(file, options)) {
            std::cerr << file << " failed\n";
            ++failed;
        }
    }
    std::cout << files.size() - failed << " passed, " << failed << " failed\n";
    return failed == 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    std::vector<std::string> files;
    std::string shots;
    CLI::App app("Plays scripts through KORVA's windows, each on a fresh database. See docs/scripts.md.");
    app.add_option("--database", options.server, "The PostgreSQL server to make the database on, in place of SQLite")
        ->type_name("URL");
    app.add_option("--workstation", options.workstation,
                   "With --database: grant the plant, once made, to this role as korva grant does, and play as it")
        ->type_name("ROLE");
    app.add_flag("--demo", options.demo, "Start from the demo plant, in place of empty tables");
    app.add_flag("--desktop", options.desktop, "Work the real widgets with synthesised keys and clicks");
    app.add_option("--shots", shots, "Where the steps shot and pdf write, with --desktop")->type_name("DIR");
    app.add_option("FILE", files, "The scripts; - is standard input")->required();
    // Returns from main by itself after a wrong option or a call for help.
    CLI11_PARSE(app, argc, argv);

    // Made absolute now, because a script is played in another working directory, where a relative
    // path would lead elsewhere. Without --desktop the folder is ignored and options.shots stays
    // empty.
    if (options.desktop && !shots.empty())
        options.shots = std::filesystem::absolute(shots);
    return playAll(files, options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
