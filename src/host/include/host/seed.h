// What a new plant and the demo plant are both filled from. All throw DatabaseError.
#pragma once

#include "platform/runtime/date.h"

#include <functional>

namespace korva {

/// The id of a month's period. January 2000 is 1 and each month one more, because the library takes the period before
/// another to be the one whose id is one less. A month outside 1 to 12 counts on into the years before or after.
[[nodiscard]] int periodID(int year, int month);

/// A period for each month of these years, and the years around this one for the working calendars.
void addPeriodsAndYears(int firstYear, int lastYear);

/// Runs the SQL files of a folder of share/korva in name order, each as `prepare` rewrites it.
void runSharedScripts(std::string_view folder, const std::function<std::string(std::string_view)>& prepare = {});

} // namespace korva
