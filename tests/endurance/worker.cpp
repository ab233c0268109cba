/*
 * Plays one approver at the windows, while others do the same with the same few documents. work
 * draws a deed, a kind of document and a login, and create or actOn carries it out through the
 * person. The journal gets a begin and an end for each deed, with its outcome. isRefused sorts the
 * messages: a refusal that another user's work explains is answered and the work goes on, any
 * other message is thrown as a Failure.
 */
#include "endurance/worker.h"

#include "driver/failure.h"
#include "platform/schema/inspection.h"

#include <algorithm>

namespace korva::endurance {

namespace {

/// So few that the workers keep meeting on them.
constexpr int DocumentsInDemand = 3;

// Compared with the start of a message, so an entry may stop where the text begins to vary, as
// after "has changed ".
constexpr std::string_view Refusals[]{
    "Access denied !|Another user must approve first.",
    "Access denied !|Another user must unapprove first.",
    "Access denied !|Another user has voided this document.",
    "Access denied !|Cannot create Location Transfer due to insufficient stock.",
    "Another user has approved or voided this document.",
    "Another user has changed ",
    "Cannot void approved transaction",
    "A record with the same key already exists in INItemInspectSheet.", // both took one receipt line
};

/// Of the documents that OK has completed, and so given approval rows.
std::vector<std::string> newestNumbers(DocumentKind kind)
{
    const DocumentTables& tables = tablesOf(kind);
    const Columns key = tables.header.primaryKey().columns;
    Query rows = from(tables.approvals);
    // Ties the approval rows to their header column by column. This relies on the key of the
    // approvals beginning with the header's key columns in the same order.
    for (std::size_t place = 0; place < key.size(); ++place)
        rows = rows.where(*tables.approvals.primaryKey().columns[place] == *key[place]);

    const Query completed = from(tables.header).where(exists(rows));
    std::vector<std::string> numbers;
    for (const Record& header : completed.orderBy(tables.number, Direction::Descending).limit(DocumentsInDemand).rows())
        numbers.push_back(header[tables.number]);
    // May be fewer than asked for, or none, in which case work creates a document instead.
    return numbers;
}

} // namespace

Worker::Worker(const Journal& journal, unsigned seed) : journal_(journal), random_(seed) {}

int Worker::below(int limit)
{
    // The distribution includes both ends, hence the minus one. The limit must be at least 1, or
    // the range would be upside down.
    return std::uniform_int_distribution(0, limit - 1)(random_);
}

void Worker::become(const std::string& login)
{
    login_ = login;
    person_.does({{"login", login}});
}

void Worker::work()
{
    using enum Verb;
    // The repeats are weights: of ten draws five approve, two create, two unapprove and one voids.
    constexpr Verb Mix[]{Create, Create, Approve, Approve, Approve, Approve, Approve, Unapprove, Unapprove, Void};
    const Verb verb = Mix[below(std::ssize(Mix))];
    const Paperwork& paperwork = allPaperwork()[below(std::ssize(allPaperwork()))];
    // Just a snapshot: until the deed is done, others may have approved or voided the same
    // document, and their refusals are what isRefused expects.
    const std::vector<std::string> numbers = newestNumbers(paperwork.kind);
    become(below(2) == 0 ? "QC1" : "QC2");
    if (verb == Create || numbers.empty())
        create(paperwork);
    else if (verb != Void || tablesOf(paperwork.kind).voided)
        actOn(paperwork, numbers[below(std::ssize(numbers))], verb);
}

void Worker::workThroughEverything()
{
    for (const Paperwork& paperwork : allPaperwork()) {
        become("QC1");
        const std::string number = create(paperwork).value();
        const bool voidable = tablesOf(paperwork.kind).voided;
        // The order matters, as Unapprove needs the approval just given. Void gets a fresh
        // document that nobody has approved.
        if (!actOn(paperwork, number, Verb::Approve) || !actOn(paperwork, number, Verb::Unapprove)
            || (voidable && !actOn(paperwork, create(paperwork).value(), Verb::Void)))
            throw script::Failure("every deed is acknowledged in " + paperwork.list, "a refusal");
    }
}

std::optional<std::string> Worker::create(const Paperwork& paperwork)
{
    person_.does({{"open", paperwork.list}, {"press", "Insert"}, {"choose", "Transaction Type", paperwork.type}});
    person_.does(paperwork.source);
    if (paperwork.kind == DocumentKind::InspectionSheet) {
        const int taken = from(INIIS).where(INIIS.OrderNo == LongReceipt).max(INIIS.OrderLineNo);
        // With 4 as the highest line taken, this types 5 or 6. Workers who read the same highest
        // number can therefore collide, but need not.
        const std::string line = std::to_string(taken + 1 + below(2));
        person_.does({{"type", "Line No", line}});
        // isRefused comes first because it also answers the message, which has to be gone before
        // Cancel can be pressed.
        if (isRefused() || person_.field("Line No") != line) {
            person_.does({{"press", "Cancel"}, {"press", "Exit"}});
            return std::nullopt;
        }
    }
    person_.does(paperwork.details);
    person_.does({{"press", "OK"}});

    const std::string number = person_.current("No");
    // The deed needs the number, which is read after OK, so here begin and end are both written
    // once the document is there.
    journal_.begin({Verb::Create, paperwork.kind, number, login_});
    journal_.end(true);
    person_.does({{"press", "Exit"}});
    return number;
}

bool Worker::actOn(const Paperwork& paperwork, const std::string& number, Verb verb)
{
    person_.does({{"open", paperwork.list}, {"sort", "No"}, {"type", "Search", number}, {"row", number}});
    const Deed deed{verb, paperwork.kind, number, login_};
    // Unapproving is done on the form, voiding in the list, and approving on the form one time in
    // three.
    const bool onForm = verb == Verb::Unapprove || (verb == Verb::Approve && below(3) == 0);
    const bool acknowledged = onForm ? actOnForm(deed) : actInList(deed);
    person_.does({{"press", "Exit"}, {"expect", "windows", "0"}});
    return acknowledged;
}

bool Worker::actInList(const Deed& deed)
{
    // Begun before the button is pressed, so that the moment at which the deed takes effect lies
    // between begin and end.
    journal_.begin(deed);
    const bool pressed = person_.pressesIfEnabled(deed.verb == Verb::Void ? "Void" : "Approve");
    if (person_.message().value_or("").starts_with("Are you sure"))
        person_.does({{"message", "...", "Yes"}});
    // A button that is disabled counts as not acknowledged, and then no message is looked for.
    const bool acknowledged = pressed && !isRefused();
    journal_.end(acknowledged);
    return acknowledged;
}

/// The form's one button does whichever the user's row is open to.
bool Worker::actOnForm(Deed deed)
{
    person_.does({{"press", "Change"}, {"tab", "Approval"}, {"list", "1"}, {"row", login_}});
    // Another worker under the same login may have turned the row since the deed was drawn. The
    // journal must hold what the button really does, so an Approve can become an Unapprove here,
    // which is why the deed is taken by value.
    deed.verb = person_.sees("Unapprove") ? Verb::Unapprove : Verb::Approve;
    journal_.begin(deed);
    const bool pressed = person_.pressesIfEnabled(deed.verb == Verb::Unapprove ? "Unapprove" : "Approve");
    const bool acknowledged = pressed && !isRefused();
    journal_.end(acknowledged);

    // OK renews the approval rows of a document that nobody has approved.
    if (below(2) == 0 || !person_.pressesIfEnabled("OK") || isRefused())
        person_.does({{"press", "Cancel"}});
    // Tells of the button alone; whether the form was then saved or cancelled makes no difference.
    return acknowledged;
}

bool Worker::isRefused()
{
    const std::optional<std::string> text = person_.message();
    if (!text)
        return false;
    // Another user's form is changing the document: its number comes first.
    const bool claimed = text->find(" is being changed by ") != std::string::npos;
    if (!claimed
        && std::ranges::none_of(Refusals, [&](std::string_view refusal) { return text->starts_with(refusal); }))
        throw script::Failure("a refusal that another user's work accounts for", *text);
    person_.does({{"message", *text}});
    return true;
}

} // namespace korva::endurance
