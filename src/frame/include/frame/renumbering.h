// The dialog that gives a document a number typed by the user.
#pragma once

#include "platform/harbu/list_window.h"
#include "platform/routines/documents.h"

namespace korva {

struct Renumbering {
    DocumentKind kind;
    std::string title;
    std::string oldPrompt;
    std::string newPrompt;
    std::string whenTaken; ///< the message for a number that any document of the kind has
    Icon icon;             ///< of that message
};

/// Renumbers the document in the kind's record buffer, and leaves it there as it then is.
void runRenumbering(const Renumbering& renumbering, Caller procedure = Caller::current());

} // namespace korva
