// An entry of the machine shift log, and the employees who worked that shift.
#include "calendar/shift_key.h"
#include "calendar/windows.h"
#include "platform/harbu.h"
#include "platform/schema/workcenter.h"
#include "routing/windows.h"
#include "workcenter/windows.h"

namespace korva {

namespace {

// A new entry is stored as soon as the form opens, so that employee lines can refer to its number.
// Date, machine, shift type and labour cost code together must be unique, and they may not change
// once machine usage refers to them.
class ShiftForm : public UpdateForm {
public:
    ShiftForm() : UpdateForm(MFS, "Update the MF_Shift File")
    {
        layout(Tabs{Tab{"General", Form{date, machine, shiftType, labor, endMonth}, employees, employees.buttons()}},
               Buttons{ok, cancel});
        // Lines hang on the number of the entry, not on its key fields, so they stay with it when
        // the date or machine changes.
        employees.filterBy([] { return MFSD.Sys == MFS.Sys(); });
        // Both a date that is entered and one that is accepted go through the same check.
        date.onSelected([this] { return keepDateInPeriod(); });
        date.onAccepted([this] { return keepDateInPeriod(); });
    }

private:
    Result PRIMEUPDATE() override
    {
        const Result result = UpdateForm::PRIMEUPDATE();
        if (inserting()) {
            // Employee lines need the entry's number. Stored without a date, it shows in nobody's list.
            storeRecord();
            // Has to follow storeRecord, or the stored row would already carry the date. The day
            // comes from the database server, not from the clock of this computer.
            MFS.DateID = RunPassThroughSql(serverTime).value.date;
        }
        return result;
    }

    // Holds the date within the current period, both ends included. In a period from 1 to 31
    // March, 31 March passes and 1 April is refused. An empty date passes here and is caught by
    // TAKECOMPLETED; without a row for the current period nothing is checked.
    Result keepDateInPeriod()
    {
        const Date day = MFS.DateID();
        if (day.empty() || !editing())
            return ResultContinue;
        const std::optional<Record> period = findRow(VQP, {GLO.CURRENTPERIOD});
        if (!period)
            return ResultContinue;
        const Date first = (*period)[VQP.StartDate];
        const Date last = (*period)[VQP.EndDate];
        if (first <= day && day <= last) {
            acceptedDate = day;
            return ResultContinue;
        }
        message("Shift date must be between " + format(first, "@d6-") + " and " + format(last, "@d6-")
                    + " for this period",
                "Error", Icon::Stop);
        // Goes back to the last date that passed, or to an empty one if none has yet.
        MFS.DateID = acceptedDate;
        return date.select();
    }

    // Checks in order: all four key fields filled, no other entry with the same key, no machine
    // usage of the old key. Saving is left to the base class and happens only after all three.
    Result TAKECOMPLETED() override
    {
        const std::pair<Entry&, std::string> needed[] = {
            {date, "Date"}, {machine, "Machine ID"}, {shiftType, "Shift ID"}, {labor, "Labor ID"}};
        for (const auto& [entry, name] : needed) {
            if (entry.blank())
                return refuse(entry, name + " must be entry");
        }
        const std::vector<Value> key = MFS.buffer().current.valuesOf(shiftKey());
        // The entry itself is already in the table, even a new one, so it has to be excluded by
        // its number or it would count as its own duplicate.
        if (from(MFS).where(matches(shiftKey(), key) && MFS.Sys != MFS.Sys()).any())
            return refuse(date, "Shift for Date = " + format(MFS.DateID(), "@d6") + ", MachineID = " + MFS.McID()
                                    + ", ShiftID = " + MFS.TimeID() + " and LaborID = " + MFS.CostID()
                                    + " already exists");
        // Usage refers to the key as stored, so the old key is looked up, not the new one. The
        // comparison comes first, so that a change of other fields raises no message.
        if (changing() && stored() && key != stored()->valuesOf(shiftKey()) && refusesNewKey(*stored())) {
            // The key goes back to its stored values and the form stays open, with other edits
            // kept.
            for (const ColumnRef& field : shiftKey())
                field->set(stored()->value(*field));
            return ResultEventDone;
        }
        return UpdateForm::TAKECOMPLETED();
    }

    /// Usage may have been booked since the list looked.
    Result confirmDelete() override
    {
        return refusesDelete(MFS.buffer().current) ? ResultEventDone : UpdateForm::confirmDelete();
    }

    static Result refuse(Entry& entry, const std::string& reason)
    {
        message(reason, "Master Shift", Icon::Warning);
        return entry.select();
    }

    // Last date that keepDateInPeriod found within the period; empty until then.
    Date acceptedDate;
    Entry date{"Date:", MFS.DateID, "@d6-"};
    Reference machine{"Machine ID:", MFS.McID, MFM.McID, MFM.Description, TMachine, KeepWhenUnknown};
    Reference shiftType{"Shift ID:", MFS.TimeID, MFT.TimeID, MFT.Description, SelectTime, KeepWhenUnknown};
    Reference labor{"Labor ID:", MFS.CostID, MFCC.CostID, MFCC.Description, SelectCostCode, KeepWhenUnknown};
    CheckBox endMonth{"End Month", MFS.EndMonth};
    KWBSQL1 employees{{.from = from(MFSD).join(VQEM, VQEM.EmployeeID == MFSD.EmployeeID),
                       .columns = {ListColumn("No", MFSD.seq, "@n-14").width(4),
                                   {"Employee ID", MFSD.EmployeeID, "@s10"},
                                   {"Name", VQEM.EmpName, "@s50"},
                                   {"Remark", MFSD.Remark, "@s100"}},
                       .form = FMFShiftDtl,
                       .buttons = ButtonStyle::Detail,
                       .lines = 6,
                       .tip = "KWB SQL Browse in action..."}};
};

// Edits one employee line of the entry in the buffer of MFS. Blocked employees are not on offer,
// and a blank employee keeps the user on the field.
class ShiftEmployeeForm : public UpdateForm {
public:
    ShiftEmployeeForm() : UpdateForm(MFSD, "Update the MF_ShiftDtl File")
    {
        layout(Tabs{Tab{"General", Form{number, employee, remark}}}, Buttons{ok, cancel});
        employee.where([] { return VQEM.Block_ != 1; });
        employee.onAccepted([this] { return employee.blank() ? employee.select() : ResultContinue; });
    }

private:
    // Relies on the entry having its number already, which ShiftForm ensures by storing a new
    // entry on opening.
    void PRIMEFIELDS() override { MFSD.Sys = MFS.Sys; }

    Entry number{"No:", MFSD.seq, "@n-14", ReadOnly | Skip};
    Reference employee{"Employee ID:", MFSD.EmployeeID, VQEM.EmployeeID, VQEM.EmpName, TMFEmployee, ClearWhenUnknown};
    Entry remark{"Remark:", MFSD.Remark, "@s100"};
};

} // namespace

void FMFShift()
{
    ShiftForm().actsFor({{"TMFShift"}}).RUN();
}

void FMFShiftDtl()
{
    ShiftEmployeeForm().actsFor(asChangeOf({"TMFShift"})).RUN();
}

} // namespace korva
