/*
 * Puts a check before a list's delete button that queries the table of `use` for the current row's
 * id.
 */
#include "workcenter/routing_use.h"

#include "platform/runtime/message.h"

namespace korva {

void keepWhileInRouting(KWBSQL1& list, const Column& id, const Column& use, std::string_view noun)
{
    const std::string warning = "It cannot be deleted. This " + std::string(noun) + " is being used in routing";
    // The warning is copied, but the list and both columns are held by reference and must outlive
    // the button's handler.
    list.deleteButton.beforeAccepted([&list, &id, &use, warning] {
        if (!from(use.table()).where(use == list.current()->value(id)).any())
            return ResultContinue;
        message(warning, "Warning", Icon::Warning);
        return ResultEventDone;
    });
}

} // namespace korva
