// The lookups of tools and toolkits, and of the items and unit sets that tools are made from.
#include "frame/item_limit.h"
#include "platform/harbu.h"
#include "platform/schema/items.h"
#include "platform/schema/workcenter.h"
#include "workcenter/references.h"
#include "workcenter/windows.h"

namespace korva {

void SelectTool()
{
    // Offers tools that already have a header in MFTL1, whatever the state of their item. Items
    // from which a tool can be made come from SelectItemTools.
    runLookup({
        .title = "Select Tool",
        .from = from(MFTL1),
        .columns = {{"Tool ID", MFTL1.ToolID, "@s30", Sortable},
                    {"Description", MFTL1.Description, "@s40", Sortable},
                    {"Type", MFTL1.Type_, "@n-7", Sortable}},
    });
}

void SelectMFToolkit()
{
    runLookup({
        .title = "Select Toolkit",
        .from = from(MFTK),
        .columns = {{"Tool Kit ID", MFTK.ToolKitID, "@s30", Sortable},
                    {"Description", MFTK.Description, "@s50", Sortable}},
    });
}

void SelectItemTools()
{
    // Uses the condition that the tool form's checkItem tests, so an item picked here passes that
    // check unless it is changed in between.
    runLookup({
        .title = "Select Tools",
        .from = from(INI26),
        .where = isToolItem(),
        .columns = {{"Item ID", INI26.ItemID, "@s30", Sortable},
                    {"Description", INI26.Description, "@s50", Sortable},
                    {"Unit Set ID", INI26.UnitSetID, "@s5", Sortable}},
    });
}

void SelectINUnitSet()
{
    // The tool form looks up its unit set here, and the set chosen decides which units that form
    // then offers.
    runLookup({
        .title = "Select Inventory Unit Set",
        .from = from(INU2),
        .columns = {{"Unit Set ID", INU2.UnitSetID, "@s5", Sortable},
                    {"Description", INU2.Description, "@s25", Sortable}},
    });
}

// The limits on the user's groups and entities hold in every mode; `mode` replaces only the last
// part of the condition. Mode 1 asks for an unblocked item of type Tool, while 0 or 2 would accept
// an unblocked item of any type. Blocked items are left out either way.
void SelectMFINItemTransfrTool(int mode)
{
    constexpr int ToolsOnly = 1;
    // The join to INI24 supplies the last column, the description of the item group, which bears
    // the same title as the item's own. No column is marked Sortable; the orders on offer are the
    // three in `sortBy`.
    runLookup({
        .title = "Select Item Tools",
        .from = from(INI26).join(ING, ING.ID == INI26.GL_GroupID).join(INI24, INI24.ItemGroupID == INI26.ItemGroupID),
        .where =
            itemOfUsersGroups() && itemOfUsersEntities() && (mode == ToolsOnly ? isToolItem() : isClear(INI26.Blocked)),
        .columns = {ListColumn("Item ID", INI26.ItemID, "@s30").width(14),
                    {"Description", INI26.Description, "@s250"},
                    ListColumn("Supp Item ID", INI26.Supp_ItemID, "@s30").width(12),
                    ListColumn("Supp Desc", INI26.Supp_Desc, "@s50").width(20),
                    ListColumn("Cust Item ID", INI26.Cust_ItemID, "@s30").width(12),
                    ListColumn("Cust Desc", INI26.Cust_Desc, "@s50").width(20),
                    ListColumn("Old ID", INI26.Old_ID, "@s30").width(12),
                    ListColumn("Description", INI24.Description, "@s100").width(20)},
        .carried = {ING.ID, INI24.ItemGroupID},
        .sortBy = {{"Item ID", INI26.ItemID}, {"Old ID", INI26.Old_ID}, {"Description", INI26.Description}},
    });
}

} // namespace korva
