#include "frame/result_line_form.h"

#include "frame/document_approval.h"

namespace korva {

int lineKindOf(int templateID, int seq)
{
    return from(INISTD).where(INISTD.TplID == templateID && INISTD.Seq == seq).value(INISTD.UseHD);
}

ResultLineForm::ResultLineForm(DocumentKind document, LineKind line, std::string title)
    : UpdateForm(tablesOf(document).lines, std::move(title)), document_(document), line_(line)
{
}

Result ResultLineForm::INIT()
{
    if (line_ == LineKind::UnfillableHeader)
        return ResultEventDone;
    // Nobody is asked to type what could not be stored.
    if ((editing() || deleting())
        && refusedWhileClaimed(Document::of(document_, tablesOf(document_).lines.buffer().current)))
        return ResultEventDone;
    return ResultContinue;
}

void ResultLineForm::saveRecord()
{
    holdAndStamp();
    storeRecord();
}

Result ResultLineForm::confirmDelete()
{
    inTransaction([this] {
        holdAndStamp();
        UpdateRow(tablesOf(document_).lines);
        DeleteRow(tablesOf(document_).lines);
    });
    finish(ResponseCompleted);
    return ResultContinue;
}

void ResultLineForm::holdAndStamp() const
{
    const DocumentTables& tables = tablesOf(document_);
    holdForEditing(Document::of(document_, tables.lines.buffer().current));
    tables.lineChangedBy = GLO.CURRENTLOGIN;
}

} // namespace korva
