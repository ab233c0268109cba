/*
 * Copies inspection tests between templates and item specifications, and records the history of
 * specification lines. Templates and specifications are both described by a TestPlan, so one
 * copying path serves them all. A copy settles the target's header first and then replaces its
 * lines, in one transaction. The trigger on INISPD writes the state of a line after each change to
 * INISPH.
 */
#include "platform/routines/item_specifications.h"

#include "platform/database/write.h"
#include "platform/routines/triggers.h"
#include "platform/runtime/picture.h"
#include "platform/schema/itemspec.h"

namespace korva::DBA {

namespace {

/// A header with test lines: a template or a specification.
struct TestPlan {
    // Starts the sentences of error messages, hence its capital letter.
    std::string name;
    const Column& headerKey;
    const TestLineTable& lines;
    const Column& lineKey;
    Value id;

    [[nodiscard]] Query header() const { return from(headerKey.table()).where(headerKey == id); }
};

TestPlan specTemplate(int id)
{
    return {"Template " + std::to_string(id), INIST.TplID, INISTD, INISTD.TplID, id};
}

TestPlan specification(const std::string& item)
{
    return {"The specification of " + item, INISP.ItemID, INISPD, INISPD.ItemID, item};
}

Record required(const TestPlan& plan, const std::optional<Record>& header)
{
    if (!header)
        throw DatabaseError(plan.name + " does not exist.");
    return *header;
}

/// A row of `table` with the test of `line`. The fields of a test come first in every table that holds them.
Record testAsRowOf(const TestLineTable& table, const Record& line)
{
    // Fields are matched by position up to and including UseIS, so the tables must agree in the
    // order of these columns. What lies behind them, such as the owner's key, is left for the
    // caller to set.
    Record row(table);
    for (std::size_t field = 0; field <= table.UseIS.index(); ++field)
        row.set(*table.columns()[field], line.values()[field]);
    return row;
}

void replaceLines(const TestPlan& source, const TestPlan& target)
{
    // The new lines are complete in memory before the old ones go, and the old ones go before the
    // insert, so that the two sets cannot collide on a key.
    std::vector<Record> lines;
    for (const Record& line : from(source.lines).where(source.lineKey == source.id).rows())
        lines.push_back(testAsRowOf(target.lines, line).set(target.lineKey, target.id));
    deleteFrom(target.lines, target.lineKey == target.id);
    insertAll(target.lines, lines);
}

/// In place, since sheets and certificates may refer to the header.
void overwriteHeader(const TestPlan& target, const Record& header)
{
    // The header already carries the target's key, set by copy(), so the row keeps its identity.
    Assignments values;
    for (const ColumnRef& field : header.columns())
        values.push_back({field, header.value(*field)});
    update(target.headerKey.table(), values, target.headerKey == target.id);
}

void copy(const TestPlan& source, const TestPlan& target, bool overwrite)
{
    atomically([&] {
        Record header = required(source, source.header().first());
        // Checked after the source was found, so that copying an unknown plan onto itself still
        // fails. Going on would only rewrite the plan's own lines.
        if (source.id == target.id)
            return;
        header.set(target.headerKey, target.id);
        if (!target.header().forUpdate().first())
            insertInto(target.headerKey.table(), header);
        else if (overwrite)
            overwriteHeader(target, header);
        else
            throw DatabaseError(target.name + " already exists.", DatabaseError::Cause::DuplicateKey);
        replaceLines(source, target);
    });
}

void recordHistory(const Record* before, const Record* after)
{
    // A deletion leaves no history, nor does an update that changes no value.
    if (!after || (before && before->values() == after->values()))
        return;
    const Timestamp moment = serverTime();
    insertInto(INISPH, testAsRowOf(INISPH, *after)
                           .set(INISPH.ItemID, (*after)[INISPD.ItemID])
                           .set(INISPH.Last_Modified, moment.date.text() + ' ' + format(moment.time, "@t7")));
}

} // namespace

void addItemSpecificationTriggers()
{
    addTrigger(INISPD, recordHistory);
}

void IN_CopyItemSpecTpl(int source, int target, bool overwrite)
{
    copy(specTemplate(source), specTemplate(target), overwrite);
}

void MF_CopyINItemSpec(const std::string& sourceItem, const std::string& targetItem, bool overwrite)
{
    copy(specification(sourceItem), specification(targetItem), overwrite);
}

void IN_InsItemSpecFromTpl(const std::string& item, int templateId)
{
    const TestPlan source = specTemplate(templateId);
    const TestPlan target = specification(item);
    atomically([&] {
        // Both headers must exist, and neither is changed: only the lines of the specification are
        // replaced.
        required(source, source.header().first());
        required(target, target.header().forUpdate().first());
        replaceLines(source, target);
    });
}

} // namespace korva::DBA
