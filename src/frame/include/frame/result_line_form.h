// What the forms share in which the result of a test is typed, on an inspection sheet or a certificate.
#pragma once

#include "platform/harbu.h"
#include "platform/routines/documents.h"
#include "platform/schema/itemspec.h"

namespace korva {

/// The LineKind of the template's line of that number, or 0 without one.
[[nodiscard]] int lineKindOf(int templateID, int seq);

/// Does not open on a line that is only a caption. It stamps what it writes with the login, and writes nothing to a
/// document that is locked.
class ResultLineForm : public UpdateForm {
protected:
    ResultLineForm(DocumentKind document, LineKind line, std::string title);

private:
    Result INIT() override;
    void saveRecord() override;
    Result confirmDelete() override;
    void holdAndStamp() const;

    DocumentKind document_;
    LineKind line_;
};

} // namespace korva
