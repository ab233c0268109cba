// The physical copies of a tool, each a lot of its item: their form, and the lookup of the lots.
#include "platform/harbu.h"
#include "platform/schema/inventory.h"
#include "platform/schema/workcenter.h"
#include "workcenter/windows.h"

#include <algorithm>

namespace korva {

namespace {

/// From the form to its lookup, which takes no argument.
thread_local std::string CurrentToolID;

// A lot is taken once this tool has a row with that number; a row of another tool does not count.
// The number already stored in the record being edited is therefore not among the free ones.
Condition isFreeLotOf(const std::string& tool)
{
    return vMFL.ItemID == tool && !exists(from(MFTL2).where(MFTL2.ToolID == tool && MFTL2.ToolNo == vMFL.LotID));
}

bool isNegative(const Entry& entry)
{
    return entry.value().decimal() < 0;
}

class ToolNumberForm : public UpdateForm {
public:
    ToolNumberForm() : UpdateForm(MFTL2, "Update the MF_ToolDtl File")
    {
        layout(Tabs{Tab{"General", Form{Row{tool, toolDescription}, number, life, remainingLife, refurbishingPoint,
                                        mostRefurbishings, refurbishings, warningPercentage, warningLife, blocked}}},
               Buttons{ok, cancel});
        toolDescription.setTip("Tool ID Description");
        // Same condition as in SelectToolNo, but here the tool comes from the record and there
        // from CurrentToolID. INIT makes the two agree.
        number.where([] { return isFreeLotOf(MFTL2.ToolID()); });
        life.onAccepted([this] { return takeLife(); });
        warningPercentage.onAccepted([this] { return takeWarningPercentage(); });
        warningLife.onAccepted([this] { return takeWarningLife(); });
    }

private:
    // The tool must be in the buffer of MFTL1 before a new number is added.
    void PRIMEFIELDS() override { MFTL2.ToolID = MFTL1.ToolID; }

    Result INIT() override
    {
        // Has to be set before the user can open the lookup. Being per thread, it is not disturbed
        // by a form open on another thread.
        CurrentToolID = MFTL2.ToolID();
        toolName = from(MFTL1).where(MFTL1.ToolID == MFTL2.ToolID()).value(MFTL1.Description);
        lifeAtOpening = MFTL2.Life();
        // A remainder above the life is cut down to it: life 100 with 120 remaining is remembered
        // as 100.
        remainderAtOpening = std::min(MFTL2.Remain(), lifeAtOpening);
        return ResultContinue;
    }

    // A new life starts unused, while going back to the opening one restores what was left. Opened
    // with life 100 and 40 remaining, typing 150 makes the remainder 150, and typing 100 again
    // makes it 40. A negative life becomes 0 and the user is returned to the field.
    Result takeLife()
    {
        const bool refused = isNegative(life);
        if (refused)
            MFTL2.Life = 0;
        // First, since an overflow here takes the typed life back, and the remainder must not keep it.
        const Result warned = takeWarningPercentage();
        MFTL2.Remain = MFTL2.Life() == lifeAtOpening ? remainderAtOpening : MFTL2.Life();
        return refused ? life.select() : warned;
    }

    Result takeWarningPercentage()
    {
        if (isNegative(warningPercentage))
            return warningPercentage.clearAndSelect();
        // Ten percent of a life of 200 gives a warning life of 20. takeLife also calls this, so
        // the percentage stands and the warning life moves with the life.
        MFTL2.WarnLife = MFTL2.Warnpct() / 100 * MFTL2.Life();
        return ResultContinue;
    }

    Result takeWarningLife()
    {
        if (isNegative(warningLife))
            return warningLife.clearAndSelect();
        // The reverse calculation: 20 of 200 gives 10 percent. A blank life gives 0, which avoids
        // dividing by it.
        MFTL2.Warnpct = MFTL2.Life.isBlank() ? Decimal() : MFTL2.WarnLife() / MFTL2.Life() * 100;
        return ResultContinue;
    }

    std::string toolName;
    Decimal lifeAtOpening;
    Decimal remainderAtOpening;

    Entry tool{"Tool ID:", MFTL2.ToolID, "@s30", Disabled};
    Text toolDescription{toolName, "@s40"};
    Reference number{"Tool No:", MFTL2.ToolNo, vMFL.LotID, SelectToolNo, RestoreWhenUnknown, Required};
    Entry life{"Tools Life:", MFTL2.Life, "@n-25.4"};
    // Cannot be typed; in this form it changes only through takeLife.
    Entry remainingLife{"Remaining Life:", MFTL2.Remain, "@n-25.4", ReadOnly};
    Entry refurbishingPoint{"Refurbishing Point:", MFTL2.Refurb, "@n-25.4"};
    Entry mostRefurbishings{"Max No of Refurbishing:", MFTL2.MaxRefurb, "@n-14"};
    Entry refurbishings{"Refurbished:", MFTL2.RefurbNo, "@n-14", ReadOnly | Skip};
    Entry warningPercentage{"Warning Percentage:", MFTL2.Warnpct, "@n-25.4"};
    Entry warningLife{"Warning Life:", MFTL2.WarnLife, "@n-25.4"};
    CheckBox blocked{"Blocked", MFTL2.Status};
};

} // namespace

void FToolDtl()
{
    ToolNumberForm().actsFor({{"TINWherehouseGroup"}, "", "", ""}).RUN();
}

void SelectToolNo()
{
    // Lists the lots of the tool that INIT last noted on this thread, so it belongs behind the
    // number field of an open FToolDtl.
    runLookup({
        .title = "Select ToolNo",
        .from = from(vMFL),
        .where = isFreeLotOf(CurrentToolID),
        .columns = {{"Tool No", vMFL.LotID, "@s30"}},
    });
}

} // namespace korva
