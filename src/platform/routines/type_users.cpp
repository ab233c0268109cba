/*
 * Gives the users of one transaction type to another as well, leaving those it already has.
 */
#include "platform/routines/type_users.h"

#include "platform/database/write.h"
#include "platform/runtime/text.h"
#include "platform/schema/production.h"

namespace korva::DBA {

void MFCopyMFTrTypeUsers(std::string_view source, std::string_view target)
{
    const std::string code = clipped(target);
    if (code.empty())
        throw DatabaseError("No transaction type was chosen to copy the users to.");
    atomically([&] {
        // Locks the target type, so that it stays while users are added.
        if (!from(MFTT).where(MFTT.TrType == code).forUpdate().first())
            throw DatabaseError("There is no transaction type \"" + code + "\".");
        // A user whom both types share is no duplicate, thanks to the upsert.
        for (const Record& user : from(MFTU).where(MFTU.TrType == source).rows())
            upsert(MFTU, {{MFTU.TrType, code}, {MFTU.LoginID, user[MFTU.LoginID]}});
    });
}

} // namespace korva::DBA
