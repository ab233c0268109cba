// The rule that the revisions of an operation follow each other in time, in the order of their numbers.
#pragma once

#include "routing/validity.h"

#include <vector>

namespace korva {

struct Revision {
    int number = 0;
    Validity days;
};

/// Of one operation, in ascending order of their numbers.
using Revisions = std::vector<Revision>;

/// Why a revision does not fit among the others, and which of its fields is to be mended.
struct RevisionConflict {
    enum Culprit { Number, Effective, Expired };

    std::string text;
    Culprit culprit;
};

// A revision may follow an open-ended one that took effect earlier; the caller then closes that one.
[[nodiscard]] std::optional<RevisionConflict> conflictOfNew(const Revision& revision, const Revisions& others);
[[nodiscard]] std::optional<RevisionConflict> conflictOfChanged(const Revision& revision, const Revisions& others);
/// For an open-ended copy whose number none of the others has.
[[nodiscard]] std::optional<RevisionConflict> conflictOfCopy(const Revision& revision, const Revisions& others);
/// For a copy over the revision of its number, whose expiry stays.
[[nodiscard]] std::optional<RevisionConflict> conflictOfOverwrite(const Revision& revision, const Revisions& revisions);

} // namespace korva
