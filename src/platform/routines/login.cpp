/*
 * Holds the function that names the current login; it must be set before currentLogin() is called.
 */
#include "platform/routines/login.h"

namespace korva::DBA {

namespace {

std::string (*source)() = nullptr;

} // namespace

void setLoginSource(std::string (*login)())
{
    source = login;
}

std::string currentLogin()
{
    return source();
}

} // namespace korva::DBA
