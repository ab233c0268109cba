// What some lists tell the suite when they open and close.
#pragma once

#include <string>
#include <vector>

namespace korva {

enum class WindowState { Closing = 0, Opened = 1 };
enum class AccessAction { Opening = 1, Closing = 2 };

void SETCOUNTWINDOW(WindowState state);
void MYACCESSECURITY(AccessAction action, const std::string& procedure);

/// Over all threads.
[[nodiscard]] int countedWindows();
/// The procedure names of the document lists that are open, oldest first.
[[nodiscard]] std::vector<std::string> openDocumentLists();

} // namespace korva
