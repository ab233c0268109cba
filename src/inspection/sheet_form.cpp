/*
 * Lets a user fill in an inspection sheet: its quantities, remarks and results, with printing once
 * it is approved. The constructor lays out the controls and registers rules that are evaluated
 * later, while INIT() reads the receipt line again and brings an unlocked sheet up to date with
 * it. Accepted and rejected quantities are kept adding up to the sheet's quantity as they are
 * edited, which the approval later demands. A sheet whose receipt line is gone can be viewed but
 * not changed.
 */
#include "inspection/sheet_form.h"
#include "frame/list_rights.h"

#include "frame/printing.h"
#include "inspection/sheet_approval.h"
#include "platform/routines/units.h"
#include "platform/schema/partners.h"

namespace korva {

namespace {

/// What is not accepted is rejected, and the other way round.
Result balance(Entry& edited, const Entry& other, const std::string& name)
{
    // With a quantity of 100, entering 30 as accepted sets rejected to 70. Entering 120 next is
    // refused with a warning, and accepted goes back to 100 - 70 = 30, since the other part has
    // not been touched.
    const Decimal part = edited.value().decimal();
    if (part <= INIIS.Qty()) {
        other.binding().set(INIIS.Qty() - part);
        return ResultContinue;
    }
    message("Quantity " + name + " cannot greater than quantity Inspection Sheet", "Warning", Icon::Warning);
    edited.binding().set(INIIS.Qty() - other.value().decimal());
    return edited.select();
}

void print(const char* reportId)
{
    PrintWithReportParameters({.reportId = reportId,
                               .mode = PrintMode::Preview,
                               .title = "Inspection Sheet",
                               .documentType = "-",
                               .documentNumber = INIIS.LaNo()});
}

} // namespace

SheetForm::SheetForm()
    : DocumentForm(DocumentKind::InspectionSheet, "Update the INItemInspectSheet File",
                   {.numberedOnSaving = false,
                    .issuedNumber = ReadOnly | Disabled | Skip,
                    .dropsTypedNumber = true,
                    .checks = sheetApprovalChecks()})
{
    // Comes before the rules, which refer to controls placed here.
    layout(Tabs{Tab{"General",
                    Row{Form{date, type, number, Row{receipt, line}, supplier, Row{item, itemDescription}, size},
                        Form{Row{quantity, unit}, sampleSize, receiptDate, arrivalDate, inspectionDate}}},
                Tab{"Remarks", Form{remarks}}, Tab{"Approval", approvals}},
           results,
           Row{Form{Row{accepted, Text{INIIS.UnitID, "@s5"}, acceptedRemark},
                    Row{rejected, Text{INIIS.UnitID, "@s5"}, rejectedRemark}},
               Group{"Print", Row{printAccepted, printRejected}}},
           Buttons{ok, cancel});
    itemDescription.setTip("Item ID Description");
    size.setTip("Size");
    unit.setTip("Unit ID");
    withoutHistory({type, unit});

    guard({"FINItemInspect", "Access|TrDate|Accepted|Rejected"});
    rereadRightsOnEveryEvent();
    govern("TrDate", {date}, Denial::MakeReadOnly);
    keepInPeriod(date);
    acceptDefaultOnEntering(date);
    // A sheet that is not stored yet has no lines of its own, so the list must match nothing
    // instead of being left unfiltered.
    results.filterBy([this] { return stored() ? document().rowsIn(INIISD) : Condition::never(); });

    addStates();
    addReceiptRules();
    addQuantityRules();
    addPrinting();
}

void SheetForm::addStates()
{
    // Decided once, while the form is built; the conditions given as functions below are asked
    // again later.
    disable({date, number}, !isNew());
    disable({results.insertButton, results.deleteButton});
    // Result lines belong to the receipt line they were made for, so neither may be changed once
    // there are some.
    setWhen({receipt, line}, Disabled, [this] { return !results.empty(); });
    // There is nothing to complete before the sheet is stored, and a refused receipt line may have
    // left parts of itself in the header.
    ok.disableWhen([this] { return !stored() || lineRefused; });

    disableWhileLocked({number, receipt, line, item, size, quantity, unit, sampleSize, receiptDate, arrivalDate,
                        inspectionDate, remarks, results.changeButton, accepted, acceptedRemark, rejected,
                        rejectedRemark});
    // The quantity is the receipt's; only taking an approval back opens it for correction.
    afterEveryEvent([this] { wasLocked = wasLocked || locked(); });
    // This adds to the lock above: a sheet opened unlocked keeps its quantity closed, and one seen
    // locked gets it back when the lock ends.
    quantity.disableWhen([this] { return !wasLocked; });
}

void SheetForm::addQuantityRules()
{
    unit.onAccepted([this] { convertQuantity(); });
    // The result is passed on because balance() returns the user to the entry when the quantity is
    // too large.
    accepted.onAccepted([this] { return balance(accepted, rejected, "Accepted"); });
    rejected.onAccepted([this] { return balance(rejected, accepted, "Rejected"); });
}

void SheetForm::addPrinting()
{
    govern("Accepted", {printAccepted});
    govern("Rejected", {printRejected});
    // Applies on top of the two rights, so even a permitted user cannot print an unapproved sheet.
    setWhen({printAccepted, printRejected}, Disabled, [this] { return !state().approved; });
    printAccepted.onAccepted([] { print("8001205"); });
    printRejected.onAccepted([] { print("8001206"); });
}

void SheetForm::PRIMEFIELDS()
{
    INIIS.Date_ = today();
    INIIS.PeriodID = GLO.CURRENTPERIOD;
}

Result SheetForm::INIT()
{
    // The base form goes first, and anything but ResultContinue from it ends the opening here.
    if (const Result result = DocumentForm::INIT(); result != ResultContinue)
        return result;
    size.setCaption(configured("MF_ItemSpecLabel4").text());

    if (!isNew()) {
        // A receipt deleted whole takes its line with it.
        const bool hasReceipt = findReceipt(INIIS.OrderNo()).has_value();
        if (const std::optional<ReceivedGoods> goods =
                hasReceipt ? findReceivedGoods(INIIS.OrderNo(), INIIS.OrderLineNo()) : std::nullopt) {
            // Kept for locked sheets too, because the unit list and the conversion read it. The
            // record itself is refreshed when unlocked, so an approved sheet keeps the item and
            // size it was approved with.
            received = *goods;
            if (!locked())
                refreshFromReceipt();
        } else if (!deleting()) {
            message("Line " + std::to_string(INIIS.OrderLineNo()) + " of receipt " + INIIS.OrderNo()
                        + ", which this sheet was made for, no longer exists.|The sheet can only be viewed.",
                    "Inspection Sheet", Icon::Warning);
            openForViewOnly();
        }
    }
    // Comes after the refresh, which may have changed the item whose description is read here.
    describeSupplierAndItem();
    return ResultContinue;
}

void SheetForm::OPEN()
{
    // Also when it is read-only, so that today's date is always tested against the period.
    if (isNew())
        date.select();
}

void SheetForm::refreshFromReceipt()
{
    INIIS.ItemID = received.item;
    // Without a specification the item is still updated, but the size and template keep their
    // stored values.
    const std::optional<Record> specification = findRow(INISP, {received.item});
    if (!specification)
        return;
    INIIS.Size_ = (*specification)[INISP.Size_];
    // The template tells which result lines must be filled, so it stays the one they were made from.
    if (!from(INIISD).where(document().rowsIn(INIISD)).any())
        INIIS.TplID = (*specification)[INISP.TplID];
}

void SheetForm::describeSupplierAndItem()
{
    supplierName = from(APS4).where(APS4.SuppID == INIIS.SuppID()).value(APS4.SuppName);
    itemName = from(INI26).where(INI26.ItemID == INIIS.ItemID()).value(INI26.Description);
}

Query SheetForm::offeredUnits() const
{
    // Offers at most the received unit and the item's inventory unit, and those just when the
    // item's unit set has them.
    return from(INU3).where(INU3.UnitSetID == received.unitSet
                            && isAnyOf(INU3.UnitID, {received.unit, received.inventoryUnit}));
}

/// Always from what was received, so that changing back and forth loses nothing to rounding.
void SheetForm::convertQuantity()
{
    // Passing through the entry without a change must not undo a corrected quantity or the split
    // into accepted and rejected.
    if (!unit.changed())
        return;
    // If 5 boxes of 12 were received, choosing pieces gives 60, and choosing boxes again gives 5
    // from the received 5, not from the 60. Without a conversion the quantity becomes 0, which the
    // approval refuses.
    INIIS.Qty = DBA::Unit_Conv(received.unitSet, received.unit, INIIS.UnitID(), received.quantity).value_or(0);
    // The old split was in the old unit, so it starts again with everything accepted; the two
    // parts still add up to the quantity.
    INIIS.QtyAccepted = INIIS.Qty();
    INIIS.QtyRejected = 0;
}

/// The required entries have been tested, but not those that the user cannot edit just now.
Result SheetForm::requireFilled()
{
    if (isNew() && date.blank())
        return date.select();
    // With numbering by hand, a lone ":" counts as a number not yet entered.
    if (numberedByHand() && INIIS.LaNo() == ":")
        return number.select();
    if (receipt.blank())
        return receipt.select();
    if (line.blank())
        return line.select();
    return ResultContinue;
}

void FINItemInspect()
{
    // A new form is built for each call, so received, lineRefused and wasLocked start afresh.
    SheetForm().actsFor({SheetListRights}).RUN();
}

} // namespace korva
