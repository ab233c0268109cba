// Makes chosen statements of the window threads fail, or has another user write just before them.
#pragma once

#include <mutex>
#include <optional>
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
    /// Before the next statement that holds `text`, `meanwhile` runs on a connection of its own.
    void addChange(const std::string& text, const std::string& meanwhile);
    /// The texts of those that have not struck yet.
    [[nodiscard]] std::vector<std::string> pending() const;

private:
    struct Injection {
        std::string text;
        int countdown;
        std::string meanwhile; ///< empty for a failure
    };

    /// The injection whose turn has come, if any.
    [[nodiscard]] std::optional<Injection> strike(const std::string& statement);

    mutable std::mutex mutex_;
    std::vector<Injection> injections_;
};

} // namespace korva::script
