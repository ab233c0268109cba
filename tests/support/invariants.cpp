/*
 * Searches a database for contradictions that no sequence of actions, however concurrent, should
 * leave, and returns a sentence for each. `brokenInvariants` runs the checks inside one read-only
 * transaction; they append to a shared list and do not stop at the first fault. Some run once per
 * kind of document, through the tables that `tablesOf` gives, and others once for the whole
 * database. The log checks rely on `forgetLinesOfFreedNumbers` having removed the lines of numbers
 * that no document bears any more, before such a number is given out again.
 */
#include "support/invariants.h"

#include "platform/database/write.h"
#include "platform/routines/approval.h"
#include "platform/routines/document_descriptions.h"
#include "platform/routines/stock.h"
#include "platform/runtime/text.h"
#include "platform/schema/claims.h"
#include "platform/schema/exception_log.h"
#include "platform/schema/inspection.h"
#include "platform/schema/inventory.h"

#include <algorithm>
#include <map>
#include <set>

namespace korva {

namespace {

using Faults = std::vector<std::string>;

struct KindInLog {
    DocumentKind kind;
    std::string name; ///< in capitals, since the lines of approvals and of saves may differ in case
};

std::vector<KindInLog> kinds()
{
    std::vector<KindInLog> all;
    for (const DocumentDescription& description : documentDescriptions())
        all.push_back({description.kind, upperCase(description.name)});
    return all;
}

// A kind without a column for voiding is never void.
bool isVoid(const DocumentTables& tables, const Record& header)
{
    return tables.voided && header[*tables.voided] != 0;
}

// Rows without a number are left out, since several documents may still be waiting for one.
void checkNumbers(const Field<std::string>& number, Faults& faults)
{
    std::set<std::string> seen;
    for (const Record& row : from(number.table()).where(isSet(number)).select({number}).rows()) {
        // `insert` reports false for a number already seen, so a number borne three times gives
        // two faults.
        if (!seen.insert(row[number]).second)
            faults.push_back(number.label() + " repeats the number " + row[number]);
    }
}

// A type leads to its approval set, and the set to the key under which its rules are stored.
ApprovalRules rulesOf(const std::string& type)
{
    return approvalRules(
        from(MFTT).innerJoin(VQA2, VQA2.ApprovalSet == MFTT.ApprovalSet).where(MFTT.TrType == type).value(VQA2.PK));
}

void checkApprovals(DocumentKind kind, Faults& faults)
{
    const DocumentTables& tables = tablesOf(kind);
    for (const Record& header : from(tables.header).rows()) {
        const std::string name = std::string(tables.header.name()) + ' ' + header[tables.number];
        const Approvers approvers = approversOf(Document::of(kind, header));
        const bool approved = header[tables.approved] != 0;
        // Neither the header nor a single approval row may still be approved once the document is
        // void.
        if (isVoid(tables, header) && (approved || std::ranges::any_of(approvers, &Approver::approved)))
            faults.push_back(name + " is both approved and void");
        // The flag in the header is compared with a fresh verdict from the rules and rows, so it
        // is a fault both when it is set too early and when it is missing.
        if (approved != isSatisfied(rulesOf(header[tables.type]), approvers))
            faults.push_back(name + (approved ? " is" : " is not") + " approved, against its approval rows");
    }
}

void checkTransfers(Faults& faults)
{
    const Query made = from(INT4).where(INT4.TransCode == InventoryTranscode::LocationTransfer
                                        && INT4.POS_StationID == "9" && isClear(INT4.Void_));
    // Per sheet, the transfers found and the number due, which is 0 or 1. A sheet first met
    // through `operator[]` starts at 0 and 0, so a transfer without a due sheet ends as 1 against
    // 0, and a sheet without its transfer as 0 against 1.
    std::map<std::string, std::pair<int, int>> foundAndDue;
    for (const Record& transfer : made.rows()) {
        ++foundAndDue[transfer[INT4.TrManualRef]].first;
        const Query lines = from(INT2).where(INT2.SiteID == transfer[INT4.SiteID] && INT2.Sys == transfer[INT4.Sys]);
        // An issue of -5 and an arrival of 5 make two lines with the sum 0.
        if (lines.count() != 2 || lines.sum(INT2.QT) != 0)
            faults.push_back("Transfer " + transfer[INT4.TrNo] + " is not one issue and the same arrival");
    }
    // A transfer is due for an approved sheet that accepted a quantity and whose type asks for
    // one.
    const Query moving = from(INIIS)
                             .innerJoin(MFTT, MFTT.TrType == INIIS.TrType)
                             .where(isSet(INIIS.Approved) && INIIS.QtyAccepted > 0 && MFTT.CreateLocTrf_ == 1);
    for (const Record& sheet : moving.select({INIIS.LaNo}).rows())
        foundAndDue[sheet[INIIS.LaNo]].second = 1;

    for (const auto& [sheet, counts] : foundAndDue) {
        // Two transfers for one sheet are caught here as well, as 2 against 1.
        if (const auto [found, due] = counts; found != due)
            faults.push_back("Sheet " + sheet + " has " + std::to_string(found) + " transfers, not "
                             + std::to_string(due));
    }
}

/// Of the places that transfers touch; the rest of the stock is not this program's doing.
void checkStock(Faults& faults)
{
    // A set, so that a place touched by many transfers is checked and reported once.
    std::set<std::pair<std::string, std::string>> places;
    for (const Record& line : from(INT2).where(INT2.Transcode == InventoryTranscode::LocationTransfer).rows())
        places.emplace(line[INT2.ItemID], line[INT2.LocationID]);
    for (const auto& [item, location] : places) {
        if (stockOnHand(item, location) < 0)
            faults.push_back("The stock of " + item + " at " + location + " is negative");
    }
}

/// In SQL of its own, because a table may be its own parent.
bool hasOrphans(const Table& table, const Relation& relation)
{
    // For a key of A and B, `refers` becomes "child.A IS NOT NULL AND child.B IS NOT NULL AND "
    // and `matches` pairs the columns by position. The AND at the end of `refers` is wanted,
    // because NOT EXISTS follows it. A row with a NULL in one of the columns refers to nothing and
    // is no orphan.
    std::string refers;
    std::string matches;
    for (std::size_t place = 0; place < relation.columns.size(); ++place) {
        const std::string column = "child." + quotedIdentifier(relation.columns[place]->name());
        const std::string key = "parent." + quotedIdentifier(relation.parent.primaryKey().columns[place]->name());
        refers += column + " IS NOT NULL AND ";
        matches += (place == 0 ? "" : " AND ") + key + " = " + column;
    }
    const std::string parents =
        "SELECT 1 FROM " + quotedIdentifier(relation.parent.name()) + " parent WHERE " + matches;
    const std::string children = "SELECT 1 FROM " + quotedIdentifier(table.name()) + " child WHERE " + refers;
    // One orphan settles the answer, so the search stops at the first.
    return !execute({children + "NOT EXISTS (" + parents + ") LIMIT 1"}).rows.empty();
}

void checkRelations(Faults& faults)
{
    for (const Table* table : catalogue()) {
        for (const Relation* relation : table->relations()) {
            if (hasOrphans(*table, *relation))
                faults.push_back(std::string(table->name()) + " has rows without their "
                                 + std::string(relation->parent.name()));
        }
    }
}

/// The database keeps such a table by itself, as its declaration says, however many wrote at once.
void checkKeptKeys(Faults& faults)
{
    // Only tables declared as keys of another have something to compare; the rest are skipped.
    for (const Table* kept : catalogue()) {
        const KeysOf* keys = kept->keysOf();
        if (!keys)
            continue;
        // The base table goes by its prefix, the name that `same` uses for its columns.
        const std::string base = quotedIdentifier(keys->base.name()) + ' ' + quotedIdentifier(keys->base.prefix());
        std::string same;
        for (const ColumnRef column : keys->base.primaryKey().columns) {
            const std::string name = quotedIdentifier(column->name());
            same +=
                (same.empty() ? "" : " AND ") + quotedIdentifier(keys->base.prefix()) + '.' + name + " = kept." + name;
        }
        const std::string held = "SELECT 1 FROM " + quotedIdentifier(kept->name()) + " kept WHERE " + same;
        // The parentheses keep an OR inside the declared condition from combining with the AND
        // that is appended to it.
        const std::string due = "SELECT 1 FROM " + base + " WHERE (" + std::string(keys->where) + ')';
        // The two queries look in opposite directions: this one for base rows that satisfy the
        // condition but have no kept key, the next for kept keys without such a base row. Either
        // alone would miss half of the differences.
        if (!execute({due + " AND NOT EXISTS (" + held + ") LIMIT 1"}).rows.empty())
            faults.push_back(std::string(kept->name()) + " lacks a key");
        if (!execute({"SELECT 1 FROM " + quotedIdentifier(kept->name()) + " kept WHERE NOT EXISTS (" + due + " AND "
                      + same + ") LIMIT 1"})
                 .rows.empty())
            faults.push_back(std::string(kept->name()) + " holds a key too many");
    }
}

/// Once the plant has been opened again, no form that is gone still holds a document, and each claim keeps the header
/// of what it claims, unless the document is new.
void checkClaims(Faults& faults)
{
    for (const Record& claim : from(MFDCL).rows()) {
        const std::string named = "The claim on " + claim[MFDCL.Number];
        // This holds only after the plant has been opened again, as a form that ended abruptly
        // leaves its claim until then.
        if (holderHasEnded(claim[MFDCL.Holder]))
            faults.push_back(named + " of a form that is gone was not put back");
        const auto kind = static_cast<DocumentKind>(claim[MFDCL.Kind]);
        // The kept copy lies in a table that belongs to the header's table, so the kind stored in
        // the claim decides where to look.
        const MF_ClaimKept& header = keptRowsOf(tablesOf(kind).header);
        if (claim[MFDCL.IsNew] == 0 && !from(header).where(header.ClaimID == claim[MFDCL.ClaimID]).any())
            faults.push_back(named + " keeps nothing to put back");
    }
}

/// Every line of the log about a document ends with these words and its number.
constexpr std::string_view BeforeNumber = " transaction no ";

/// Only what cannot be undone can be told from the documents as they are now: each is created once and voided for
/// good. A line may outlive its document, and those of a number that another document bore before have been forgotten.
void checkLog(const KindInLog& kind, Faults& faults)
{
    const DocumentTables& tables = tablesOf(kind.kind);
    for (const std::string action : {"create", "void"}) {
        // For a void this is ") void transaction no ", and what follows it in the line is the
        // number.
        const std::string words = ") " + action + std::string(BeforeNumber);
        std::set<std::string> seen;
        for (const Record& line : from(VQEL).where(contains(VQEL.EventStr, words)).rows()) {
            const std::string text = line[VQEL.EventStr];
            const std::size_t start = text.find(words);
            // Without this test, a line in which `find` sees no such words would give `npos`, and
            // the sum below would wrap round to a wrong place. The kind is compared as well,
            // because documents of different kinds may bear the same number.
            if (start == std::string::npos || upperCase(line[VQEL.Submenu]) != kind.name)
                continue;
            const std::string number = text.substr(start + words.size());
            const std::optional<Record> header = from(tables.header).where(tables.number == number).first();
            // The number is noted even if its document is gone, but a fault needs a header that
            // still exists.
            const bool repeated = !seen.insert(number).second;
            // A second line for the same action is one too many, and a line about a void needs a
            // document that is void now.
            if (header && (repeated || (action == "void" && !isVoid(tables, *header))))
                faults.push_back("The log line \"" + text + "\" has no action");
        }
    }
}

/// What has been approved or voided is not changed, so no change is logged after it. A line is stored in the
/// transaction of its change, which holds the document against the approval or void that would lock it: the change
/// is logged before a void's line, and no later than the approval's time.
void checkNoChangeWhileLocked(const KindInLog& kind, Faults& faults)
{
    const DocumentTables& tables = tablesOf(kind.kind);
    // The line with the highest Sys is the last one. The query for MO1 also finds lines about
    // MO12, so the end of the text is compared too, with " no " before the number so that XMO1
    // does not pass either.
    const auto lastLine = [&](const std::string& action, const std::string& number) {
        const Query lines = from(VQEL).where(contains(VQEL.EventStr, ") " + action + " transaction no " + number));
        std::optional<Record> last;
        for (const Record& line : lines.rows()) {
            if (upperCase(line[VQEL.Submenu]) == kind.name && line[VQEL.EventStr].ends_with(" no " + number)
                && (!last || line[VQEL.Sys] > (*last)[VQEL.Sys]))
                last = line;
        }
        return last;
    };
    for (const Record& header : from(tables.header).where(isSet(tables.number)).rows()) {
        const std::string number = header[tables.number];
        const std::optional<Record> change = lastLine("change", number);
        // Without a logged change there is nothing that could have come too late.
        if (!change)
            continue;
        const Timestamp changed = (*change)[VQEL.EventDate];
        bool lockedBefore = false;
        const ApprovalTable& approvals = tables.approvals;
        // Only approvals that stand now, with a date, count; one that was withdrawn no longer
        // locks the document.
        const Query standing = from(approvals).where(Document::of(kind.kind, header).rowsIn(approvals)
                                                     && isSet(approvals.Approved) && isSet(approvals.ApprovedDate));
        for (const Record& row : standing.rows()) {
            const Timestamp approved = row[approvals.ApprovedDate];
            // Strictly earlier: an approval stamped with the same hundredth as the change is no
            // fault, since the times cannot tell which came first.
            lockedBefore = lockedBefore || approved < changed;
        }
        // Voids are compared by the order of their log lines and not by time. The document must
        // also be void now, so a stray line about a void does not count here; `checkLog` reports
        // it.
        if (const std::optional<Record> voided = lastLine("void", number); voided && isVoid(tables, header))
            lockedBefore = lockedBefore || (*voided)[VQEL.Sys] < (*change)[VQEL.Sys];
        if (lockedBefore)
            faults.push_back(std::string(tables.header.name()) + ' ' + number
                             + " was changed after its approval or void");
    }
}

} // namespace

// Must run while the numbers are still free. Once a new document bears a freed number, the lines
// of its predecessor look like its own, stay in the log, and `checkLog` would report a second
// creation.
int forgetLinesOfFreedNumbers()
{
    const std::vector<KindInLog> all = kinds();
    std::vector<Value> freed;
    for (const Record& line : from(VQEL).where(contains(VQEL.EventStr, BeforeNumber)).rows()) {
        const auto kind = std::ranges::find(all, upperCase(line[VQEL.Submenu]), &KindInLog::name);
        // A line whose submenu matches no kind of document cannot be judged, so it stays.
        if (kind == all.end())
            continue;
        const std::string text = line[VQEL.EventStr];
        const std::string number = text.substr(text.find(BeforeNumber) + BeforeNumber.size());
        const DocumentTables& tables = tablesOf(kind->kind);
        // The document is looked up under its own kind; the same number in another kind's table
        // does not keep the line.
        if (!from(tables.header).where(tables.number == number).any())
            freed.push_back(line.value(VQEL.Sys));
    }
    // With nothing freed the delete is skipped, and the answer is 0.
    return freed.empty() ? 0 : deleteFrom(VQEL, isAnyOf(VQEL.Sys, freed));
}

std::vector<std::string> brokenInvariants()
{
    // Stays open until the return, so that the checks read within one transaction. In separate
    // ones, a commit between reading a header and its approval rows could look like a fault.
    const Transaction snapshot(Transaction::ReadOnly);
    Faults faults;
    for (const KindInLog& kind : kinds()) {
        checkNumbers(tablesOf(kind.kind).number, faults);
        checkApprovals(kind.kind, faults);
        checkLog(kind, faults);
        checkNoChangeWhileLocked(kind, faults);
    }
    // Inventory transactions get a check of their own here, outside the loop over the kinds.
    checkNumbers(INT4.TrNo, faults);
    checkTransfers(faults);
    checkStock(faults);
    checkRelations(faults);
    checkKeptKeys(faults);
    checkClaims(faults);
    return faults;
}

} // namespace korva
