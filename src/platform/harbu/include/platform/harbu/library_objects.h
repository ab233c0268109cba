// The error handler and the settings object that all windows of the process share. A host may bring its own.
#pragma once

#include <exception>
#include <string>

namespace korva {

enum class ErrorId { DeleteNotAllowed = 14, InsertNotAllowed = 23 };

class ERRORCLASS {
public:
    virtual ~ERRORCLASS() = default;

    /// Tells the user of a refused request.
    virtual void THROW(ErrorId id);
    /// Tells the user of a failure; one of the database comes as a "File Error".
    virtual void REPORT(const std::exception& failure);

    /// Of the window that runs on this thread.
    static void SETPROCEDURENAME(std::string name);
    [[nodiscard]] static std::string GETPROCEDURENAME();
};

/// Names the INI file in which lists keep their column formats.
class INICLASS {
public:
    explicit INICLASS(std::string fileName) : fileName_(std::move(fileName)) {}
    [[nodiscard]] const std::string& fileName() const { return fileName_; }

private:
    std::string fileName_;
};

[[nodiscard]] ERRORCLASS& LibraryErrors();
[[nodiscard]] const INICLASS& LibrarySettings();

/// Those that are not null replace the library's own. They stay the host's, and must outlive all windows.
void adoptLibraryObjects(ERRORCLASS* errors, INICLASS* settings);

} // namespace korva
