// The windows of calendars, shifts, employees and scenarios.
#pragma once

namespace korva {

void Select_CalendarID();

} // namespace korva
