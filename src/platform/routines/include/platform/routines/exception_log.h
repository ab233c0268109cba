// Writing the exception log, and copying a part of it for a viewer.
#pragma once

#include "platform/runtime/date.h"

namespace korva::DBA {

/// Adds a line under the next number and the server's time. Texts are cut to their columns.
void VQInsert_VQExceptionLog(int status, std::string_view text, std::string_view module, std::string_view menu,
                             std::string_view submenu);

/// Copies the module's lines of those days, both included, to VQTempExceptionLog, and answers the SessionID that they
/// stand under. An empty date leaves that end open. The lines of all users are copied; `login` is who views them.
/// The viewer deletes its row of VQTempExceptionSession when done, and the copy goes with it.
[[nodiscard]] int VQ_InsertTempExceptionLog(Date firstDay, Date lastDay, std::string_view login,
                                            std::string_view module);

} // namespace korva::DBA
