#include "platform/runtime/paths.h"

#include <dlfcn.h>

namespace korva {

std::filesystem::path sharedFolder()
{
    // The address of data: that of an exported function may lie in the program that calls it.
    static const char insideThisLibrary = 0;
    Dl_info library{};
    dladdr(&insideThisLibrary, &library);
    return std::filesystem::canonical(library.dli_fname).parent_path().parent_path() / "share" / "korva";
}

std::filesystem::path documentFolder()
{
    return sharedFolder().parent_path() / "doc" / "korva";
}

} // namespace korva
