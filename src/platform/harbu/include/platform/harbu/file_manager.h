// The table managers: moving rows between the database and this thread's record buffers.
// All throw DatabaseError, which a window reports through the library's error handler, abandoning the action.
#pragma once

#include "platform/database/write.h"

namespace korva {

inline namespace FILEMANAGER {

/// Reads the row with that primary key into the buffer. Without such a row the buffer is cleared.
[[nodiscard]] bool FetchByKey(const Table& table, const std::vector<Value>& key);
/// The same for the first row, in key order, that satisfies the condition.
[[nodiscard]] bool LookupByKey(const Table& table, const Condition& condition);
/// Reads the buffer's stored row again, dropping unsaved edits. Changes nothing when the row has vanished.
[[nodiscard]] bool RereadRow(const Table& table);

/// Adds the buffer as a new row; an auto-numbered key gets its number.
void InsertRow(const Table& table);
/// Writes the columns that changed since the row was read, finding it by the key it was read with.
/// A row that has vanished is an error, changed or not.
void UpdateRow(const Table& table);

} // namespace FILEMANAGER

inline namespace RELATIONMANAGER {

/// Deletes the buffer's row by the key it was read with, as far as the relations allow.
void DeleteRow(const Table& table);

} // namespace RELATIONMANAGER

/// Puts a record buffer back as it was when the scope ends, unless dismissed.
class KeepRecord {
public:
    explicit KeepRecord(const Table& table) : table_(table), kept_(table.buffer()) {}
    KeepRecord(const KeepRecord&) = delete;
    ~KeepRecord()
    {
        if (kept_)
            table_.buffer() = std::move(*kept_);
    }
    void dismiss() { kept_.reset(); }

private:
    const Table& table_;
    std::optional<RecordBuffer> kept_;
};

} // namespace korva
