// The kinds of time that day lines and the shift log name: the list, the form, and the lookup of working shifts.
#include "calendar/windows.h"
#include "frame/form_title.h"
#include "platform/harbu.h"
#include "platform/schema/calendar.h"

namespace korva {

namespace {

// Edits one kind of time. The working flag has effect beyond this form: SelectTime offers only the
// kinds that have it set.
class ShiftTypeForm : public UpdateForm {
public:
    ShiftTypeForm() : UpdateForm(MFT, "Update the MF_Time File")
    {
        layout(Tabs{Tab{"General", Form{id, description, working}}}, Buttons{ok, cancel});
    }

private:
    Result INIT() override
    {
        // Shows in the title which record is open, by its description.
        nameRecordInTitle(*this, MFT.Description());
        return ResultContinue;
    }

    Entry id{"Time ID:", MFT.TimeID, "@s10", Required};
    Entry description{"Description:", MFT.Description, "@s40"};
    CheckBox working{"Working Time", MFT.Work};
};

} // namespace

// Lists all kinds, working time or not, as the drop list on the day line form does too.
void TTime()
{
    runList({"TTime"}, {.title = "Time",
                        .from = from(MFT),
                        .columns = {{"Time ID", MFT.TimeID, "@s10", Sortable},
                                    {"Description", MFT.Description, "@s40", Sortable},
                                    {"Working Time", MFT.Work, "@n-7", Sortable}},
                        .form = FTime});
}

void FTime()
{
    ShiftTypeForm().actsFor({{"TTime"}}).RUN();
}

// The lookup behind the shift type field of the shift log. Breaks and other kinds without the
// working flag stay out, so the icon in the first column shows on every row.
void SelectTime()
{
    runLookup({.title = "Select Shift",
               .from = from(MFT),
               .where = MFT.Work == 1,
               .columns = {{"Working Time", MFT.Work, Icon::Yes},
                           {"Time ID", MFT.TimeID, "@s10", Sortable},
                           {"Description", MFT.Description, "@s40", Sortable}},
               .sortBy = {{"Working Time", MFT.Work}}});
}

} // namespace korva
