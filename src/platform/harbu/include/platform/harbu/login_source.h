// The database's triggers work on behalf of whoever is signed in, which the suite's globals tell.
#pragma once

namespace korva {

/// Once, as the library starts.
void useSignedInLoginForTriggers();

} // namespace korva
