// The lookups of a pre-calculation's fields.
#include "platform/harbu.h"
#include "platform/schema/finance.h"
#include "platform/schema/partners.h"
#include "platform/schema/precalc.h"
#include "platform/schema/routing.h"
#include "precalc/windows.h"

namespace korva {

// The form's takeItem puts the item here when it changes, and SelectMFRouting reads it when its
// list opens, so it has to be set beforehand on the same thread.
thread_local std::string RoutingLookupItemID;

namespace {

// Adds the test for blocked items to the caller's condition, so no caller can leave it out. The
// third column differs per lookup, and the rows come from all of INI26 unless a narrower query is
// passed.
Browse unblockedItems(const Condition& where, ListColumn unit, const Query& items = from(INI26))
{
    return {.title = "Select Item",
            .from = items,
            .where = where && isClear(INI26.Blocked),
            .columns = {{"Item ID", INI26.ItemID, "@s30"}, {"Description", INI26.Description, "@s50"}, unit}};
}

} // namespace

// The item field has a condition of its own in addHeaderRules, which also asks for STD and not
// blocked. A change to either test belongs in both places.
void SelectCostPreCalcItem()
{
    // The kept keys find the few items that pass; the condition itself judges them.
    runLookup(unblockedItems(INI26.ValueMtd == "STD" && INI26.ItemType != ItemType::Service,
                             {"Inventory Unit", INI26.Inventory_Unit, "@s10"}, from(INI26).through(MFCI)));
}

// Shows the production unit, where the lookup of items to be costed shows the inventory unit.
void SelectINItemMaterial()
{
    runLookup(unblockedItems(INI26.ItemType == ItemType::Material, {"Unit ID", INI26.Production_unit, "@s5"}));
}

void SelectMFRouting()
{
    runLookup({
        .title = "Select Routing",
        .from = from(MFR1),
        .where = MFR1.ItemID == RoutingLookupItemID,
        .columns = {{"Routing ID", MFR1.RouID, "@n-14"},
                    {"Item ID", MFR1.ItemID, "@s30"},
                    {"Description", MFR1.Description, "@s50"},
                    {"Qty Routing", MFR1.QtyRou, "@n19.4"}},
    });
}

// The From and To dates are displayed but do not filter, so versions of any period are listed.
void SelectPrecalcPriceID()
{
    runLookup({
        .title = "Select PriceID",
        .from = from(INP3),
        .where = INP3.SP == "P",
        .columns = {{"Price ID", INP3.PriceID, "@s10"},
                    {"Version No", INP3.VersionNo, "@n-14"},
                    {"Description", INP3.Description, "@s25"},
                    {"From Date", INP3.FromDate, "@d6-"},
                    {"To Date", INP3.ToDate, "@d6-"}},
    });
}

void SelectPrecalcTOPID()
{
    runLookup({
        .title = "Select Term Of Payment",
        .from = from(VQTP),
        .columns = {{"TOP ID", VQTP.TOP_ID, "@s10"},
                    {"Description", VQTP.Description, "@s40"},
                    {"Days", VQTP.Days, "@n-7"}},
    });
}

// Both ends count: a period from 1 to 31 March is listed for the 1st and the 31st, but not for 1
// April.
void SelectVQXRPeriodPreCalc(Date day)
{
    runLookup({
        .title = "Exchange Rate ID",
        .from = from(VQX3),
        .where = VQX3.Date1 <= day && VQX3.Date2 >= day,
        .columns = {ListColumn("XR Period", VQX3.XRPeriod, "@n-14", Sortable).aligned(Alignment::Left),
                    {"Start Date", VQX3.Date1, "@d6-", Sortable},
                    {"End Date", VQX3.Date2, "@d6-", Sortable},
                    {"XR Type", VQX3.XRType, "@s5", Sortable}},
    });
}

// Takes customer and period from INPC when it opens, so both must be filled by then; the form
// keeps its button disabled while the customer is blank. The form's lookUpSalesOrder takes TRNo
// from the chosen row.
void SelectSOOutStandingCP()
{
    runLookup({
        .title = "Select OutStanding Order",
        .from = from(vSO2),
        .where = vSO2.CustBillTo == INPC.CustID() && vSO2.PeriodID == INPC.PeriodID()
                 && vSO2.TransCode == SalesTranscode::SalesOrder,
        .columns = {{"Date", vSO2.TRDate, "@d6-"},
                    {"No", vSO2.TRNo, "@s15"},
                    ListColumn("Manual Ref.", vSO2.TRManualRef, "@s25").width(14),
                    ListColumn("Other Ref.", vSO2.TRManualRef2, "@s25").width(14),
                    ListColumn("ItemID", vSO2.ItemID, "@s30").width(14),
                    ListColumn("Description", vSO2.Description, "@s255").width(32),
                    ListColumn("Quantity", vSO2.QT, "@n-25.4").width(15),
                    {"UnitID", vSO2.UnitID, "@s5"}},
    });
}

} // namespace korva
