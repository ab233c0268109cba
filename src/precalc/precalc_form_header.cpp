/*
 * Reacts to the entries that say what is costed, when and for whom. Handlers for item, quantity
 * and date withdraw applied when the value has changed, and those for type, item, quantity and
 * order work out again whether Apply is allowed. After every event the units and the address are
 * refreshed from the chosen rows.
 */
#include "frame/customer_limit.h"
#include "platform/siblings.h"
#include "precalc/precalc_form.h"

namespace korva {

void PreCalcForm::addHeaderRules()
{
    keepInPeriod(date);
    acceptDefaultOnEntering(date);
    date.onAccepted([this] { takeDate(); });
    numberAsTypeSays(number);
    type.onAccepted([this] { takeType(); });
    item.where([] { return INI26.ValueMtd == "STD" && isClear(INI26.Blocked); });
    item.onAccepted([this] { takeItem(); });
    quantity.onAccepted([this] { takeQuantity(); });
    customer.onAccepted([this] { return takeCustomer(); });
    salesOrder.onAccepted([this] { followApplyRule(); });
    salesOrderButton.onAccepted([this] { lookUpSalesOrder(); });
    afterEveryEvent([this] { describeItemAndCustomer(); });
}

void PreCalcForm::readType()
{
    needsSalesOrder = from(MFTT).where(MFTT.TrType == INPC.TrType()).value(MFTT.UseOrder) == 1;
}

void PreCalcForm::takeType()
{
    readType();
    if (date.blank())
        return;
    determineRatePeriod();
    followApplyRule();
}

void PreCalcForm::takeDate()
{
    if (!date.changed())
        return;
    applied = false;
    keepPriceListValid();
    if (INPC.TrType.isBlank() || date.blank())
        return;
    determineRatePeriod();
    mayApply = namesBatch(); // Apply itself then asks for a missing sales order
}

void PreCalcForm::takeItem()
{
    if (!item.changed())
        return;
    RoutingLookupItemID = INPC.ItemID();
    applied = false;
    followApplyRule();
    convertQuantity();
}

void PreCalcForm::takeQuantity()
{
    if (quantity.changed()) {
        applied = false;
        followApplyRule();
    }
    // Runs even when the quantity is unchanged, so accepting the field again renews the secondary
    // quantity.
    convertQuantity();
}

void PreCalcForm::convertQuantity()
{
    const std::optional<Record>& row = item.row();
    // Without a chosen item, or with one that has no second unit, Qty2 keeps its value.
    if (row && (*row)[INI26.UseUnit2] == 1) {
        INPC.Qty2 = INGETCONVUNIT((*row)[INI26.UnitSetID], (*row)[INI26.Inventory_Unit], (*row)[INI26.Unit2],
                                  INPC.Qty().toDouble());
    }
}

Result PreCalcForm::takeCustomer()
{
    // The limit applies only to a known customer and with the setting at 1; the customer must then
    // be found among those of the user's entities.
    const bool refused = customer.row() && configured("QRT_Customer_UserLimited").integer() == 1
                         && !from(ARC7).where(ARC7.CustID == INPC.CustID() && customerOfUsersEntities()).any();
    const Result result = refused ? customer.clearAndSelect() : ResultContinue;
    terms.RESETQUEUE();
    // Another customer's terms would not show, yet pass for chosen.
    if (terms.blank())
        INPC.TOPID.clear();
    return result;
}

void PreCalcForm::lookUpSalesOrder()
{
    // A lookup closed without a choice leaves the number as it was. The Apply rule is followed
    // here because the assignment does not pass through the entry's own handler.
    if (const std::optional<Value> order = lookUp(SelectSOOutStandingCP, vSO2.TRNo, INPC.SONo()))
        INPC.SONo = *order;
    followApplyRule();
}

void PreCalcForm::describeItemAndCustomer()
{
    // Blank records stand in when nothing is chosen, so the previous item's units and customer's
    // address do not linger.
    const Record product = item.row().value_or(Record(INI26));
    units.unit = product[INI26.Inventory_Unit];
    units.secondUnit = product[INI26.Unit2];
    units.hasSecondUnit = product[INI26.UseUnit2] == 1;
    customerAddress = customer.row().value_or(Record(ARC7))[ARC7.Address];
}

} // namespace korva
