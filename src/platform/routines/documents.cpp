#include "platform/routines/documents.h"

#include "platform/routines/claims.h"

namespace korva {

Document Document::of(DocumentKind kind, const Record& row)
{
    const Table& table = row.columns().front()->table();
    return {kind, row.valuesOf(Document(kind, {}).keyColumnsIn(table))};
}

Columns Document::keyColumnsIn(const Table& table) const
{
    const Columns& primary = table.primaryKey().columns;
    return {primary.begin(), primary.begin() + std::ssize(tables().header.primaryKey().columns)};
}

Condition Document::rowsIn(const Table& table) const
{
    return matches(keyColumnsIn(table), key_);
}

std::optional<Record> Document::header() const
{
    return findRow(tables().header, key_);
}

std::optional<Record> Document::holdHeader(Lock lock) const
{
    // Read plainly, which never waits, so that a wait for the lock below can say for which document it was.
    nameChangedDocument([&] { return from(tables().header).where(rowsIn(tables().header)).value(tables().number); });
    const Query held = from(tables().header).where(rowsIn(tables().header)).forUpdate(lock);
    std::optional<Record> header = held.first();
    // What a form that is gone had written is put back first, a new document deleted.
    if (header && admitWriter(*this, *header))
        header = held.first();
    if (header && admitWriter(*this, *header))
        throw std::logic_error("A claim was put back twice");
    return header;
}

} // namespace korva
