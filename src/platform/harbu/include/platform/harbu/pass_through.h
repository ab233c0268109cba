// Statements and routine calls after whose failure the caller carries on.
//
// A DatabaseError that a rule lets escape shows a "File Error" box and abandons the action, which is right for guards
// and writes. Where work is to go on regardless, it runs through RunPassThroughSql.
#pragma once

#include "platform/database/connection.h"

namespace korva {

/// What a pass-through brought back. It is false after a failure, and its value is then blank.
template <typename T>
struct DUMMYTOTALS {
    T value{};
    bool succeeded = false;

    explicit operator bool() const { return succeeded; }
};

void ShowFileError(const DatabaseError& failure);

/// Shows a failure of `work` once and tells the caller. Never inside a transaction, which the box would hold open.
template <typename Work>
auto RunPassThroughSql(Work&& work)
{
    using Answer = decltype(work());
    DUMMYTOTALS<std::conditional_t<std::is_void_v<Answer>, std::monostate, Answer>> carrier;
    try {
        if constexpr (std::is_void_v<Answer>)
            work();
        else
            carrier.value = work();
        carrier.succeeded = true;
    } catch (const DatabaseError& failure) {
        ShowFileError(failure);
    }
    return carrier;
}

} // namespace korva
