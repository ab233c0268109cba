#include "frame/document_kinds.h"

#include "platform/runtime/globals.h"
#include "platform/schema/production.h"

namespace korva {

Condition isUsersType(const Column& type)
{
    return exists(from(MFTU).where(MFTU.TrType == type && MFTU.LoginID == GLO.CURRENTLOGIN));
}

} // namespace korva
