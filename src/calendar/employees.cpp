// The employees whom the shift log can name. Another program of the suite blocks them.
#include "calendar/windows.h"
#include "platform/harbu.h"
#include "platform/schema/system.h"

namespace korva {

namespace {

// Edits one employee. The block flag is not among its fields, so a blocked employee cannot be
// released here.
class EmployeeForm : public UpdateForm {
public:
    EmployeeForm() : UpdateForm(VQEM, "Update the VQEmployee File")
    {
        layout(Tabs{Tab{"General", Form{id, name}}}, Buttons{ok, cancel});
        // The ID can be typed for a new employee only, since the employee lines of the shift log
        // refer to it.
        id.disable(changing());
    }

private:
    Result INIT() override
    {
        if (editing())
            setTitle(inserting() ? "New Caretaker" : "Change Caretaker");
        return ResultContinue;
    }

    Entry id{"Employee ID:", VQEM.EmployeeID, "@s10"};
    Entry name{"Name:", VQEM.EmpName, "@s50"};
};

} // namespace

void TMFEmployee()
{
    // Blocked employees are left out, by the same condition that ShiftEmployeeForm puts on its
    // employee field, which also opens this list as its lookup.
    runList({"TMFEmployee"}, {.title = "Employee",
                              .from = from(VQEM),
                              .where = VQEM.Block_ != 1,
                              .columns = {{"Employee ID", VQEM.EmployeeID, "@s10", Sortable},
                                          {"Employee Name", VQEM.EmpName, "@s50", Sortable}},
                              .form = FMFEmployee});
}

void FMFEmployee()
{
    EmployeeForm().actsFor({{"TMFEmployee"}}).RUN();
}

} // namespace korva
