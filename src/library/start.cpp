/*
 * Sets the login that triggers work under and then adds the triggers, once per process even when
 * several threads call together.
 */
#include "library/start.h"

#include "platform/harbu/login_source.h"
#include "platform/routines/triggers.h"

#include <mutex>

namespace korva {

void startKorva()
{
    static std::once_flag started;
    std::call_once(started, [] {
        useSignedInLoginForTriggers();
        DBA::addTriggers();
    });
}

} // namespace korva
