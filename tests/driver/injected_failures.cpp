#include "driver/injected_failures.h"

#include "platform/database/connection.h"
#include "platform/runtime/text.h"

#include <thread>

namespace korva::script {
namespace {

std::string plainSql(std::string text)
{
    std::erase_if(text, [](char character) { return character == '"' || character == '\''; });
    return lowerCase(text);
}

} // namespace

InjectedFailures::InjectedFailures()
{
    observeStatements([this, own = std::this_thread::get_id()](const std::string& statement) {
        if (std::this_thread::get_id() != own && strikes(statement))
            throw DatabaseError("Injected failure");
    });
}

InjectedFailures::~InjectedFailures()
{
    observeStatements(nullptr);
}

void InjectedFailures::add(const std::string& text, int occurrence)
{
    const std::scoped_lock lock(mutex_);
    injections_.push_back({text, occurrence});
}

std::vector<std::string> InjectedFailures::pending() const
{
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> texts;
    for (const Injection& injection : injections_)
        texts.push_back(injection.text);
    return texts;
}

bool InjectedFailures::strikes(const std::string& statement)
{
    const std::scoped_lock lock(mutex_);
    for (Injection& injection : injections_)
        if (plainSql(statement).find(plainSql(injection.text)) != std::string::npos)
            --injection.countdown;
    return std::erase_if(injections_, [](const Injection& each) { return each.countdown == 0; }) > 0;
}

} // namespace korva::script
