// The goods receipts, and the lines of one, from which a sheet chooses what it inspects.
#include "inspection/receipts.h"
#include "inspection/windows.h"
#include "platform/harbu.h"
#include "platform/schema/inspection.h"
#include "platform/schema/inventory.h"

namespace korva {

void SelectReceiving(Date sheetDate)
{
    runLookup({
        .title = "Select Receiving No",
        // The kept keys find the few receipts that wait; the condition itself judges them.
        .from = from(INT4).through(MFWR),
        .where = INT4.SiteID == GLO.CURRENTSITEID && INT4.EntityID == GLO.CURRENTENTITYID && INT4.TrDate <= sheetDate
                 && between(INT4.PeriodID, GLO.PERIOD1, GLO.PERIOD2) && receiptWaitsForInspection(),
        .columns = {{"Transaction No", INT4.TrNo, "@s15"},
                    {"Date", INT4.TrDate, "@d6-"},
                    {"Manual Ref", INT4.TrManualRef, "@s25"}},
    });
}

void SelectReceivingDtl()
{
    runLookup({
        .title = "Select Receiving LineNo",
        .from = linesOfReceipt(INIIS.OrderNo()),
        .where = lineWaitsForInspection(),
        .columns = {ListColumn{"No", INT2.LineNo, "@n-14"}.width(4),
                    {"Item ID", INT2.ItemID, "@s30"},
                    {"Description", INT2.Description, "@s255"},
                    {"Location", INT2.LocationID, "@s10"},
                    {"QT", INT2.QT, "@n19.4"},
                    {"Unit ID", INT2.UnitID, "@s5"},
                    {"Remarks", INT2.Remarks, "@s25"}},
        .carried = {INT4.SiteID, INT4.Sys, INT4.TrNo},
    });
}

} // namespace korva
