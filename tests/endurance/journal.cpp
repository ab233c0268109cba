/*
 * Appends short notes to a text file and later replays them to judge the database. Each note
 * carries the process id of its writer, and readHistory() pairs an answer with the deed that the
 * same process began before it, so begin() has to come before end(). contradictions() then groups
 * the deeds that were not refused by document number and compares each group with the stored
 * document, its approvers and the exception log. Nothing is cached: each question reads the file
 * anew.
 */
#include "endurance/journal.h"

#include "platform/routines/approval.h"
#include "platform/schema/exception_log.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <map>
#include <utility>

namespace korva::endurance {

namespace {

// CutShort is also the state of a deed still open. It may or may not have reached the database, so
// the checks accept either result.
enum class Outcome { CutShort, Refused, Acknowledged };

/// Time is counted in notes.
struct Attempt : Deed {
    int began = 0;
    int ended = std::numeric_limits<int>::max();
    Outcome outcome = Outcome::CutShort;
};

using Attempts = std::vector<Attempt>;
using Faults = std::vector<std::string>;

struct History {
    Attempts attempts;
    int kills = 0;
};

History readHistory(const std::filesystem::path& file)
{
    History history;
    std::map<pid_t, std::size_t> unfinished;
    std::ifstream notes(file);
    pid_t process = 0;
    std::string word;
    // The time is the position of the note in the file. The begin branch has to read its four
    // further fields, or the next round would take one for a process id.
    for (int time = 0; notes >> process >> word; ++time) {
        if (word == "begin") {
            int verb = 0, kind = 0;
            std::string number, login;
            notes >> verb >> kind >> number >> login;
            // The index is taken before the push, and stays good when the vector grows, as a
            // pointer would not.
            unfinished[process] = history.attempts.size();
            history.attempts.push_back({{Verb(verb), DocumentKind(kind), number, login}, time});
        } else if (word == "killed") {
            ++history.kills;
        } else if (word == "gone") {
            // The map is emptied as it is walked, so a later process with a reused id cannot
            // answer for a dead one. The outcome stays CutShort.
            for (const auto& [owner, index] : std::exchange(unfinished, {}))
                history.attempts[index].ended = time;
        } else {
            Attempt& attempt = history.attempts[unfinished.extract(process).mapped()];
            attempt.ended = time;
            attempt.outcome = word == "acknowledged" ? Outcome::Acknowledged : Outcome::Refused;
        }
    }
    return history;
}

int countOf(const Attempts& attempts, Verb verb)
{
    return static_cast<int>(std::ranges::count(attempts, verb, &Attempt::verb));
}

int countAcknowledged(Attempts attempts, Verb verb)
{
    std::erase_if(attempts, [](const Attempt& each) { return each.outcome != Outcome::Acknowledged; });
    return countOf(attempts, verb);
}

/// How many lines of each text the log has.
using Log = std::map<std::string, int>;

/// The row must be as a deed left it that no acknowledged one came wholly after.
void checkApproval(const std::string& number, const Approver& row, Attempts attempts, Log& log, Faults& faults)
{
    std::erase_if(attempts, [&](const Attempt& each) {
        return each.login != row.login || (each.verb != Verb::Approve && each.verb != Verb::Unapprove);
    });
    // The attempts are in the order they began, so this ends as the start of the last acknowledged
    // one. With an acknowledged Approve from 0 to 1 and Unapprove from 2 to 3, settled is 2 and
    // only the Unapprove ends later, so the row must not be approved. Had they run from 3 to 4 and
    // from 2 to 5, either state would pass.
    int settled = -1;
    for (const Attempt& each : attempts) {
        if (each.outcome == Outcome::Acknowledged)
            settled = each.began;
    }
    const bool explained = (settled < 0 && !row.approved) || std::ranges::any_of(attempts, [&](const Attempt& each) {
                               return each.ended > settled && (each.verb == Verb::Approve) == row.approved;
                           });
    if (!explained)
        faults.push_back(number + (row.approved ? " has" : " has lost") + " the approval of " + row.login);

    const int logged = log["Supervisor (" + row.login + ") approve transaction no " + number];
    // A second approval needs an unapproval in between. Three Approve attempts, one Unapprove and
    // an approved row allow min(3, 1 + 1) = 2 lines. Attempts cut short count too, so this is a
    // ceiling.
    if (logged > std::min(countOf(attempts, Verb::Approve), countOf(attempts, Verb::Unapprove) + row.approved))
        faults.push_back("The log has more approvals of " + number + " by " + row.login + " than were made");
}

/// `attempts` are those on one document that were not refused.
void checkDocument(const Attempts& attempts, Log& log, Faults& faults)
{
    const Deed& first = attempts.front();
    const DocumentTables& tables = tablesOf(first.kind);
    const std::optional<Record> header = from(tables.header).where(tables.number == first.number).first();
    if (!header)
        return faults.push_back(first.number + " is lost");
    if (countOf(attempts, Verb::Create) > 1)
        faults.push_back(first.number + " was given to two documents");

    const bool isVoid = tables.voided && (*header)[*tables.voided] != 0;
    // A Void that was cut short explains both states; an acknowledged one explains only a void
    // document.
    if (isVoid ? countOf(attempts, Verb::Void) == 0 : countAcknowledged(attempts, Verb::Void) > 0)
        faults.push_back(first.number + (isVoid ? " is void by itself" : " is no longer void"));

    const Document document = Document::of(first.kind, *header);
    const Approvers approvers = approversOf(document);
    if (approvers.empty() || !from(tables.lines).where(document.rowsIn(tables.lines)).any())
        faults.push_back(first.number + " has lost its lines or its approvers");
    for (const Approver& row : approvers)
        checkApproval(first.number, row, attempts, log, faults);
}

} // namespace

void Journal::note(const std::string& words) const
{
    // One write, so that the notes of two processes never mix.
    std::ofstream(file_, std::ios::app) << std::to_string(getpid()) + ' ' + words + '\n';
}

void Journal::begin(const Deed& deed) const
{
    // The enums go out as numbers, in the field order that readHistory() reads.
    note("begin " + std::to_string(int(deed.verb)) + ' ' + std::to_string(int(deed.kind)) + ' ' + deed.number + ' '
         + deed.login);
}

void Journal::end(bool acknowledged) const
{
    note(acknowledged ? "acknowledged" : "refused");
}

void Journal::noteKill() const
{
    note("killed");
}

void Journal::noteAllGone() const
{
    note("gone");
}

int Journal::kills() const
{
    return readHistory(file_).kills;
}

std::string Journal::summary() const
{
    const Attempts attempts = readHistory(file_).attempts;
    const auto done = [&](Verb verb) { return std::to_string(countAcknowledged(attempts, verb)); };
    const auto with = [&](Outcome outcome) {
        return std::to_string(std::ranges::count(attempts, outcome, &Attempt::outcome));
    };
    return done(Verb::Create) + " created, " + done(Verb::Approve) + " approved, " + done(Verb::Unapprove)
           + " unapproved, " + done(Verb::Void) + " voided, " + with(Outcome::Refused) + " refused, "
           + with(Outcome::CutShort) + " cut short";
}

std::vector<std::string> Journal::contradictions() const
{
    std::map<std::string, Attempts> byNumber;
    // Adding in file order keeps each group sorted by beginning, on which checkApproval() relies.
    for (const Attempt& attempt : readHistory(file_).attempts) {
        if (attempt.outcome != Outcome::Refused)
            byNumber[attempt.number].push_back(attempt);
    }
    Log log;
    for (const Record& line : from(VQEL).select({VQEL.EventStr}).rows())
        ++log[line[VQEL.EventStr]];

    Faults faults;
    for (const auto& [number, attempts] : byNumber)
        checkDocument(attempts, log, faults);
    return faults;
}

} // namespace korva::endurance
