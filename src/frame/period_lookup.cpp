#include "frame/windows.h"
#include "platform/harbu.h"
#include "platform/schema/system.h"

namespace korva {

void SelectVQPeriodID()
{
    runLookup({
        .title = "Select Period",
        .from = from(VQP),
        .columns = {ListColumn{"Period ID", VQP.PeriodID, "@n-14"}.aligned(Alignment::Left),
                    {"Description", VQP.Description, "@s25"},
                    {"Start Date", VQP.StartDate, "@d6-"},
                    {"End Date", VQP.EndDate, "@d6-"}},
    });
}

} // namespace korva
