// How capacity planning finds another machine for a job.
#pragma once

#include "platform/harbu/configuration.h"

namespace korva {

/// By the machines' groups, as against by their substitutes.
[[nodiscard]] inline bool plansByMachineGroups()
{
    return configured("MF_MchGroupIDCapPlan").text() == "1";
}

} // namespace korva
