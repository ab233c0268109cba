// The kinds of production document that pass through approval, and where each keeps what they have in common. The
// rest of what tells one kind from another is its description (document_descriptions.h).
#pragma once

#include "platform/database/query.h"
#include "platform/schema/approval.h"

namespace korva {

enum class DocumentKind { InspectionSheet, Certificate, PreCalculation };

struct DocumentTables {
    const Table& header;
    const Field<std::string>& number;
    const Field<std::string>& type;
    const Field<int>& period;
    const Field<int>& approved;
    const Field<int>& printed;
    const Field<int>* voided; ///< null for a kind that cannot be voided
    const Field<std::string>& createdBy;
    const Field<std::string>& changedBy;

    const Table& lines;
    const Field<std::string>& lineChangedBy;

    const ApprovalTable& approvals;
};

/// Those of its description.
[[nodiscard]] const DocumentTables& tablesOf(DocumentKind kind);

/// Names one document. Its queries touch no record buffer.
class Document {
public:
    /// `key` is the header's primary key, with which the keys of its lines and approval rows begin.
    Document(DocumentKind kind, std::vector<Value> key) : kind_(kind), key_(std::move(key)) {}
    /// The document that `row` is the header, a line or an approval row of.
    [[nodiscard]] static Document of(DocumentKind kind, const Record& row);

    [[nodiscard]] DocumentKind kind() const { return kind_; }
    [[nodiscard]] const std::vector<Value>& key() const { return key_; }
    [[nodiscard]] const DocumentTables& tables() const { return tablesOf(kind_); }

    /// The columns of the header, line or approval table that hold the key.
    [[nodiscard]] Columns keyColumnsIn(const Table& table) const;
    /// Its rows in one of those tables.
    [[nodiscard]] Condition rowsIn(const Table& table) const;
    [[nodiscard]] std::optional<Record> header() const;
    /// Inside a transaction: the header, which nobody else can change until it ends. Whoever changes a document or its
    /// approval rows takes this first, so that they take turns. Whoever deletes it says so. It refuses a document that
    /// another form has claimed, and claims it for the form on this thread that changes it (claims.h).
    [[nodiscard]] std::optional<Record> holdHeader(Lock lock = Lock::Columns) const;

private:
    DocumentKind kind_;
    std::vector<Value> key_;
};

} // namespace korva
