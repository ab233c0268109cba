/*
 * Checks the hours between two times of day across midnight.
 */
#include "calendar/working_time.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

TEST(WorkingTime, AnEndThatIsNotAfterTheStartLiesOnTheNextDay)
{
    // Equal times make a full day: 7:00 to 7:00 is 24 hours. An empty time counts as midnight, so
    // 22:00 to empty is 2.
    const struct {
        Time start, end;
        double hours;
    } shifts[] = {{{8, 0}, {8, 30}, 0.5}, {{22, 0}, {6, 0}, 8}, {{16, 0}, {0, 0}, 8}, {{7, 0}, {7, 0}, 24},
                  {{}, {}, 24},           {{}, {6, 0}, 6},      {{22, 0}, {}, 2}};
    for (const auto& [start, end, hours] : shifts)
        EXPECT_DOUBLE_EQ(hoursBetween(start, end), hours) << start.text() << " to " << end.text();
}

} // namespace
} // namespace korva
