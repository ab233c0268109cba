/*
 * Gives DBA a callback that reads the current login afresh on each call.
 */
#include "platform/harbu/login_source.h"

#include "platform/routines/login.h"
#include "platform/runtime/globals.h"

namespace korva {

void useSignedInLoginForTriggers()
{
    DBA::setLoginSource([] { return GLO.CURRENTLOGIN(); });
}

} // namespace korva
