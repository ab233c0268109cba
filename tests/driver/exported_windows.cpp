/*
 * Finds an exported window in a table built from exports.def, turns a script's words into C
 * arguments and calls the window on a new thread. The keys given to fetchFirst wait for the next
 * open, which reads their rows and has the new thread put them into the record buffers before the
 * call. When the call returns, the same thread keeps the response and the buffers as the outcome.
 * The outcome and the count of calls under way are shared with these threads under the mutex, and
 * the object must outlive them.
 */
#include "driver/exported_windows.h"

#include "driver/failure.h"
#include "library/exports.h"
#include "platform/database/query.h"
#include "platform/harbu/request.h"
#include "platform/runtime/display.h"
#include "platform/runtime/text.h"

#include <utility>

namespace korva::script {
namespace {

/// Each turns a script's word into the C type of its name.
namespace argument {

// Points into the word itself, which must therefore live until the call returns. The window thread
// owns a copy of the words for this.
[[maybe_unused]] abi::STRING STRING(const std::string& word)
{
    return word.c_str();
}

abi::LONG LONG(const std::string& word)
{
    return static_cast<abi::LONG>(numberOf(word));
}

abi::SHORT SHORT(const std::string& word)
{
    return static_cast<abi::SHORT>(numberOf(word));
}

abi::DATE DATE(const std::string& word)
{
    return word.empty() ? 0 : dateOf(word).number();
}

} // namespace argument

struct Entry {
    Words parameters;
    void (*call)(void* symbol, const Words& arguments);
};

// The function's type is deduced from the values, so each must have its exact C type: an int in
// place of a SHORT would call through a wrong signature.
template <typename... Arguments>
void callWith(void* symbol, Arguments... arguments)
{
    reinterpret_cast<void (*)(Arguments...)>(symbol)(arguments...);
}

// The macros make one entry of each line in exports.def. WINDOW2(ABC, run, STRING, LONG), say,
// gives the key "ABC", the parameters {"STRING", "LONG"} and a function that converts words 0 and
// 1.
const std::map<std::string, Entry> entries{
#define WINDOW0(name, procedure) {#name, {{}, [](void* symbol, const Words&) { callWith(symbol); }}},
#define WINDOW1(name, procedure, first)                                                                                \
    {#name, {{#first}, [](void* symbol, const Words& words) { callWith(symbol, argument::first(words[0])); }}},
#define WINDOW2(name, procedure, first, second)                                                                        \
    {#name, {{#first, #second}, [](void* symbol, const Words& words) {                                                 \
                 callWith(symbol, argument::first(words[0]), argument::second(words[1]));                              \
             }}},
#include "library/exports.def"
#undef WINDOW0
#undef WINDOW1
#undef WINDOW2
};

/// So that a malformed argument fails the step, not the window's thread.
void checkArguments(const Entry& entry, const Words& arguments)
{
    if (arguments.size() != entry.parameters.size())
        throw Failure("the arguments (" + joined(entry.parameters, ", ") + ")", inQuotes(arguments));
    // The conversions run only for the exceptions they throw, and their results are dropped.
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (entry.parameters[index] == "DATE")
            argument::DATE(arguments[index]);
        else if (entry.parameters[index] != "STRING")
            argument::LONG(arguments[index]);
    }
}

// Cuts the request off the front: "change 5" answers RequestChange and leaves "5". Any other first
// word stays, as an argument.
Request takeRequest(Words& arguments)
{
    static const std::map<std::string, Request> requests{{"insert", RequestInsert},
                                                         {"change", RequestChange},
                                                         {"delete", RequestDelete},
                                                         {"select", RequestSelect},
                                                         {"view", RequestView}};
    const auto found = arguments.empty() ? requests.end() : requests.find(arguments.front());
    if (found == requests.end())
        return RequestNone;
    arguments.erase(arguments.begin());
    return found->second;
}

} // namespace

Words ExportedWindows::names()
{
    Words all;
    for (const auto& [name, entry] : entries)
        all.push_back(name);
    return all;
}

void ExportedWindows::fetchFirst(const Table& table, std::vector<Value> key)
{
    // A second key for the same table replaces the first.
    toFetch_[&table] = std::move(key);
}

void ExportedWindows::open(const std::string& name, Words arguments)
{
    const auto entry = entries.find(upperCase(name));
    void* const symbol = dlsym(library_, upperCase(name).c_str());
    if (entry == entries.end() || !symbol)
        throw Failure("an exported window", inQuotes(name));
    // Must come before the check, which counts the arguments without the request.
    const Request request = takeRequest(arguments);
    checkArguments(entry->second, arguments);

    const std::scoped_lock lock(mutex_);
    // Forgets the earlier call before the new one starts, so outcome cannot answer with a stale
    // result.
    outcome_.reset();
    ++unreturned_;
    // The captures are evaluated on the calling thread, so a row that is not there fails the step
    // and not the window.
    startWindowThread([this, symbol, request, arguments, call = entry->second.call, rows = readRowsToFetch()] {
        for (const auto& [table, row] : rows)
            table->buffer() = {row, row};
        GLOBALREQUEST = request;
        call(symbol, arguments);
        keepOutcome();
    });
}

ExportedWindows::Outcome ExportedWindows::outcome() const
{
    const std::scoped_lock lock(mutex_);
    if (!outcome_)
        throw Failure("the opened window has returned", "it has not");
    return *outcome_;
}

bool ExportedWindows::allReturned() const
{
    const std::scoped_lock lock(mutex_);
    return unreturned_ == 0;
}

std::map<const Table*, Record> ExportedWindows::readRowsToFetch()
{
    std::map<const Table*, Record> rows;
    // The exchange empties the list first, so the rows serve this one call.
    for (const auto& [table, key] : std::exchange(toFetch_, {})) {
        const std::optional<Record> row = findRow(*table, key);
        if (!row)
            throw Failure("the row of " + std::string(table->name()) + " to fetch", "no such row");
        rows.emplace(table, *row);
    }
    return rows;
}

// Runs on the window's thread, after the call. The outcome and the count change under one lock, so
// whoever sees that all calls have returned also finds the outcome of the last.
void ExportedWindows::keepOutcome()
{
    Outcome outcome{static_cast<int>(GLOBALRESPONSE)};
    for (const Table* table : catalogue())
        outcome.buffers.emplace(table, table->buffer().current);
    const std::scoped_lock lock(mutex_);
    outcome_ = std::move(outcome);
    --unreturned_;
}

Date dateOf(const std::string& word)
{
    const std::optional<Date> date = Date::parse(word);
    if (!date)
        throw Failure("a date such as 2024-03-15", inQuotes(word));
    return *date;
}

} // namespace korva::script
