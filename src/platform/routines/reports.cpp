/*
 * Answers questions about registered reports and keeps the printed marks of documents. The lookups
 * all go through the registration row of the report. For the marks, the print type leads to a
 * description of the document's tables, from which printedHeaders builds the condition that finds
 * the headers. refuseIfPrintedIsClaimed is meant for the time before printing and
 * MarkDocumentPrinted for the time after; both use that same condition, so they concern the same
 * documents.
 */
#include "platform/routines/reports.h"

#include "platform/database/write.h"
#include "platform/routines/claims.h"
#include "platform/routines/document_descriptions.h"
#include "platform/schema/reports.h"

namespace korva::DBA {

namespace {

Query registration(const std::string& reportId)
{
    return from(VQPBR).where(VQPBR.ReportID == reportId);
}

} // namespace

std::string VQ_CallReportID(const std::string& reportId)
{
    return registration(reportId).value(VQPBR.ReportFile);
}

std::string VQ_LabelReportID(const std::string& reportId)
{
    return registration(reportId).value(VQPBR.Label);
}

PrintMode VQ_PermissionReportID(const std::string& reportId, const std::string& documentNumber,
                                const std::string& documentType, PrintMode requested)
{
    static_cast<void>(documentNumber);
    static_cast<void>(documentType);
    // Being registered is all that counts; the requested mode is handed back unchanged.
    return registration(reportId).any() ? requested : PrintMode::None;
}

namespace {

Condition printedHeaders(const DocumentDescription& description, const std::string& documentNumber, int documentKey)
{
    const PrintedMark& mark = description.printMark;
    // A part that the kind is not marked by becomes an empty condition, which leaves the choice to
    // the other part. A pre-calculation needs both, since its key is looked up within its site.
    const Condition byNumber = mark.markedByNumber ? mark.number == documentNumber : Condition();
    const Condition byKey = mark.key ? *mark.key == documentKey : Condition();
    return byNumber && byKey;
}

std::vector<Document> printedDocuments(const DocumentDescription& description, const std::string& documentNumber,
                                       int documentKey)
{
    // May be empty, in which case there is nothing to hold, mark or refuse.
    std::vector<Document> documents;
    for (const Record& header :
         from(description.tables.header).where(printedHeaders(description, documentNumber, documentKey)).rows())
        documents.push_back(Document::of(description.kind, header));
    return documents;
}

} // namespace

void MarkDocumentPrinted(const std::string& documentType, const std::string& documentNumber, int documentKey)
{
    const DocumentDescription* description = describedByPrintType(documentType);
    // A type without a printed mark is passed over silently, so callers need not know which types
    // have one.
    if (!description)
        return;
    atomically([&] {
        // A document that another form is changing is not marked, as it was not printed.
        for (const Document& document : printedDocuments(*description, documentNumber, documentKey))
            static_cast<void>(document.holdHeader(Lock::Keys));
        // Runs once all the headers are held, so a failure to hold one leaves none of them marked.
        update(description->tables.header, {{description->tables.printed, 1}},
               printedHeaders(*description, documentNumber, documentKey));
    });
}

void refuseIfPrintedIsClaimed(const std::string& documentType, const std::string& documentNumber, int documentKey)
{
    if (const DocumentDescription* description = describedByPrintType(documentType))
        for (const Document& document : printedDocuments(*description, documentNumber, documentKey))
            refuseIfClaimed(document);
}

} // namespace korva::DBA
