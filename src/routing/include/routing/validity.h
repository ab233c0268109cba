// The days on which a rate version or a revision of an operation holds.
#pragma once

#include "platform/runtime/date.h"

namespace korva {

/// Both days included; an empty one leaves that end open.
struct Validity {
    Date first;
    Date last;

    [[nodiscard]] bool openEnded() const { return last.empty(); }
    [[nodiscard]] bool endsBefore(Date day) const { return !openEnded() && last < day; }
    [[nodiscard]] bool reversed() const { return endsBefore(first); }
    /// A reversed one counts as the days between its ends.
    [[nodiscard]] bool overlaps(const Validity& other) const
    {
        const Validity one = ordered();
        const Validity two = other.ordered();
        return !one.endsBefore(two.first) && !two.endsBefore(one.first);
    }

private:
    [[nodiscard]] Validity ordered() const { return reversed() ? Validity{last, first} : *this; }
};

} // namespace korva
