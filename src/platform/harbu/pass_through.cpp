/*
 * Passes a database failure to the error handler currently in use.
 */
#include "platform/harbu/pass_through.h"

#include "platform/harbu/library_objects.h"

namespace korva {

void ShowFileError(const DatabaseError& failure)
{
    LibraryErrors().REPORT(failure);
}

} // namespace korva
