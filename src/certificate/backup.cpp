/*
 * Keeps a certificate's header and lines in memory and writes them back on request. The
 * constructor reads the lines by the number in the header; restore then writes the differing
 * header fields and replaces the lines as a whole, in one transaction.
 */
#include "certificate/backup.h"

#include "frame/document_approval.h"
#include "platform/database/write.h"
#include "platform/schema/certificate.h"

namespace korva {

namespace {

/// The number and the flags of a saved certificate change only outside its form.
bool isEditedOnForm(ColumnRef field)
{
    return !field.is(INICAH.TrNo) && !field.is(INICAH.Approved) && !field.is(INICAH.Void_) && !field.is(INICAH.Printed);
}

} // namespace

// The lines are read through header_, since the parameter has been moved from by then; header_
// therefore has to stay declared before lines_.
CertificateBackup::CertificateBackup(Record header)
    : header_(std::move(header)), lines_(from(INICAD).where(INICAD.CaNo == header_[INICAH.CaNo]).rows())
{
}

bool CertificateBackup::restore(const Record& written) const
{
    Assignments fields;
    for (const ColumnRef& field : INICAH.columns()) {
        if (isEditedOnForm(field) && written.value(*field) != header_.value(*field))
            fields.push_back({field, header_.value(*field)});
    }
    const Document certificate = Document::of(DocumentKind::Certificate, header_);
    return atomically([&] {
        // A header that cannot be held counts as done, with nothing written. The hold comes before
        // the state is read, so the answer concerns the row held.
        if (!certificate.holdHeader())
            return true;
        if (const DocumentState state = stateOf(certificate); state.approved || state.hasApprovals)
            return false;
        if (!fields.empty())
            update(INICAH, fields, certificate.rowsIn(INICAH));
        // Lines are not compared one by one: the present ones go and the saved ones come back.
        deleteFrom(INICAD, certificate.rowsIn(INICAD));
        insertAll(INICAD, lines_);
        return true;
    });
}

} // namespace korva
