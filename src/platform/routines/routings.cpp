/*
 * Copies a routing with its operations and their machines to another routing, or one operation
 * revision within a routing. Operations are read into memory together with their machines, given
 * their new keys there and then written, by insertion or over an existing revision. Both copies
 * run inside one atomic block and lock the routing row before they read its operations, so the
 * steps belong together and keep their order.
 */
#include "platform/routines/routings.h"

#include "platform/database/write.h"
#include "platform/schema/items.h"
#include "platform/schema/routing.h"

#include <algorithm>

namespace korva::DBA {

namespace {

/// One revision of an operation, with its machines.
struct Operation {
    // Its Sys2 is what ties the machines to it, as each of them carries the same value.
    Record row;
    std::vector<Record> machines;
};

Operation withMachines(const Record& row)
{
    // Looks the machines up by the row's present Sys2, so call it before that key is cleared.
    // Other fields may already have changed.
    return {row, from(MFR3).where(MFR3.Sys2 == row[MFR2.Sys2]).rows()};
}

void insertMachines(std::vector<Record> machines, int sys2)
{
    // Clearing Sys3 keeps the new row from carrying the key of the machine it was copied from.
    for (Record& machine : machines)
        insertInto(MFR3, machine.set(MFR3.Sys3, 0).set(MFR3.Sys2, sys2));
}

/// Under new system numbers.
void insertCopy(Operation copy)
{
    // The operation goes in first, because its machines need the Sys2 that the inserted row comes
    // back with.
    insertMachines(copy.machines, insertInto(MFR2, copy.row.set(MFR2.Sys2, 0))[MFR2.Sys2]);
}

/// The target keeps its key and its expiry.
void overwriteRevision(const Record& target, const Operation& copy)
{
    Assignments values;
    // Takes in Sys, OperNo and Rev too, so the copy must already carry the target's values for
    // them.
    for (const ColumnRef& field : MFR2.columns()) {
        if (!field.is(MFR2.Sys2) && !field.is(MFR2.Date_Expired))
            values.push_back({field, copy.row.value(*field)});
    }
    update(MFR2, values, hasKeyOf(MFR2, target));
    deleteFrom(MFR3, MFR3.Sys2 == target[MFR2.Sys2]);
    // The machines were read before the deletion above, so a revision copied onto itself gets its
    // own back.
    insertMachines(copy.machines, target[MFR2.Sys2]);
}

Query routings(int id, const std::string& item)
{
    return from(MFR1).where(MFR1.RouID == id && MFR1.ItemID == item);
}

Record sourceRouting(int sys, int id, const std::string& item, Decimal upTo)
{
    // The row numbered `sys` is preferred and compared at two decimals: its 10.004 matches an
    // `upTo` of 10.00. Failing that, any candidate will do whose quantity equals `upTo` exactly.
    const std::vector<Record> candidates = routings(id, item).rows();
    const auto quantity = [](const Record& routing) { return routing.value(MFR1.UptoQty).decimal(); };
    auto found = std::ranges::find_if(candidates, [&](const Record& routing) {
        return routing[MFR1.sys] == sys && quantity(routing).rounded(2) == upTo;
    });
    if (found == candidates.end())
        found = std::ranges::find(candidates, upTo, quantity);
    if (found == candidates.end())
        throw DatabaseError("Item " + item + " has no routing " + std::to_string(id) + " up to " + upTo.text() + '.');
    return *found;
}

/// Gives routing `sys` what `source` says beside its key, and takes its operations away.
void resetRouting(int sys, const Record& source)
{
    update(MFR1,
           {{MFR1.Description, source[MFR1.Description]},
            {MFR1.QtyRou, source[MFR1.QtyRou]},
            {MFR1.MfLocationID, source[MFR1.MfLocationID]}},
           MFR1.sys == sys);
    deleteFrom(MFR2, MFR2.Sys == sys);
}

Record requiredRevision(int sys, int operation, int revision)
{
    const auto row = from(MFR2).where(MFR2.Sys == sys && MFR2.OperNo == operation && MFR2.Rev == revision).first();
    if (!row)
        throw DatabaseError("The routing has no operation " + std::to_string(operation) + " with revision "
                            + std::to_string(revision) + '.');
    return *row;
}

} // namespace

void MF_CopyRouting(int sys, int sourceId, const std::string& sourceItem, Decimal sourceUpTo, int targetId,
                    const std::string& targetItem, Decimal targetUpTo, bool overwrite)
{
    atomically([&] {
        lockUntilCommit("MF_CopyRouting"); // two copies in opposite directions would wait for each other
        const Record source = sourceRouting(sys, sourceId, sourceItem, sourceUpTo);
        if (!findRow(INI26, {targetItem}))
            throw DatabaseError("There is no item \"" + targetItem + "\".");
        auto target = routings(targetId, targetItem).where(MFR1.UptoQty == targetUpTo).forUpdate().first();
        // An existing target is left alone without `overwrite`. A routing is never copied onto
        // itself, since resetRouting would delete the operations before they are read.
        if (target && (!overwrite || (*target)[MFR1.sys] == source[MFR1.sys]))
            return;

        lockRouting(source[MFR1.sys]);
        // Only the key is given here; resetRouting fills in the rest for new and existing targets
        // alike.
        if (!target)
            target = insertInto(MFR1, {{MFR1.RouID, targetId}, {MFR1.ItemID, targetItem}, {MFR1.UptoQty, targetUpTo}});
        resetRouting((*target)[MFR1.sys], source);
        // Sys already points to the target here, but Sys2 is still the source's, which is how
        // withMachines finds the machines.
        for (Record& row : from(MFR2).where(MFR2.Sys == source[MFR1.sys]).rows())
            insertCopy(withMachines(row.set(MFR2.Sys, (*target)[MFR1.sys])));
    });
}

void MF_CopyRoutingDtl(int /*sys2*/, int sys, int sourceOperation, int targetOperation, int sourceRevision,
                       int targetRevision, Date effective, OperationCopy mode)
{
    atomically([&] {
        lockRouting(sys);
        // Read in full first: the target may be the source itself.
        Operation copy = withMachines(requiredRevision(sys, sourceOperation, sourceRevision));
        copy.row.set(MFR2.OperNo, targetOperation).set(MFR2.Rev, targetRevision);
        // The copy starts open-ended. When overwriting, this blank expiry is not used, as
        // overwriteRevision skips that column.
        copy.row.set(MFR2.Date_Effective, effective).set(MFR2.Date_Expired, Date());
        if (mode == OperationCopy::Overwrite)
            overwriteRevision(requiredRevision(sys, targetOperation, targetRevision), copy);
        else
            insertCopy(copy);
        if (mode == OperationCopy::Supersede)
            closePreviousRevision(copy.row);
    });
}

void lockRouting(int sys)
{
    if (!from(MFR1).where(MFR1.sys == sys).forUpdate().first())
        throw DatabaseError("The routing no longer exists.", DatabaseError::Cause::RowVanished);
}

void closePreviousRevision(const Record& revision)
{
    // Looks only at the nearest lower revision: with 1, 2 and a new 4, that is 2. If 4 takes
    // effect on 10 May and 2 has no expiry, 2 expires on 9 May; an expiry already set stays.
    const auto previous = from(MFR2)
                              .where(MFR2.Sys == revision[MFR2.Sys] && MFR2.OperNo == revision[MFR2.OperNo]
                                     && MFR2.Rev < revision[MFR2.Rev])
                              .orderBy(MFR2.Rev, Direction::Descending)
                              .first();
    if (previous && (*previous)[MFR2.Date_Expired].empty())
        update(MFR2, {{MFR2.Date_Expired, revision[MFR2.Date_Effective] - 1}}, hasKeyOf(MFR2, *previous));
}

} // namespace korva::DBA
