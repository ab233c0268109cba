#include "platform/routines/documents.h"

#include "platform/schema/certificate.h"
#include "platform/schema/inspection.h"
#include "platform/schema/precalc.h"

namespace korva {

namespace {

/// In the order of DocumentKind.
const DocumentTables Tables[] = {
    {.header = INIIS,
     .number = INIIS.LaNo,
     .type = INIIS.TrType,
     .period = INIIS.PeriodID,
     .approved = INIIS.Approved,
     .printed = INIIS.Printed,
     .voided = &INIIS.Void_,
     .createdBy = INIIS.Created_by,
     .changedBy = INIIS.Changed_by,
     .lines = INIISD,
     .lineChangedBy = INIISD.Changed_by,
     .approvals = INIISAP},
    {.header = INICAH,
     .number = INICAH.TrNo,
     .type = INICAH.TrType,
     .period = INICAH.PeriodID,
     .approved = INICAH.Approved,
     .printed = INICAH.Printed,
     .voided = &INICAH.Void_,
     .createdBy = INICAH.Created_by,
     .changedBy = INICAH.Changed_by,
     .lines = INICAD,
     .lineChangedBy = INICAD.Changed_by,
     .approvals = INICAHAP},
    {.header = INPC,
     .number = INPC.TrNo,
     .type = INPC.TrType,
     .period = INPC.PeriodID,
     .approved = INPC.Approved,
     .printed = INPC.Printed,
     .voided = nullptr,
     .createdBy = INPC.Created_by,
     .changedBy = INPC.Changed_by,
     .lines = INPCD,
     .lineChangedBy = INPCD.Changed_by,
     .approvals = INCA},
};

} // namespace

const DocumentTables& tablesOf(DocumentKind kind)
{
    return Tables[static_cast<int>(kind)];
}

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
    return from(tables().header).where(rowsIn(tables().header)).forUpdate(lock).first();
}

} // namespace korva
