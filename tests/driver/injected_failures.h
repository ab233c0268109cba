// Makes chosen statements of the window threads fail.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace korva::script {

/// Leaves alone the statements of the thread that made it.
class InjectedFailures {
public:
    InjectedFailures();
    InjectedFailures(const InjectedFailures&) = delete;
    ~InjectedFailures();

    /// The `occurrence`th statement from now that holds `text`, ignoring case and quotes, fails.
    void add(const std::string& text, int occurrence);
    /// The texts of those that have not struck yet.
    [[nodiscard]] std::vector<std::string> pending() const;

private:
    struct Injection {
        std::string text;
        int countdown;
    };

    [[nodiscard]] bool strikes(const std::string& statement);

    mutable std::mutex mutex_;
    std::vector<Injection> injections_;
};

} // namespace korva::script
