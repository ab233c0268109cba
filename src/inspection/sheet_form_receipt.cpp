/*
 * Leads the entry of an inspection sheet from its number through the receipt to the receipt line.
 * For a new sheet numbered by hand, a step is sent back while the one before it is empty. Taking a
 * line copies the receipt, the received goods and the item's specification into the record buffer
 * INIIS, stores the sheet, and then has the database number it and fill its inspection lines. The
 * methods share that buffer and the form's request, which turns into a change once the sheet is
 * stored.
 */
#include "inspection/sheet_form.h"
#include "inspection/temporary_number.h"
#include "platform/routines/result_lines.h"

namespace korva {

namespace {

bool mayBeInspected(const std::string& receipt)
{
    return from(INT4)
        .where(INT4.TrNo == receipt && between(INT4.SiteID, GLO.SITEID1, GLO.SITEID2)
               && between(INT4.EntityID, GLO.ENTITY1, GLO.ENTITY2) && receiptWaitsForInspection())
        .any();
}

void copyReceipt(const Record& receipt)
{
    INIIS.SuppID = receipt[INT4.SuppID];
    INIIS.ReceiptDate = receipt[INT4.TrDate];
    INIIS.ArrivalDate = receipt[INT4.ArrivalDate];
    INIIS.InspectionDate = INIIS.Date_();
}

void copyGoods(const ReceivedGoods& goods, const Record& specification)
{
    INIIS.ItemID = goods.item;
    // A unit without a row in INU is left empty rather than stored as an unknown code.
    INIIS.UnitID = findRow(INU, {goods.unit}) ? goods.unit : "";
    // Everything received starts out as accepted: for 120 received, 120 are accepted and 0
    // rejected.
    INIIS.Qty = goods.quantity;
    INIIS.QtyAccepted = goods.quantity;
    INIIS.QtyRejected = 0;
    INIIS.QtySmpl = sampleSizeFor(goods.quantity);
    INIIS.Type_ = specification[INISP.Type_];
    INIIS.Size_ = specification[INISP.Size_];
    INIIS.TplID = specification[INISP.TplID];
}

} // namespace

void SheetForm::addReceiptRules()
{
    numberAsTypeSays(number);
    number.onAccepted([this] { return checkNumber(); });

    receipt.onSelected([this] { return requireNumber(); });
    for (Control& control : Controls{receipt, receipt.button, line, line.button})
        control.beforeAccepted([this] { return requireNumber(); });
    line.button.beforeAccepted([this] { return requireReceipt(); });
    line.onAccepted([this] { return requireReceipt(); });

    receipt.onAccepted([this] { return checkReceipt(); });
    line.onAccepted([this] { return takeLine(); });
}

Result SheetForm::checkNumber()
{
    // Trimmed before the lookup, so that the blanks it removes cannot make a used number look new.
    INIIS.LaNo = trimmed(INIIS.LaNo());
    if (!number.changed() || number.blank())
        return ResultContinue;
    if (findRow(INIIS, {INIIS.LaNo()})) {
        message("LaNo not Unique||Entry LaNo Again", "Warning!", Icon::Stop);
        return number.clearAndSelect();
    }
    // OK refuses a colon alone, so that stays open to correction.
    number.set(ReadOnly, INIIS.LaNo() != ":");
    return ResultContinue;
}

Result SheetForm::requireNumber()
{
    // Concerns only a new sheet numbered by hand whose number is still blank. Receipt and line are
    // emptied so that neither stays behind without a number, and the cursor goes back to the
    // number.
    if (!inserting() || !numberedByHand() || !number.blank())
        return ResultContinue;
    INIIS.OrderNo.clear();
    INIIS.OrderLineNo = 0;
    return number.select();
}

Result SheetForm::requireReceipt()
{
    // A blank number is passed over here, because requireNumber deals with it first.
    if (!inserting() || !numberedByHand() || number.blank() || !receipt.blank())
        return ResultContinue;
    INIIS.OrderLineNo = 0;
    return receipt.select();
}

Result SheetForm::checkReceipt()
{
    if (!receipt.changed())
        return ResultContinue;
    if (!mayBeInspected(INIIS.OrderNo()))
        return receipt.restoreAndSelect();
    INIIS.OrderLineNo = 0;
    return ResultContinue;
}

Result SheetForm::takeLine()
{
    if (!line.changed())
        return ResultContinue;
    // With TrType blank the line falls back to its previous value and the type is asked for,
    // before anything is copied or stored.
    if (INIIS.TrType.isBlank()) {
        INIIS.OrderLineNo = line.previous();
        return type.select();
    }
    const std::optional<Record> header = findReceipt(INIIS.OrderNo());
    if (!header)
        return ResultContinue;
    copyReceipt(*header);
    describeSupplierAndItem();

    const std::optional<ReceivedGoods> goods =
        findReceivedGoods(INIIS.OrderNo(), INIIS.OrderLineNo(), lineWaitsForInspection() && isSet(INI26.ItemID));
    if (!goods)
        return refuseLine();
    const std::optional<Record> specification = findRow(INISP, {goods->item});
    if (!specification) {
        message("Item ID " + goods->item + "  Not Found in Master-Item Specification", "Inspection Sheet",
                Icon::Warning);
        return refuseLine();
    }

    storeWith(*goods, *specification);
    numberAndFill();
    describeSupplierAndItem();
    unit.RESETQUEUE();
    results.RESET();
    return ResultContinue;
}

Result SheetForm::refuseLine()
{
    lineRefused = true;
    return line.restoreAndSelect();
}

/// A failure leaves the form as it was: a new sheet is still new, and Cancel has nothing to delete.
void SheetForm::storeWith(const ReceivedGoods& goods, const Record& specification)
{
    inTransaction([&] {
        copyGoods(goods, specification);
        // Drawn inside the transaction, because the lock behind a temporary number lasts until
        // commit. Drawn earlier, the same number could go to two users before either had stored a
        // sheet.
        if (number.blank())
            INIIS.LaNo = TemporaryDocumentNumber();
        storeDocument();
    });
    // From here on the form updates the stored row instead of inserting a second one.
    setRequest(RequestChange);
    received = goods;
    lineRefused = false;
    number.enable();
}

/// The sheet is stored and can do without either: it can be renumbered, and approval refuses it without lines.
void SheetForm::numberAndFill()
{
    // A leading colon marks a temporary number such as :17. A number typed without one skips this
    // step.
    if (INIIS.LaNo().starts_with(':')) {
        RunPassThroughSql([this] { numberUnlessTyped(); });
    }
    RunPassThroughSql([] { DBA::IN_InsertInspectDtl(INIIS.LaNo(), INIIS.ItemID()); });
}

} // namespace korva
