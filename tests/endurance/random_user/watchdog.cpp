/*
 * Gathers programming errors from two sources: exceptions that come in through REPORT, and message
 * windows that show a database engine's complaint. REPORT merely remembers a fault, and inspect
 * throws it later in the thread of whoever drives the windows. The mutex guards the remembered
 * text between them.
 */
#include "endurance/random_user/watchdog.h"

#include "driver/controls.h"
#include "driver/failure.h"

#include <algorithm>
#include <system_error>
#include <typeinfo>

namespace korva::script {
namespace {

/// How the engines object to a statement. A DatabaseError as such may be a routine's proper refusal.
const Words EngineComplaints{"syntax error",
                             "no such ",
                             "\" does not exist",
                             "operator does not exist",
                             "ambiguous",
                             "invalid input",
                             "invalid byte",
                             "integer out of range",
                             "smallint out of range",
                             "bigint out of range",
                             "out of range for type",
                             "out of range: ",
                             "field overflow",
                             "integer overflow",
                             "too long for type",
                             "datatype mismatch",
                             "is of type",
                             "could not determine",
                             "division by zero",
                             "not-null",
                             "NOT NULL",
                             "has already failed",
                             "database is locked",
                             "deadlock"};

/// The program's own exceptions are all runtime errors; bad_optional_access, out_of_range and their like are not.
bool isRefusal(const std::exception& failure)
{
    // std::system_error derives from std::runtime_error, so it passes the first test and needs the
    // second to be ruled out. A failed file operation thus counts as a fault.
    return dynamic_cast<const std::runtime_error*>(&failure) && !dynamic_cast<const std::system_error*>(&failure);
}

} // namespace

void Watchdog::REPORT(const std::exception& failure)
{
    if (!isRefusal(failure)) {
        // The lock ends with this block, before the base class is called. A later fault replaces
        // an earlier one, and none is ever cleared, so from then on every inspect throws.
        const std::scoped_lock lock(mutex_);
        fault_ = std::string(typeid(failure).name()) + ": " + failure.what();
    }
    ERRORCLASS::REPORT(failure);
}

void Watchdog::inspect(const WindowView& window) const
{
    const std::scoped_lock lock(mutex_);
    // Comes before the look at the window, so that a fault is thrown whatever is on the screen.
    if (!fault_.empty())
        throw Failure("no programming error", fault_);
    if (!window.isMessage)
        return;
    const std::string text = textOf(messageOf(window));
    // The comparison heeds case and finds the words anywhere in the message, which is why not-null
    // is listed in both spellings.
    if (std::ranges::any_of(EngineComplaints,
                            [&](const std::string& words) { return text.find(words) != std::string::npos; }))
        throw Failure("statements that the engine takes", inQuotes(text));
}

} // namespace korva::script
