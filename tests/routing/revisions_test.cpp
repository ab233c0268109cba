/*
 * Runs tables of cases through the three rules for revisions: for a new one, a changed one and a
 * copy. A rule takes a revision and the others and returns a conflict, with its message and the
 * field to blame, or nothing. `expectVerdicts` compares both parts exactly, so a case also settles
 * which conflict is reported when several apply. The last test covers the overlap of two periods
 * by itself.
 */
#include "routing/revisions.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

using enum RevisionConflict::Culprit;

/// In 2024, written as month and day: 301 is the first of March, and 0 no date.
Validity days(int first, int last)
{
    // For 229, 229 / 100 is month 2 and 229 % 100 is day 29.
    const auto day = [](int number) { return Date(2024, number / 100, number % 100); };
    return {day(first), day(last)};
}

// The defaults equal those of an empty conflict, so a case that fits gives only the revision and
// the others.
struct Case {
    Revision revision;
    Revisions others;
    std::string text{}; ///< empty when the revision fits
    RevisionConflict::Culprit culprit{};
};

// A function type as a parameter becomes a pointer, so each rule with this signature can be
// passed.
void expectVerdicts(decltype(conflictOfNew) rule, const std::vector<Case>& cases)
{
    for (const Case& each : cases) {
        // The place follows from the element's address, which works only because the loop takes
        // references; a copy would have an unrelated address.
        SCOPED_TRACE("case " + std::to_string(&each - cases.data() + 1));
        const RevisionConflict verdict = rule(each.revision, each.others).value_or(RevisionConflict{});
        EXPECT_EQ(verdict.text, each.text);
        EXPECT_EQ(verdict.culprit, each.culprit);
    }
}

// These two leave a gap from the first of March to the thirtieth of June, which the cases below
// fill, touch or exceed.
const Revision Closed{2, days(101, 229)};
const Revision Open{6, days(701, 0)};
// The blank at the end is part of the message and is compared too.
const std::string Reversed = "Date Effective before Date Expired ";

TEST(Revisions, ANewOneFollowsTheLatest)
{
    // The number is judged before the dates. A new revision starts after the last day of the
    // latest: with 29 February as that day, 229 fails and 301 fits. If the latest has no end, its
    // first day counts instead, so 701 fails and 702 fits.
    expectVerdicts(conflictOfNew, {
                                      {{-3, days(0, 0)}, {}},
                                      {{1, days(302, 301)}, {}, Reversed, Expired},
                                      {{4, days(301, 0)}, {Closed, Open}, "Rev No Must Bigger Than 6", Number},
                                      {{3, days(229, 0)}, {Closed}, "Effective Date Must After 2024-02-29", Effective},
                                      {{3, days(301, 301)}, {Closed}},
                                      {{7, days(701, 0)}, {Open}, "Effective Date Must After 2024-07-01", Effective},
                                      {{7, days(702, 701)}, {Open}, Reversed, Expired},
                                      {{7, days(702, 0)}, {Closed, Open}},
                                  });
}

TEST(Revisions, AChangedOneStaysBetweenItsNeighbours)
{
    const Revisions both{Closed, Open};
    // Messages write dates in two ways, day first here and year first in others, and the tests
    // hold each to its own.
    const std::string between = "Date Effective After 29-02-2024 and Date Expired Before 01-07-2024";
    // 301 to 630 fills the gap exactly. 229 to 701 breaks both limits and the start is reported. A
    // missing end is a conflict only while a later revision follows. For reversed dates the blame
    // depends on the neighbour: Expired beside an earlier one, Effective beside a later one.
    expectVerdicts(conflictOfChanged,
                   {
                       {{4, days(301, 630)}, both},
                       {{4, days(229, 701)}, both, "Effective Date Must After 2024-02-29", Effective},
                       {{4, days(301, 701)}, both, "Date Expired Must Before 01-07-2024", Expired},
                       {{4, days(402, 401)}, both, between, Expired},
                       {{4, days(301, 0)}, both, between, Expired},
                       {{4, days(301, 0)}, {Closed}},
                       {{4, days(402, 401)}, {Closed}, Reversed, Expired},
                       {{4, days(402, 401)}, {Open}, Reversed, Effective},
                       {{4, days(0, 0)}, {Open}, Reversed, Effective},
                       {{4, days(0, 630)}, {Open}},
                   });
}

TEST(Revisions, ACopyFollowsTheLatest)
{
    // A copy obeys the same order of number before date, but with messages of its own.
    expectVerdicts(conflictOfCopy, {
                                       {{0, days(0, 0)}, {}},
                                       {{1, days(801, 0)}, {Closed, Open}, "To Rev No must bigger than 6", Number},
                                       {{3, days(229, 0)}, {Closed}, "Date Effective Must After 29-02-2024", Effective},
                                       {{3, days(301, 0)}, {Closed}},
                                   });
}

TEST(Validity, OverlapsWhenADayIsShared)
{
    const Validity spring = days(301, 430);
    // A zero leaves that side open, and sharing a single day, such as 430, is enough. The reversed
    // 401 to 101 counts as overlapping too. Both directions are tried because the answer must not
    // depend on which period asks.
    for (const Validity other : {days(430, 531), days(101, 1231), days(401, 0), days(0, 301), days(401, 101)}) {
        EXPECT_TRUE(spring.overlaps(other)) << other.first.text() << ' ' << other.last.text();
        EXPECT_TRUE(other.overlaps(spring)) << other.first.text() << ' ' << other.last.text();
    }
    // These periods adjoin spring without sharing a day: one starts on the day after it, the other
    // ends on the day before.
    for (const Validity other : {days(501, 0), days(0, 229)})
        EXPECT_FALSE(spring.overlaps(other) || other.overlaps(spring));
}

} // namespace
} // namespace korva
