// How windows call each other: the request goes in one per-thread global and the answer comes back in another.
#pragma once

#include "platform/database/table.h"

#include <functional>

namespace korva {

enum Request : std::uint8_t {
    RequestNone = 0,
    RequestInsert = 1,
    RequestChange = 2,
    RequestDelete = 3,
    RequestSelect = 4,
    RequestView = 6,
};

enum Response : std::uint8_t { ResponseNone = 0, ResponseCompleted = 1, ResponseCancelled = 2 };

extern thread_local Request GLOBALREQUEST;
extern thread_local Response GLOBALRESPONSE;

/// A window procedure; one that takes arguments is wrapped in a lambda.
using Procedure = std::function<void()>;

/// Runs the window with that request, and tells whether it completed.
bool callWindow(const Procedure& procedure, Request request = RequestNone);

/// Runs a lookup, starting on the row whose `key` is `start`, and answers the `key` of the row chosen, which is then in
/// its record buffer. Nothing when it was cancelled; that buffer is then as before.
[[nodiscard]] std::optional<Value> callLookup(const Procedure& lookup, const Column& key, const Value& start);

/// For the lookup that is opening: the `key` of the callLookup that runs it, once; null when it was called otherwise.
[[nodiscard]] const Column* takeLookupKey();

} // namespace korva
