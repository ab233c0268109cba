/*
 * Carries requests and answers between windows through per-thread globals, so that a procedure
 * needs no parameters. callLookup also passes the key column, which the lookup collects with
 * takeLookupKey.
 */
#include "platform/harbu/request.h"

#include "platform/harbu/file_manager.h"

#include <utility>

namespace korva {

thread_local Request GLOBALREQUEST = RequestNone;
thread_local Response GLOBALRESPONSE = ResponseNone;

namespace {
thread_local const Column* lookupKey = nullptr;
}

bool callWindow(const Procedure& procedure, Request request)
{
    GLOBALREQUEST = request;
    // A procedure that returns without answering thus counts as not completed.
    GLOBALRESPONSE = ResponseNone;
    procedure();
    GLOBALREQUEST = RequestNone;
    return GLOBALRESPONSE == ResponseCompleted;
}

std::optional<Value> callLookup(const Procedure& lookup, const Column& key, const Value& start)
{
    KeepRecord before(key.table());
    key.set(start);
    lookupKey = &key;
    const bool chosen = callWindow(lookup, RequestSelect);
    lookupKey = nullptr;
    if (!chosen)
        return std::nullopt;
    // The chosen row stays in the buffer, from which the key is then read.
    before.dismiss();
    return key.value();
}

const Column* takeLookupKey()
{
    // Taking the key clears it, so a window opened from the lookup does not receive it too.
    return std::exchange(lookupKey, nullptr);
}

} // namespace korva
