#include "frame/registry.h"

#include <map>
#include <stdexcept>
#include <string>

namespace korva {

namespace {

/// Filled before any window opens, and only read afterwards.
std::map<std::string, Procedure, std::less<>>& windows()
{
    static std::map<std::string, Procedure, std::less<>> all;
    return all;
}

} // namespace

Procedure registeredWindow(std::string_view name)
{
    const auto found = windows().find(name);
    if (found == windows().end())
        throw std::logic_error("No window is registered as " + std::string(name) + ".");
    return found->second;
}

void registerWindow(std::string_view name, Procedure procedure)
{
    windows().insert_or_assign(std::string(name), std::move(procedure));
}

} // namespace korva
