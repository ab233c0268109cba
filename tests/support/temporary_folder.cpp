/*
 * Makes a uniquely named folder with mkdtemp, which replaces the X's in place, and on destruction
 * removes it, ignoring errors.
 */
#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

namespace korva {

TemporaryFolder::TemporaryFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "korva-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot make " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace korva
