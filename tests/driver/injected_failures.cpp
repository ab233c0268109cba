/*
 * Watches the statements that the database layer reports and, on threads other than the one that
 * made the object, throws in place of a statement or lets a second thread change the data before
 * it. The injections wait in one list under a mutex, where strike counts them down and takes out
 * those that are due. The observer holds a pointer to the object, so the destructor unhooks it
 * before the list goes away.
 */
#include "driver/injected_failures.h"

#include "platform/database/connection.h"
#include "platform/runtime/text.h"

#include <algorithm>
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
        // Set in the helper thread below, so that the statements of the change itself neither
        // count down nor strike.
        thread_local bool anotherUser = false;
        if (std::this_thread::get_id() == own || anotherUser)
            return;
        const std::optional<Injection> struck = strike(statement);
        if (!struck)
            return;
        if (struck->meanwhile.empty())
            throw DatabaseError("Injected failure");
        std::exception_ptr failure;
        std::thread([&] {
            anotherUser = true;
            try {
                executeScript(struck->meanwhile);
            } catch (...) {
                // An exception that left the helper thread would end the process, so it is carried
                // over and thrown again in the thread that waits.
                failure = std::current_exception();
            }
        }).join();
        if (failure)
            std::rethrow_exception(failure);
    });
}

InjectedFailures::~InjectedFailures()
{
    observeStatements(nullptr);
}

void InjectedFailures::add(const std::string& text, int occurrence)
{
    const std::scoped_lock lock(mutex_);
    injections_.push_back({text, occurrence, {}});
}

void InjectedFailures::addChange(const std::string& text, const std::string& meanwhile)
{
    const std::scoped_lock lock(mutex_);
    injections_.push_back({text, 1, meanwhile});
}

std::vector<std::string> InjectedFailures::pending() const
{
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> texts;
    for (const Injection& injection : injections_)
        texts.push_back(injection.text);
    return texts;
}

std::optional<InjectedFailures::Injection> InjectedFailures::strike(const std::string& statement)
{
    const std::scoped_lock lock(mutex_);
    // With an occurrence of 2, the first match leaves 1 and the second 0, which is due. A
    // countdown must start at 1 or more, since 0 would be due at once, whatever the statement.
    for (Injection& injection : injections_)
        if (plainSql(statement).find(plainSql(injection.text)) != std::string::npos)
            --injection.countdown;
    const auto due = std::ranges::find(injections_, 0, &Injection::countdown);
    if (due == injections_.end())
        return std::nullopt;
    const Injection struck = *due;
    std::erase_if(injections_, [](const Injection& each) { return each.countdown == 0; });
    return struck;
}

} // namespace korva::script
