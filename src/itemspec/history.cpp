// Every state that the lines of an item's specification have had.
#include "itemspec/windows.h"
#include "platform/harbu.h"
#include "platform/schema/itemspec.h"

namespace korva {

void BrowseINItemSpecHist(const std::string& item)
{
    runList({.title = "Item Spesification History",
             .from = from(vINISPDH),
             .where = vINISPDH.ItemID == item,
             .columns = {{"Item ID", vINISPDH.ItemID, "@s30", Sortable},
                         {"Seq", vINISPDH.Seq, "@n-14", Sortable},
                         {"Last Modified", vINISPDH.Last_Modified, "@s25", Sortable},
                         {"No", vINISPDH.No_, "@s10", Sortable},
                         {"Label 1", vINISPDH.Label1, "@s100", Sortable},
                         {"Label 2", vINISPDH.Label2, "@s100", Sortable},
                         {"Unit", vINISPDH.Unit, "@s10", Sortable},
                         {"Inspection Mtd", vINISPDH.InspectionMtd, "@s100", Sortable},
                         {"Inspection Tool", vINISPDH.InspectionTool, "@s100", Sortable},
                         {"Inspection Std", vINISPDH.InspectionStd, "@s100", Sortable}},
             .orderBy = &vINISPDH.Last_Modified});
}

} // namespace korva
