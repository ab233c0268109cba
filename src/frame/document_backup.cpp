/*
 * Copies a stored document's header and rows, and writes them back on request. The constructor
 * reads the rows at once, so it must run before the form changes them; restore then works in one
 * transaction under a held header.
 */
#include "frame/document_backup.h"

#include "frame/document_approval.h"
#include "platform/database/write.h"

namespace korva {

namespace {

/// The number and the flags of a saved document change only outside its form.
bool isEditedOnForm(const DocumentTables& tables, ColumnRef field)
{
    // These columns are left out of the restore, so a number issued or a printing counted since
    // the copy is kept.
    return !field.is(tables.number) && !field.is(tables.approved) && !field.is(tables.printed)
           && !(tables.voided && field.is(*tables.voided));
}

} // namespace

DocumentBackup::DocumentBackup(Document document, Record header, std::span<const Table* const> tables)
    : document_(std::move(document)), header_(std::move(header))
{
    for (const Table* table : tables)
        rows_.emplace_back(table, from(*table).where(document_.rowsIn(*table)).rows());
}

bool DocumentBackup::restore() const
{
    const DocumentTables& tables = document_.tables();
    return atomically([&] {
        const std::optional<Record> now = document_.holdHeader(Lock::Keys);
        // A document that no longer exists has nothing to put back, which counts as success.
        if (!now)
            return true;
        if (const DocumentState state = stateOf(document_); state.approved || state.hasApprovals)
            return false;
        Assignments fields;
        for (const ColumnRef& field : tables.header.columns()) {
            if (isEditedOnForm(tables, field) && now->value(*field) != header_.value(*field))
                fields.push_back({field, header_.value(*field)});
        }
        if (!fields.empty())
            update(tables.header, fields, document_.rowsIn(tables.header));
        for (const auto& [table, rows] : rows_) {
            // The present rows go first, so lines added since the copy vanish and the copied ones
            // cannot collide with them.
            deleteFrom(*table, document_.rowsIn(*table));
            insertAll(*table, rows);
        }
        return true;
    });
}

} // namespace korva
