/*
 * Decides whether a revision may be added, changed, copied or overwritten, without touching the
 * database. Each rule takes the revision and a list sorted by number, and returns either nothing
 * or the first conflict, with its text and the entry to blame. The rules for new and changed
 * revisions share the helpers above them, which compare a revision with its neighbours.
 */
#include "routing/revisions.h"

#include "platform/runtime/picture.h"

#include <algorithm>

namespace korva {

namespace {

using Verdict = std::optional<RevisionConflict>;
using enum RevisionConflict::Culprit;

const std::string DatesReversed = "Date Effective before Date Expired ";

std::string dayFirst(Date day)
{
    return format(day, "@d6-");
}

/// The day after which the next revision may take effect.
Date lastClaimedDay(const Revision& revision)
{
    // An open-ended revision claims just its first day, since a later one may cut it short. One
    // that starts on 1 March without an end lets the next begin on 2 March.
    return revision.days.openEnded() ? revision.days.first : revision.days.last;
}

Verdict conflictWithPrevious(const Revision& revision, const Revision* previous)
{
    // The days may not touch: if the previous revision ends on 31 March, this one can start on 1
    // April at the earliest. Without a previous revision any start will do.
    if (previous && lastClaimedDay(*previous) >= revision.days.first)
        return {{"Effective Date Must After " + lastClaimedDay(*previous).text(), Effective}};
    return {};
}

Verdict conflictOfLatest(const Revision& revision, const Revision* previous)
{
    if (Verdict conflict = conflictWithPrevious(revision, previous))
        return conflict;
    if (revision.days.reversed())
        return {{DatesReversed, Expired}};
    return {};
}

Verdict conflictOfSuperseded(const Revision& revision, const Revision* previous, const Revision& next)
{
    if (Verdict conflict = conflictWithPrevious(revision, previous))
        return conflict;
    // Checks the other side: the last day must lie before the next revision's first, so the two
    // never share a day.
    if (next.days.first <= revision.days.last)
        return {{"Date Expired Must Before " + dayFirst(next.days.first), Expired}};
    // Unlike the latest revision, one with a successor must have an end of its own. Open-ended or
    // reversed days are refused, with the allowed range in the text if there is a previous
    // revision.
    if (!revision.days.openEnded() && !revision.days.reversed())
        return {};
    if (!previous)
        return {{DatesReversed, Effective}};
    return {{"Date Effective After " + dayFirst(lastClaimedDay(*previous)) + " and Date Expired Before "
                 + dayFirst(next.days.first),
             Expired}};
}

} // namespace

Verdict conflictOfNew(const Revision& revision, const Revisions& others)
{
    const Revision* latest = others.empty() ? nullptr : &others.back();
    if (latest && latest->number >= revision.number)
        return {{"Rev No Must Bigger Than " + std::to_string(latest->number), Number}};
    return conflictOfLatest(revision, latest);
}

Verdict conflictOfChanged(const Revision& revision, const Revisions& others)
{
    // The range gives the first revision not below the number and the first above it. With 1, 2
    // and 4 stored and number 3, both point at 4, so 2 is the previous and 4 the next.
    const auto [notEarlier, later] = std::ranges::equal_range(others, revision.number, {}, &Revision::number);
    const Revision* previous = notEarlier == others.begin() ? nullptr : &*std::prev(notEarlier);
    // With nothing above it, the revision is the latest and may stay open-ended.
    return later == others.end() ? conflictOfLatest(revision, previous)
                                 : conflictOfSuperseded(revision, previous, *later);
}

Verdict conflictOfCopy(const Revision& revision, const Revisions& others)
{
    if (others.empty())
        return {};
    const Revision& latest = others.back();
    if (latest.number > revision.number)
        return {{"To Rev No must bigger than " + std::to_string(latest.number), Number}};
    // Only the start is compared, as the copy dialog asks for no last day.
    if (lastClaimedDay(latest) >= revision.days.first)
        return {{"Date Effective Must After " + dayFirst(lastClaimedDay(latest)), Effective}};
    return {};
}

Verdict conflictOfOverwrite(const Revision& revision, const Revisions& revisions)
{
    const auto same = std::ranges::find(revisions, revision.number, &Revision::number);
    // The new start may not lie after the end of the revision it replaces: if that ends on 30
    // June, 1 July is refused and 30 June passes. An open-ended one sets no limit.
    if (same != revisions.end() && same->days.endsBefore(revision.days.first))
        return {{DatesReversed, Effective}};
    return {};
}

} // namespace korva
