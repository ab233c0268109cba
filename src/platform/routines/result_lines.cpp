#include "platform/routines/result_lines.h"

#include "platform/database/write.h"
#include "platform/routines/documents.h"
#include "platform/schema/certificate.h"
#include "platform/schema/inspection.h"

namespace korva::DBA {

namespace {

/// What a kind of document takes from the tests of a specification, and how. Its header and lines are those of its
/// kind's tables.
struct ResultLines {
    DocumentKind kind;
    const Column& marked; ///< of INISPD: 1 for the tests that the kind takes
    /// Each column of a line, with the column of INISPD that it is filled from.
    std::vector<std::pair<ColumnRef, ColumnRef>> copied;
    /// Lines that the document has already stay as they are; otherwise they are replaced.
    bool keepsLines;
    DatabaseError (*unknown)(const Value& key);
};

void fillFromSpecification(const ResultLines& kind, const Value& key, std::string_view item)
{
    const Document document(kind.kind, {key});
    const Table& lineTable = document.tables().lines;
    atomically([&] {
        if (!document.holdHeader())
            throw kind.unknown(key);
        const Condition own = document.rowsIn(lineTable);
        if (kind.keepsLines) {
            if (from(lineTable).where(own).any())
                return;
        } else {
            deleteFrom(lineTable, own);
        }
        const Column& lineKey = *document.keyColumnsIn(lineTable).front();
        std::vector<Record> lines;
        for (const Record& test : from(INISPD).where(INISPD.ItemID == item && kind.marked == 1).rows()) {
            Record& line = lines.emplace_back(lineTable).set(lineKey, key);
            for (const auto& [to, source] : kind.copied)
                line.set(*to, test.value(*source));
        }
        insertAll(lineTable, lines);
    });
}

} // namespace

void IN_InsertInspectDtl(std::string_view sheet, std::string_view item)
{
    static const ResultLines sheetLines{
        .kind = DocumentKind::InspectionSheet,
        .marked = INISPD.UseIS,
        .copied = {{INIISD.Seq, INISPD.Seq},
                   {INIISD.No_, INISPD.No_},
                   {INIISD.Label1, INISPD.Label1},
                   {INIISD.Label2, INISPD.Label2},
                   {INIISD.InspectionStd, INISPD.InspectionStd}},
        .keepsLines = true,
        .unknown = [](const Value& key) { return DatabaseError("There is no inspection sheet " + key.text() + "."); },
    };
    fillFromSpecification(sheetLines, sheet, item);
}

void IN_InsItemCaDtl(int caNo, std::string_view item)
{
    static const ResultLines certificateLines{
        .kind = DocumentKind::Certificate,
        .marked = INISPD.UseAnalyzed,
        .copied = {{INICAD.Seq, INISPD.Seq},
                   {INICAD.No_, INISPD.No_},
                   {INICAD.Label1, INISPD.Label1},
                   {INICAD.Label2, INISPD.Label2},
                   {INICAD.Unit, INISPD.Unit},
                   {INICAD.InspectionStd, INISPD.InspectionStd}},
        .keepsLines = false,
        .unknown =
            [](const Value&) {
                return DatabaseError("The certificate no longer exists.", DatabaseError::Cause::RowVanished);
            },
    };
    fillFromSpecification(certificateLines, caNo, item);
}

} // namespace korva::DBA
