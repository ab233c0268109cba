// Calling the library's exported windows as a host does, and keeping what a call left behind.
#pragma once

#include "driver/script.h"
#include "platform/database/table.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace korva::script {

class ExportedWindows {
public:
    /// What a window's thread held when its call returned.
    struct Outcome {
        int response = 0;
        std::map<const Table*, Record> buffers;
    };

    /// `library` is what dlopen answered, unless the program is linked with it.
    explicit ExportedWindows(void* library = RTLD_DEFAULT) : library_(library) {}

    /// In capitals and in alphabetical order.
    [[nodiscard]] static Words names();

    /// The next call starts with that row in its record buffer.
    void fetchFirst(const Table& table, std::vector<Value> key);
    /// On a new thread. `arguments` may begin with a request, such as "change".
    void open(const std::string& name, Words arguments);
    /// Of the call that ended last. Fails when none has ended since the latest began.
    [[nodiscard]] Outcome outcome() const;
    /// Not while a window is open, nor ever again once a call has ended in an exception.
    [[nodiscard]] bool allReturned() const;

private:
    [[nodiscard]] std::map<const Table*, Record> readRowsToFetch();
    void keepOutcome();

    void* library_;
    std::map<const Table*, std::vector<Value>> toFetch_;
    mutable std::mutex mutex_;
    std::optional<Outcome> outcome_;
    int unreturned_ = 0;
};

/// Throws Failure unless the word is a date such as 2024-03-15.
[[nodiscard]] Date dateOf(const std::string& word);

} // namespace korva::script
