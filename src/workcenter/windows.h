// The windows of work centers, machines and tools.
#pragma once

namespace korva {

} // namespace korva
