// The form of a cost pre-calculation, in four files:
//   precalc_form.cpp              layout, rights, opening and saving
//   precalc_form_header.cpp       what is to be costed, when and for whom
//   precalc_form_purchasing.cpp   the exchange rates and the price list that it is costed at
//   precalc_form_costing.cpp      Apply and Simulate Cost
#pragma once

#include "frame/document_form.h"
#include "itemspec/windows.h"
#include "platform/schema/finance.h"
#include "platform/schema/partners.h"
#include "precalc/cost_grid.h"
#include "precalc/windows.h"

namespace korva {

// Two flags steer the form: mayApply enables Apply, and applied enables Simulate Cost and, while
// editing, OK. The strings, flags and units stand before the controls that are built from them,
// since members are initialised in order of declaration; keep that order when adding one.
class PreCalcForm : public DocumentForm {
public:
    PreCalcForm();

private:
    // Uses no member of the form, which is still under construction when the initialiser of lines
    // calls this.
    [[nodiscard]] static Browse routingLines();
    void addRights();
    void addStates();
    void PRIMEFIELDS() override;
    Result INIT() override;
    Result requireApplied();
    Result TAKECOMPLETED() override;
    void KILL() override;

    void addHeaderRules();
    void readType();
    void takeType();
    void takeDate();
    void takeItem();
    void takeQuantity();
    void convertQuantity();
    Result takeCustomer();
    void lookUpSalesOrder();
    void describeItemAndCustomer();
    [[nodiscard]] bool lacksSalesOrder() const { return needsSalesOrder && salesOrder.blank(); }
    [[nodiscard]] bool namesBatch() const { return !INPC.TrType.isBlank() && !item.blank() && !quantity.blank(); }
    // Has to be called again after each change of type, item, quantity or sales order, because the
    // button reads the stored flag. With type, item and a quantity of 10 filled in, a type that
    // needs an order still gives false until the order number is there.
    void followApplyRule() { mayApply = namesBatch() && !lacksSalesOrder(); }

    void addPurchasingRules();
    void openPurchasing();
    void determineRatePeriod();
    Result checkRatePeriod();
    Result takePriceList();
    void keepPriceListValid();
    void describePriceList();

    void addCostingRules();
    Result apply();
    void storeBatch();
    Result simulate();
    // Returns the ID of an item that has no price list, or a blank string when there is none to
    // report.
    [[nodiscard]] std::string calculate();

    // Key of the row that INIT inserts in INTS. The calculation runs under it, and KILL deletes
    // the row.
    int session = 0;
    // Read from the type's row in MFTT by readType, on opening and whenever the type is accepted.
    bool needsSalesOrder = false;
    bool mayApply = false;
    bool applied = false; ///< item, quantity and date are those that Apply has passed
    bool approvesAtOnce = false;
    int ratePeriodAtOpening = 0;
    Decimal standardRate;
    Record shownRatePeriod{VQX3};
    std::string customerAddress;
    std::string priceListName;
    // Refreshed from the chosen item after every event. The second quantity's line and the cost
    // grid are constructed with it, so it must be declared before them.
    CostUnits units;

    Entry date{"Date/Time:", INPC.TrDate, "@d6-", Required};
    Entry time{"", INPC.TrTime, "@t1"};
    Entry number{"Transaction No:", INPC.TrNo, "@s15"};
    Reference item{"Item ID:", INPC.ItemID, INI26.ItemID, INI26.Description, SelectCostPreCalcItem, RestoreWhenUnknown};
    Entry quantity{"Inventory Quantity:", INPC.Qty, "@n-25.4"};
    Entry secondQuantity{"Secondary Quantity:", INPC.Qty2, "@n25.4"};
    Row secondQuantityLine{secondQuantity, Text{units.secondUnit, "@s5"}};
    Reference customer{"Customer ID:", INPC.CustID, ARC7.CustID, ARC7.CustName, SelectCustomers, KeepWhenUnknown};
    Text address{customerAddress, "@s200"};
    // The choices are those of the customer in INPC at the moment the query is built, which is why
    // takeCustomer resets the queue.
    FILEDROPCLASS terms{"TOP ID:", INPC.TOPID, [] { return from(ARC17).where(ARC17.CustID == INPC.CustID()); },
                        ARC17.TOP_ID, ARC17.TOP_ID};
    Entry salesOrder{"Sales Order No:", INPC.SONo, "@s15"};
    /// Not the entry's own: it serves any document with a customer, also where no order can be typed.
    Button salesOrderButton{"...", Icon::None, Normal, "Look up a sales order"};
    Entry manualReference{"Manual Ref.:", INPC.ManualRef, "@s50"};
    Button applyButton{"&Apply"};

    Reference ratePeriod{"Exchange Rate ID:", INPC.XRPeriod, VQX3.XRPeriod,
                         [] { SelectVQXRPeriodPreCalc(INPC.TrDate()); }, KeepWhenUnknown};
    LookupEntry priceList{"Purchase Price List ID:", INPC.PriceID, "@s10", INP3.PriceID, SelectPrecalcPriceID};
    Text priceListDescription{priceListName, "@s50"};
    Reference priceTerms{"Purchase Price List TOP ID:",
                         INPC.TOPID2,
                         VQTP.TOP_ID,
                         VQTP.Description,
                         SelectPrecalcTOPID,
                         LookUpWhenUnknown};

    KWBSQL1 lines{routingLines()};
    Button simulateButton{"&Simulate Cost"};
    CheckBox usePriceList{"Use Price List instead of Item Cost", INPC.UsePriceListView};
    CheckBox immediateApproval{"&Immediate Approve", approvesAtOnce};
    CostGrid costs{units};
    Button detailButton{"&Detail"};
};

} // namespace korva
