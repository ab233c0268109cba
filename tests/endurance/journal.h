// What the people of several processes set out to do and what their windows answered, kept outside the database so
// that the database can be held against it.
#pragma once

#include "platform/routines/documents.h"

#include <filesystem>

namespace korva::endurance {

enum class Verb { Create, Approve, Unapprove, Void };

struct Deed {
    Verb verb;
    DocumentKind kind;
    std::string number;
    std::string login;
};

/// A file to which each process appends. Every note is written at once, and so outlives its process.
class Journal {
public:
    explicit Journal(const std::filesystem::path& file) : file_(std::filesystem::absolute(file)) {}

    /// Before the button is pressed. A process does one deed at a time.
    void begin(const Deed& deed) const;
    /// The window has taken this process's deed without objection, or has refused it.
    void end(bool acknowledged) const;
    void noteKill() const;
    /// All processes so far have ended, with or without finishing their deeds.
    void noteAllGone() const;

    [[nodiscard]] int kills() const;
    /// How many deeds were acknowledged, refused and cut short.
    [[nodiscard]] std::string summary() const;
    /// Acknowledged deeds that the current database has lost, and approvals and log lines in it that nobody made.
    [[nodiscard]] std::vector<std::string> contradictions() const;

private:
    void note(const std::string& words) const;

    std::filesystem::path file_;
};

} // namespace korva::endurance
