// An empty working directory for a test that writes files.
#pragma once

#include "support/temporary_folder.h"

#include <fstream>
#include <sstream>

namespace korva {

/// The working directory while it exists; removed afterwards with all it holds.
class ScratchFolder : public TemporaryFolder {
public:
    ScratchFolder() { std::filesystem::current_path(path()); }
    ~ScratchFolder() { std::filesystem::current_path(previous_); }

    void write(const std::string& file, const std::string& text) const { std::ofstream(path() / file) << text; }

    [[nodiscard]] std::string read(const std::string& file) const
    {
        std::ostringstream text;
        text << std::ifstream(path() / file).rdbuf();
        return text.str();
    }

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
};

} // namespace korva
