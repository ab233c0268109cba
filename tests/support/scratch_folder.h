// An empty working directory for a test that writes files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace korva {

/// The working directory while it exists; removed afterwards with all it holds.
class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "korva-XXXXXX")
    {
        if (!mkdtemp(path_.data()))
            throw std::system_error(errno, std::generic_category(), path_);
        std::filesystem::current_path(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }

    void write(const std::string& file, const std::string& text) const { std::ofstream(path_ + '/' + file) << text; }

    [[nodiscard]] std::string read(const std::string& file) const
    {
        std::ostringstream text;
        text << std::ifstream(path_ + '/' + file).rdbuf();
        return text.str();
    }

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::string path_;
};

} // namespace korva
