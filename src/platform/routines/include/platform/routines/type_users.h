// The logins that are registered for a transaction type.
#pragma once

#include <string_view>

namespace korva::DBA {

/// Registers the source's logins for the target too, which keeps its own. Refuses a blank or unknown target.
void MFCopyMFTrTypeUsers(std::string_view source, std::string_view target);

} // namespace korva::DBA
