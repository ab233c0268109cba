// The machine shift log of the current period.
#include "calendar/shift_key.h"
#include "calendar/windows.h"
#include "platform/harbu.h"
#include "platform/schema/workcenter.h"

namespace korva {

namespace {

// Joins machine and shift type for their descriptions. The period is not part of this definition;
// ShiftList sets it as a filter.
Browse shiftLog()
{
    return {.title = "Shift",
            .from = from(MFS).join(MFM, MFM.McID == MFS.McID).join(MFT, MFT.TimeID == MFS.TimeID),
            .columns = {{"Date", MFS.DateID, "@d6-", Sortable},
                        {"Machine ID", MFS.McID, "@s10", Sortable},
                        {"Machine Description", MFM.Description, "@s50", Sortable},
                        {"Shift ID", MFS.TimeID, "@s10", Sortable},
                        {"Time Description", MFT.Description, "@s40", Sortable},
                        {"Labor ID", MFS.CostID, "@s10", Sortable}},
            .orderBy = &MFS.DateID,
            .form = FMFShift};
}

class ShiftList : public ListWindow {
public:
    ShiftList() : ListWindow({"TMFShift"}, shiftLog())
    {
        layout(locator, list, buttonBar());
        // The row is fetched first, so that the buffer holds the selected entry when its key is
        // checked. If there is no row, or machine usage refers to it, the click ends here and
        // nothing is deleted.
        list.deleteButton.beforeAccepted([this] {
            return list.fetchCurrent() && !refusesDelete(MFS.buffer().current) ? ResultContinue : ResultEventDone;
        });
    }

private:
    Result INIT() override
    {
        const std::optional<Record> period = findRow(VQP, {GLO.CURRENTPERIOD});
        // Without a row for the current period the list stays empty instead of showing every
        // entry. Entries that have no date yet fall outside the range as well.
        list.setFilter(period ? between(MFS.DateID, (*period)[VQP.StartDate], (*period)[VQP.EndDate])
                              : Condition::never());
        return ResultContinue;
    }
};

} // namespace

void TMFShift()
{
    ShiftList().RUN();
}

} // namespace korva
