// What the windows that write revisions share: reading an operation's revisions, and the boxes that refuse or ask.
#pragma once

#include "platform/harbu.h"
#include "routing/revisions.h"

namespace korva {

/// Of an operation of routing `sys`, without the row whose Sys2 is `leftOut`.
[[nodiscard]] Revisions revisionsOf(int sys, int operation, int leftOut = 0);

/// Shows the text. OK goes back to the entry; Cancel closes the window, which then has done nothing.
Result refuseRevision(WINDOWMANAGER& window, const std::string& text, Control& entry);

/// Answers Yes, No or Cancel.
[[nodiscard]] Answer askToOverwrite(const std::string& target);

} // namespace korva
