#include "support/processes.h"

#include "platform/database/connection.h"

#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

namespace korva {

namespace {

/// Leaves with _exit, since the destructors of the parent's objects would remove its database.
[[noreturn]] void runChild(int number, const std::function<void(int)>& work)
{
    try {
        work(number);
        disconnect();
        _exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        std::cerr << "Process " << number << " failed: " << error.what() << std::endl;
        _exit(EXIT_FAILURE);
    }
}

bool succeeded(pid_t child)
{
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace

bool inProcesses(int count, const std::function<void(int)>& work)
{
    disconnect(); // SQLite's locks go wrong in a child that inherits an open file
    std::cout.flush();
    std::vector<pid_t> children;
    for (int number = 0; number < count; ++number) {
        children.push_back(fork());
        if (children.back() == 0)
            runChild(number, work);
    }
    bool all = true;
    for (const pid_t child : children)
        all = succeeded(child) && all;
    return all;
}

} // namespace korva
