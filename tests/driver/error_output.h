// What the program writes to its standard error while a script plays, for the steps to look at.
#pragma once

#include <mutex>
#include <streambuf>
#include <string>

namespace korva::script {

/// Keeps a copy of all that goes through std::cerr, which still goes where it went before.
class ErrorOutput : std::streambuf {
public:
    ErrorOutput();
    ErrorOutput(const ErrorOutput&) = delete;
    ~ErrorOutput() override;

    /// What was written since the last call.
    [[nodiscard]] std::string take();

private:
    int overflow(int character) override;
    std::streamsize xsputn(const char* text, std::streamsize size) override;
    int sync() override;

    std::mutex mutex_; ///< window threads write too
    std::string kept_;
    std::streambuf* passedOn_;
};

} // namespace korva::script
