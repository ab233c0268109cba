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
    std::optional<Record> header = from(tables().header).where(rowsIn(tables().header)).forUpdate(lock).first();
    if (header)
        admitWriter(*this, *header);
    return header;
}

} // namespace korva
