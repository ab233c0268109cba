// The program with its windows: from the sign-in to the last window's end.
#pragma once

#include "host/commands.h"

namespace korva {

/// Ends the process, saying why, when there is no display. Throws when the plant cannot be opened.
void runWorkstation(const Plant& plant, char* programName);

} // namespace korva
