// Every state that the lines of an item's specification have had.
#include "itemspec/windows.h"
#include "platform/harbu.h"
#include "platform/schema/itemspec.h"

namespace korva {

// The item comes as an argument and not from the record buffer, because the specification form
// opens this window in a thread of its own and may move on to another record meanwhile.
void BrowseINItemSpecHist(const std::string& item)
{
    // Last_Modified gives the order at the start, and every column can be sorted by. No form is
    // named here, so the list is meant for reading only.
    runList({.title = "Item Spesification History",
             .from = from(vINISPDH),
             .where = vINISPDH.ItemID == item,
             .columns = {ListColumn("Item ID", vINISPDH.ItemID, "@s30", Sortable).width(13),
                         ListColumn("Seq", vINISPDH.Seq, "@n-14", Sortable).width(4),
                         {"Last Modified", vINISPDH.Last_Modified, "@s25", Sortable},
                         ListColumn("No", vINISPDH.No_, "@s10", Sortable).width(5),
                         {"Label 1", vINISPDH.Label1, "@s100", Sortable},
                         ListColumn("Label 2", vINISPDH.Label2, "@s100", Sortable).width(16),
                         {"Unit", vINISPDH.Unit, "@s10", Sortable},
                         ListColumn("Inspection Mtd", vINISPDH.InspectionMtd, "@s100", Sortable).width(14),
                         {"Inspection Tool", vINISPDH.InspectionTool, "@s100", Sortable},
                         {"Inspection Std", vINISPDH.InspectionStd, "@s100", Sortable}},
             .orderBy = &vINISPDH.Last_Modified});
}

} // namespace korva
