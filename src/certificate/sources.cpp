/*
 * Decides which conversions and finished-goods receipts a certificate may be made for, and finds
 * the item and unit that a conversion line made. The conditions are kept apart from the queries,
 * so that the lookups can filter lists with the same rules by which a single number is checked
 * here. They refer to rows of INT4, and some to VQT, so the query they are put into must contain
 * those tables.
 */
#include "certificate/sources.h"

#include "platform/runtime/globals.h"
#include "platform/schema/certificate.h"

namespace korva {

namespace {

Condition isUsersUpTo(Date day)
{
    // Approved, not void, within the user's range of sites and in the current entity. The day
    // itself counts: for the 10th, a transaction of the 10th passes and one of the 11th does not.
    // The globals are read when the condition is built.
    return INT4.Approved == 1 && isClear(INT4.Void_) && between(INT4.SiteID, GLO.SITEID1, GLO.SITEID2)
           && INT4.EntityID == GLO.CURRENTENTITYID && INT4.TrDate <= day;
}

bool hasTransaction(const std::string& number, InventoryTranscode kind, const Condition& condition)
{
    // Starts from inventoryTransactions() and not from INT4 alone, because the condition passed in
    // may test VQT.
    return inventoryTransactions().where(isTransaction(number) && INT4.TransCode == kind && condition).any();
}

} // namespace

Query inventoryTransactions()
{
    return from(INT4).join(VQT, VQT.TrType == INT4.TrType);
}

Condition isTransaction(const std::string& number)
{
    // Without this case a blank entry would match transactions whose number is blank.
    return number.empty() ? Condition::never() : INT4.TrNo == number;
}

Query linesOfTransaction(const std::string& number)
{
    // Lines carry the key of their transaction but not its number, so INT4 has to be joined for
    // the number to be tested.
    return from(INT2).innerJoin(INT4, INT4.SiteID == INT2.SiteID && INT4.Sys == INT2.Sys).where(isTransaction(number));
}

Condition isConversionUpTo(Date day)
{
    // Tests the transaction type in VQT and can therefore not be used on a query of INT4 alone,
    // unlike isProductionUpTo().
    return VQT.TransCode == InventoryTranscode::ItemConversion && isClear(VQT.Budget_) && isUsersUpTo(day);
}

Condition isProductionUpTo(Date day)
{
    return INT4.Mf == 1 && isClear(INT4.Pos_) && isUsersUpTo(day);
}

Condition receiptWaitsForCertificate()
{
    return Condition(Sql{receiptWaitingForCertificate()});
}

Query certificatesOfTransaction()
{
    // INT4 is not joined here: it stands for the row of an enclosing query, so this belongs inside
    // an exists() on INT4, as in receiptIsTaken().
    return from(INICAH).where(INICAH.INNo == INT4.TrNo && isClear(INICAH.Void_));
}

bool mayCertifyConversion(const std::string& number, Date day)
{
    return hasTransaction(number, InventoryTranscode::ItemConversion, isConversionUpTo(day));
}

std::optional<Goods> findConvertedGoods(const std::string& conversion, int line)
{
    const std::optional<Record> row =
        linesOfTransaction(conversion)
            .where(INT2.LineNo == line && INT2.Transcode == InventoryTranscode::ItemConversion)
            .first();
    // Item and unit are those of the line, not of the conversion as a whole.
    return row ? std::optional(Goods{(*row)[INT2.ItemID], (*row)[INT2.UnitID]}) : std::nullopt;
}

bool isLotOfLine(const std::string& lot, const std::string& conversion, int line)
{
    // Goes from the lot straight to the header. Whether the line is one that the conversion made
    // is not asked here but in findConvertedGoods().
    return from(INTL)
        .innerJoin(INT4, INT4.SiteID == INTL.SiteID && INT4.Sys == INTL.Sys)
        .where(isTransaction(conversion) && INTL.LineNo == line && INTL.LotID == lot)
        .any();
}

bool mayCertifyReceipt(const std::string& number, Date day)
{
    return hasTransaction(number, InventoryTranscode::FinishedGoodsReceipt, isProductionUpTo(day));
}

bool receiptIsTaken(const std::string& number, int except)
{
    // The exception lets a certificate keep its own receipt. If certificate 12 alone names it, the
    // answer is false for `except` 12 and true for any other number; once 12 is void, it is false
    // for all.
    return from(INT4)
        .where(isTransaction(number) && exists(certificatesOfTransaction().where(INICAH.CaNo != except)))
        .any();
}

} // namespace korva
