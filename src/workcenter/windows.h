// The windows of work centers, machines and tools.
#pragma once

namespace korva {

void SelectMFWorkCenter();

} // namespace korva
