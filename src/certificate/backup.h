// A saved certificate as it was before its form replaced the source and the lines, for Cancel to put back.
#pragma once

#include "platform/database/table.h"

namespace korva {

class CertificateBackup {
public:
    /// `header` is the stored row of INICAH. Reads its lines.
    explicit CertificateBackup(Record header);

    /// Puts back the lines, and the fields in which `written`, the header as the form last stored it, differs.
    /// False, with nothing changed, when the certificate has been approved as it is now.
    [[nodiscard]] bool restore(const Record& written) const;

private:
    Record header_;
    std::vector<Record> lines_;
};

} // namespace korva
