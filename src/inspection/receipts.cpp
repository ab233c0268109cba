/*
 * Turns the question of what still waits for inspection into query conditions, and reads receipts,
 * their lines and the sampling bands. The number test and the header join are kept in two helpers,
 * so that finding a receipt and finding its lines follow the same rules.
 */
#include "inspection/receipts.h"

#include "platform/schema/inspection.h"
#include "platform/schema/inventory.h"

namespace korva {

namespace {

Condition isLineOfHeader()
{
    // Sys is matched together with the site, so a line joins no header of another site that has
    // the same Sys.
    return INT2.SiteID == INT4.SiteID && INT2.Sys == INT4.Sys;
}

Condition hasNumber(const std::string& number)
{
    // An empty number matches nothing, so a sheet without a receipt never picks up a header whose
    // number is blank.
    return number.empty() ? Condition::never() : INT4.TrNo == number;
}

} // namespace

Condition lineWaitsForInspection()
{
    // The subquery refers to the INT2 row of the query around it, so this condition needs INT2 in
    // that query.
    return Condition(Sql{"EXISTS (" + linesWaitingForInspection() + " AND d.LineNo = INT2.LineNo)"});
}

Condition receiptWaitsForInspection()
{
    return Condition(Sql{receiptWaitingForInspection()});
}

std::optional<Record> findReceipt(const std::string& number)
{
    return from(INT4).where(hasNumber(number)).first();
}

Query linesOfReceipt(const std::string& number)
{
    return from(INT2).innerJoin(INT4, isLineOfHeader()).where(hasNumber(number));
}

std::optional<ReceivedGoods> findReceivedGoods(const std::string& receipt, int line, const Condition& condition)
{
    const std::optional<Record> row =
        linesOfReceipt(receipt)
            .join(INI26, INT2.ItemID == INI26.ItemID)
            .where(INT2.LineNo == line && condition)
            .select({INT2.ItemID, INT2.QT, INT2.UnitID, INI26.UnitSetID, INI26.Inventory_Unit})
            .first();
    if (!row)
        return std::nullopt;
    return ReceivedGoods{.item = (*row)[INT2.ItemID],
                         .quantity = (*row)[INT2.QT],
                         .unit = (*row)[INT2.UnitID],
                         .unitSet = (*row)[INI26.UnitSetID],
                         .inventoryUnit = (*row)[INI26.Inventory_Unit]};
}

Decimal sampleSizeFor(Decimal quantity)
{
    // Both bounds belong to the band: one from 10 to 20 holds 10 as well as 20.
    return from(INISM).where(INISM.Qty1 <= quantity && INISM.Qty2 >= quantity).value(INISM.QT);
}

} // namespace korva
