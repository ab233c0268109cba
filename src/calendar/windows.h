// The windows of calendars, shifts, employees and scenarios.
#pragma once

namespace korva {

} // namespace korva
