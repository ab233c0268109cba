// The hours of a shift, and the weeks that a list offers.
#pragma once

#include "platform/runtime/controls.h"

namespace korva {

/// An end that is not after the start lies on the next day. An empty time counts as midnight.
[[nodiscard]] double hoursBetween(Time start, Time end);

/// Every week of the year; none for year 0.
[[nodiscard]] std::vector<Item> weeksOf(int year);

} // namespace korva
