/*
 * Keeps the location transfer of an inspection sheet in step with that sheet. A trigger on INIIS
 * writes the transfer when a sheet becomes approved and renames its reference when the sheet is
 * renumbered; a separate routine deletes it again. The two are tied only by the sheet's number in
 * TrManualRef, together with the transaction code and station. Creating and deleting both hold the
 * item's stock first, change the rows, and then count what is left.
 */
#include "platform/routines/sheet_transfer.h"

#include "platform/database/write.h"
#include "platform/routines/stock.h"
#include "platform/routines/triggers.h"
#include "platform/runtime/picture.h"
#include "platform/schema/inspection.h"
#include "platform/schema/inventory.h"

#include <algorithm>

namespace korva {

namespace {

// insertHeader writes this and isTransferOf looks for it, so transfers stored under another value
// would no longer be found.
constexpr const char* InspectionStation = "9";

Condition isTransferOf(std::string_view laNo)
{
    return INT4.TransCode == InventoryTranscode::LocationTransfer && INT4.POS_StationID == InspectionStation
           && INT4.TrManualRef == laNo && isClear(INT4.Void_);
}

/// With its receipt's entity.
Record receiptLineOf(const Record& sheet)
{
    const std::optional<Record> line =
        from(INT2)
            .innerJoin(INT4, INT4.SiteID == INT2.SiteID && INT4.Sys == INT2.Sys)
            .where(INT4.TrNo == sheet[INIIS.OrderNo] && INT2.LineNo == sheet[INIIS.OrderLineNo])
            .select({INT2.SiteID, INT2.ItemID, INT2.LocationID, INT2.UnitID, INT2.Description, INT4.EntityID})
            .first();
    if (!line)
        throw DatabaseError("The receipt line of inspection sheet " + sheet[INIIS.LaNo] + " no longer exists.");
    return *line;
}

/// The type's code and the first count from `sys` on that no transaction of any site has.
std::string freeNumber(const std::string& type, int sys)
{
    // If the number made from 41 is taken, 42 is tried, and so on. The header's Sys stays 41, so
    // the two can differ.
    for (int count = sys;; ++count) {
        const std::string number = type + format(count, "@n08");
        if (!from(INT4).where(INT4.TrNo == number).any())
            return number;
    }
}

Record insertHeader(const Record& sheet, const Record& receiptLine, const std::string& type)
{
    const int sys = nextNumber(INT4.Sys, INT4.SiteID == receiptLine[INT2.SiteID]);
    return insertInto(INT4, {{INT4.SiteID, receiptLine[INT2.SiteID]},
                             {INT4.Sys, sys},
                             {INT4.EntityID, receiptLine[INT4.EntityID]},
                             {INT4.PeriodID, sheet[INIIS.PeriodID]},
                             {INT4.TrType, type},
                             {INT4.TransCode, InventoryTranscode::LocationTransfer},
                             {INT4.TrNo, freeNumber(type, sys)},
                             {INT4.TrManualRef, sheet[INIIS.LaNo]},
                             {INT4.TrDate, sheet[INIIS.Date_]},
                             {INT4.POS_StationID, InspectionStation},
                             {INT4.Mf, 1},
                             {INT4.Approved, 1}});
}

// Moves the accepted quantity from the receipt's location to the type's ISS_Create location, as
// two lines: 40 accepted gives -40 and +40. Both are in the sheet's unit, or the receipt's if the
// sheet has none.
void makeTransfer(const Record& sheet, const Record& type)
{
    const Record received = receiptLineOf(sheet);
    const std::string item = received[INT2.ItemID];
    const std::string quarantine = received[INT2.LocationID];
    // Held before anything is written, so that two transfers of one item cannot each count the
    // stock without the other's lines.
    holdStock(item);

    const Record transfer = insertHeader(sheet, received, type[MFTT.RCP_Create]);
    const auto move = [&](const std::string& location, Decimal quantity) {
        insertInto(INT2, {{INT2.SiteID, transfer[INT4.SiteID]},
                          {INT2.Sys, transfer[INT4.Sys]},
                          {INT2.Transcode, InventoryTranscode::LocationTransfer},
                          {INT2.ItemID, item},
                          {INT2.LocationID, location},
                          {INT2.QT, quantity},
                          {INT2.UnitID, sheet[INIIS.UnitID].empty() ? received[INT2.UnitID] : sheet[INIIS.UnitID]},
                          {INT2.Description, received[INT2.Description]}});
    };
    move(quarantine, -sheet[INIIS.QtyAccepted]);
    move(type[MFTT.ISS_Create], sheet[INIIS.QtyAccepted]);
    // Counted after the lines are in, and they do count because the header is inserted as
    // approved. With 30 there and 40 accepted, the result is -10 and the transfer fails.
    if (stockOnHand(item, quarantine) < 0)
        throw InsufficientStock("Location " + quarantine + " holds too little of item " + item + '.');
}

void keepTransfer(const Record* before, const Record* after)
{
    // Only a changed sheet has both records; one inserted as already approved gets no transfer
    // here.
    if (!before || !after)
        return;
    const Record& sheet = *after;
    // A sheet can be approved while someone is renumbering it.
    if (sheet[INIIS.LaNo] != (*before)[INIIS.LaNo])
        update(INT4, {{INT4.TrManualRef, sheet[INIIS.LaNo]}}, isTransferOf((*before)[INIIS.LaNo]));

    // Goes on only at the step from unapproved to approved, and only with a positive accepted
    // quantity.
    if ((*before)[INIIS.Approved] != 0 || sheet[INIIS.Approved] == 0 || sheet[INIIS.QtyAccepted] <= 0)
        return;
    const std::optional<Record> type = findRow(MFTT, {sheet[INIIS.TrType]});
    if (type && (*type)[MFTT.CreateLocTrf_] == 1 && !DBA::MF_CheckUnapproveInspectionSheet(sheet[INIIS.LaNo]))
        makeTransfer(sheet, *type);
}

} // namespace

void DBA::addSheetTransferTriggers()
{
    addTrigger(INIIS, keepTransfer);
}

bool hasPostedTransfer(std::string_view laNo)
{
    // Reads the rows with a lock, so that their Posted value holds until the caller's transaction
    // ends.
    return std::ranges::any_of(from(INT4).where(isTransferOf(laNo)).forUpdate().rows(),
                               [](const Record& transfer) { return transfer[INT4.Posted] == 1; });
}

bool DBA::MF_CheckUnapproveInspectionSheet(std::string_view laNo)
{
    // True means that a transfer exists which is not void, whether posted or not.
    return from(INT4).where(isTransferOf(laNo)).any();
}

int DBA::MF_InspectionSheetDelLocTrans(std::string_view laNo)
{
    Transaction transaction;
    // Read before the deletion, while the join still finds their header. Lines with a positive
    // quantity brought stock in, so theirs are the locations that can fall short.
    const std::vector<Record> arrivals = from(INT2)
                                             .innerJoin(INT4, INT4.SiteID == INT2.SiteID && INT4.Sys == INT2.Sys)
                                             .where(isTransferOf(laNo) && INT2.QT > 0)
                                             .rows();
    for (const Record& line : arrivals)
        holdStock(line[INT2.ItemID]);
    deleteFrom(INT4, isTransferOf(laNo));
    for (const Record& line : arrivals) {
        // The deleted header no longer joins, so its lines have stopped counting. If 40 arrived
        // and 15 have since left, the location is now at -15, and the routine returns 1 without
        // committing.
        if (stockOnHand(line[INT2.ItemID], line[INT2.LocationID]) < 0)
            return 1;
    }
    transaction.commit();
    return 0;
}

} // namespace korva
