/*
 * Shows the tools in an upper list and the numbers of the current tool in a lower one. The lower
 * list follows the upper by ToolID, and both use one locator. Each has its own form: FToolHdr for
 * a tool, FToolDtl for a number. FToolDtl gives a new number the tool found in the buffer of
 * MFTL1, the table that the upper list browses.
 */
#include "platform/harbu.h"
#include "platform/schema/workcenter.h"
#include "workcenter/windows.h"

namespace korva {

namespace {

class ToolList : public ListWindow {
public:
    ToolList()
        : ListWindow({"TINWherehouseGroup"}, {.title = "Tool",
                                              .from = from(MFTL1),
                                              .columns = {{"Tool ID", MFTL1.ToolID, "@s30"},
                                                          {"Description", MFTL1.Description, "@s40"},
                                                          {"Type", MFTL1.Type_, "@n-7"},
                                                          {"Method", MFTL1.Method, "@n-7"},
                                                          {"Unit Set", MFTL1.UnitSetID, "@s5"},
                                                          {"Tools Life Unit", MFTL1.LifeUnit, "@s5"}},
                                              .form = FToolHdr,
                                              .buttons = ButtonStyle::Icons,
                                              .lines = 8})
    {
        layout(locator, list, list.buttons(), numbers, Row{numbers.buttons(), Buttons{selectButton, exitButton}});
        // The columns are paired by position, the lower list's first. With tool T1 current above,
        // only rows of MFTL2 whose ToolID is T1 appear below.
        numbers.follow(list, {MFTL2.ToolID}, {MFTL1.ToolID});
        locator.share(numbers);
    }

private:
    // Has no condition of its own; without the link made in the constructor it would list the
    // numbers of all tools.
    KWBSQL1 numbers{{.from = from(MFTL2),
                     .columns = {ListColumn("Tool No", MFTL2.ToolNo, "@s30").width(16),
                                 {"Tools Life", MFTL2.Life, "@n-25.4"},
                                 {"Remaining Life", MFTL2.Remain, "@n-25.4"},
                                 {"Refurbishing Point", MFTL2.Refurb, "@n-25.4"},
                                 {"Max No of Refurbishing", MFTL2.MaxRefurb, "@n-14"},
                                 {"Refurbished", MFTL2.RefurbNo, "@n-14"},
                                 {"Status", MFTL2.Status, "@n-7"},
                                 {"Warning Percentage", MFTL2.Warnpct, "@n-25.4"}},
                     .form = FToolDtl,
                     .buttons = ButtonStyle::Detail,
                     .lines = 8,
                     .tip = "KWB SQL Browse in action..."}};
};

} // namespace

void TTool()
{
    ToolList().RUN();
}

} // namespace korva
