// The order and request lookups that the host and the suite's other libraries call.
#include "frame/production_lookups.h"

#include "inspection/windows.h"

namespace korva {

void SelectProductionOrder(int mode, const std::string& workCenter)
{
    runProductionOrderLookup(static_cast<OrderFilter>(mode), workCenter);
}

void SelectRequest()
{
    runProductionRequestLookup();
}

} // namespace korva
