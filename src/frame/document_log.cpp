/*
 * Builds the supervisor's line from the current login, the action and the number, and writes it to
 * the exception log.
 */
#include "frame/document_log.h"

#include "platform/routines/exception_log.h"
#include "platform/runtime/globals.h"

namespace korva {

void logDocumentAction(const std::string& action, const std::string& number, std::string_view documentName)
{
    const std::string text = "Supervisor (" + GLO.CURRENTLOGIN() + ") " + action + " transaction no " + number;
    DBA::VQInsert_VQExceptionLog(0, text, "MF", "Transaction", documentName);
}

} // namespace korva
