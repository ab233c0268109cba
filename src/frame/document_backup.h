// A saved document as its form found it before the form's first write, for Cancel to put back.
#pragma once

#include "platform/routines/documents.h"

#include <span>
#include <vector>

namespace korva {

class DocumentBackup {
public:
    /// Inside the transaction of the form's first write: `header` as it is stored, and the document's rows in `tables`.
    DocumentBackup(Document document, Record header, std::span<const Table* const> tables);

    /// Puts back the header's fields that a form edits, and the rows of those tables. False, with nothing changed,
    /// when the document is now approved, or has an approval given: what was approved stays.
    [[nodiscard]] bool restore() const;

private:
    Document document_;
    Record header_;
    std::vector<std::pair<const Table*, std::vector<Record>>> rows_;
};

} // namespace korva
