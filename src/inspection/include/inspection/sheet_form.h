// The form of an inspection sheet. sheet_form.cpp has its layout, quantities, printing and completion;
// sheet_form_receipt.cpp the way from a type and a receipt line to a stored sheet.
#pragma once

#include "frame/document_form.h"
#include "inspection/receipts.h"
#include "inspection/results.h"
#include "inspection/windows.h"
#include "platform/schema/inspection.h"
#include "platform/schema/inventory.h"

namespace korva {

// Edits the sheet held in INIIS. The entries are bound to its fields, so the rules read and write
// the record itself rather than copies. The constructor makes the layout and then adds the states
// and rules; INIT() loads the receipt line of an existing sheet, on which the offered units and
// the conversion depend.
class SheetForm : public DocumentForm {
public:
    SheetForm();

private:
    void addStates();
    void addQuantityRules();
    void addPrinting();
    void PRIMEFIELDS() override;
    Result INIT() override;
    void OPEN() override;
    // Selects the first entry found blank and returns the result of that, or ResultContinue when
    // nothing is missing.
    Result requireFilled() override;
    void refreshFromReceipt();
    void describeSupplierAndItem();
    [[nodiscard]] Query offeredUnits() const;
    void convertQuantity();

    void addReceiptRules();
    Result checkNumber();
    Result requireNumber();
    Result requireReceipt();
    Result checkReceipt();
    Result takeLine();
    Result refuseLine();
    void storeWith(const ReceivedGoods& goods, const Record& specification);
    void numberAndFill();

    // The receipt line that the sheet was made for, in the unit it was received in.
    // convertQuantity() starts from this quantity, not from INIIS.Qty.
    ReceivedGoods received;
    std::string supplierName;
    std::string itemName;
    bool lineRefused = false; ///< the header may now hold parts of a receipt line that the sheet did not get
    // Once set it stays set for the life of the form, so the quantity remains open after an
    // approval is taken back here.
    bool wasLocked = false;

    Entry date{"Date:", INIIS.Date_, "@d6-", Required};
    Entry number{"Transaction No:", INIIS.LaNo, "@s50", ReadOnly};
    // The date is read when the lookup opens, so a changed sheet date changes which receipts it
    // offers.
    LookupEntry receipt{"Receiving No:", INIIS.OrderNo, "@s15", INT4.TrNo, [] { SelectReceiving(INIIS.Date_()); },
                        Required};
    LookupEntry line{"Line No:", INIIS.OrderLineNo, "@n-14", INT2.LineNo, SelectReceivingDtl, Required};
    Text supplier{"Supplier:", supplierName, "@s50"};
    Entry item{"Item ID:", INIIS.ItemID, "@s30", ReadOnly};
    Text itemDescription{itemName, "@s50"};
    Entry size{"", INIIS.Size_, "@s50", ReadOnly};

    Entry quantity{"Quantity:", INIIS.Qty, "@n-25.4"};
    // The units are queried through a function because received is still empty while the form is
    // being built.
    FILEDROPCLASS unit{"", INIIS.UnitID, [this] { return offeredUnits(); }, INU3.UnitID, INU3.UnitID};
    Entry sampleSize{"Quantity Sampling:", INIIS.QtySmpl, "@n-25.4", ReadOnly};
    Entry receiptDate{"Receipt Date:", INIIS.ReceiptDate, "@d6-"};
    Entry arrivalDate{"Arrival Date:", INIIS.ArrivalDate, "@d6-"};
    Entry inspectionDate{"Inspection Date:", INIIS.InspectionDate, "@d6-"};
    TextBox remarks{"Remarks:", INIIS.Remark3};

    // Starts without a filter; the constructor limits it to the lines of this sheet.
    KWBSQL1 results{resultLines()};
    Entry accepted{"Quantity Accepted:", INIIS.QtyAccepted, "@n25.4"};
    Entry acceptedRemark{"Remark:", INIIS.Remark1, "@s100"};
    Entry rejected{"Quantity Rejected:", INIIS.QtyRejected, "@n25.4"};
    Entry rejectedRemark{"Remark:", INIIS.Remark2, "@s100"};
    Button printAccepted{"Accepted", Icon::Print};
    Button printRejected{"Rejected", Icon::Print};
};

} // namespace korva
