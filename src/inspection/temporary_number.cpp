/*
 * Finds an unused number with a leading colon for a sheet that has no number yet.
 */
#include "inspection/temporary_number.h"

#include "platform/database/query.h"
#include "platform/schema/inspection.h"

namespace korva {

std::string TemporaryDocumentNumber()
{
    lockUntilCommit("temporary sheet number");
    // With 12 sheets stored, :12 is tried first, then :13, until one is free.
    for (int count = from(INIIS).count();; ++count) {
        const std::string number = ':' + std::to_string(count);
        if (!findRow(INIIS, {number}))
            return number;
    }
}

} // namespace korva
