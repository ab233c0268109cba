#include "platform/harbu/library_objects.h"
#include "platform/siblings.h"

namespace korva {

namespace {

/// The host starts and stops the libraries from one thread.
std::vector<SuiteLibrary> running;

} // namespace

void startLibrary(SuiteLibrary library, ERRORCLASS* errors, INICLASS* settings)
{
    if (library == SuiteLibrary::HARBU)
        adoptLibraryObjects(errors, settings);
    running.push_back(library);
}

void stopLibrary(SuiteLibrary library)
{
    std::erase(running, library);
}

std::vector<SuiteLibrary> runningLibraries()
{
    return running;
}

} // namespace korva
