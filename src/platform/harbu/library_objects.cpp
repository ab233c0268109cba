/*
 * Keeps the error handler and the settings object that the library works with, its own pair until
 * adoptLibraryObjects puts others in their place. Both pointers are atomic and shared by all
 * threads, while the procedure name is held per thread, so that windows running on different
 * threads do not overwrite each other's.
 */
#include "platform/harbu/library_objects.h"

#include "platform/database/connection.h"
#include "platform/runtime/message.h"

#include <atomic>
#include <system_error>

namespace korva {

namespace {

ERRORCLASS ownErrors;
INICLASS ownSettings{".\\mf.ini"};
std::atomic<ERRORCLASS*> errorsInUse = &ownErrors;
std::atomic<INICLASS*> settingsInUse = &ownSettings;
thread_local std::string procedureName;

} // namespace

void ERRORCLASS::THROW(ErrorId id)
{
    message(id == ErrorId::InsertNotAllowed ? "Records cannot be added here." : "Records cannot be deleted here.",
            "Invalid Request", Icon::Warning);
}

void ERRORCLASS::REPORT(const std::exception& failure)
{
    const bool ofAFile =
        dynamic_cast<const DatabaseError*>(&failure) || dynamic_cast<const std::system_error*>(&failure);
    message(failure.what(), ofAFile ? "File Error" : "Error", Icon::Stop);
}

void ERRORCLASS::SETPROCEDURENAME(std::string name)
{
    procedureName = std::move(name);
}

std::string ERRORCLASS::GETPROCEDURENAME()
{
    return procedureName;
}

ERRORCLASS& LibraryErrors()
{
    return *errorsInUse;
}

const INICLASS& LibrarySettings()
{
    return *settingsInUse;
}

void adoptLibraryObjects(ERRORCLASS* errors, INICLASS* settings)
{
    // Null leaves the present object in use. An adopted object is held by plain pointer, so it
    // must outlive every later use.
    if (errors)
        errorsInUse = errors;
    if (settings)
        settingsInUse = settings;
}

} // namespace korva
