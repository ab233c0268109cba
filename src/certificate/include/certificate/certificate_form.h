// The form of a certificate of analysis. certificate_form.cpp has its layout, opening, saving and cancelling;
// certificate_form_source.cpp the way from a source document to the item and its lines.
#pragma once

#include "certificate/lines.h"
#include "certificate/particulars.h"
#include "certificate/sources.h"
#include "certificate/windows.h"
#include "frame/document_form.h"
#include "platform/schema/certificate.h"

namespace korva {

// Edits one certificate, whose goods come from one of four kinds of source. INICAH.UseOrder holds
// the kind, and each kind has entries of its own: a request number, an order number, a conversion
// with line and lot, or a receipt. Most entries write straight into INICAH. What is shown but not
// stored there sits in `particulars`, and the typed receipt number in RCPFGNO.
class CertificateForm : public DocumentForm {
public:
    CertificateForm();

private:
    void addStates();
    void addRequestLists();
    void PRIMEFIELDS() override;
    Result INIT() override;
    void afterReload() override;
    Result requireFilled() override;
    void saveRecord() override;

    void addSourceRules();
    void followRecord();
    void takeSourceKind();
    Result takeRequest();
    void takeOrder();
    Result takeConversion();
    Result takeLine();
    Result checkLot();
    Result takeReceipt();
    /// False, changing nothing, when `stillFree` answers so inside the transaction.
    bool take(const std::optional<Goods>& goods, const Assignments& source = {},
              const std::function<bool()>& stillFree = {});
    void storeWithSource();
    Result requireSource();

    // Has to stay declared ahead of the texts and the roll direction below, which are built from
    // its strings: members are initialised in the order of their declaration.
    Particulars particulars;
    std::string takenRequest; ///< stays while the entry is left blank
    std::string RCPFGNO;      ///< the receipt as typed; INICAH.INNo is the one taken
    // A stored certificate starts as begun and a new one does not. The initialiser can call
    // isNew() because the base class is complete before the members are.
    bool begun = !isNew();    ///< the date was accepted or a source taken

    Entry date{"Date :", INICAH.Date_, "@d6-", Required};
    Entry number{"Transaction No:", INICAH.TrNo, "@s15"};
    // The chosen value is what particularsOf() switches on. With "Use Production Order", for
    // example, the manual reference is looked up by INICAH.OrderNo, and with "Use Receipt FG" by
    // INICAH.INNo.
    DropList sourceKind{"For Transaction:",
                        INICAH.UseOrder,
                        {{"Use Production Request", CertificateSource::ProductionRequest},
                         {"Use Production Order", CertificateSource::ProductionOrder},
                         {"Use Item Conversion", CertificateSource::ItemConversion},
                         {"Use Receipt FG", CertificateSource::FinishedGoodsReceipt}}};
    Reference requestNo{"Request No:", INICAH.RequestNo, vMFPR.TrNoSeq, SelectRequest2, LookUpWhenUnknown};
    Reference order{"Order No:", INICAH.OrderNo, MFOH2.TrNo, [] { SelectProductionOrderCOA(0, ""); },
                    RestoreWhenUnknown};
    // Writes straight into INICAH.INNo, the field that also holds the number of a receipt that was
    // taken. What it means therefore depends on INICAH.UseOrder.
    LookupEntry conversion{"Item Conversion No:", INICAH.INNo, "@s15", INT4.TrNo, SelectINItemConversion};
    // The lambda reads INICAH.INNo at the moment the lookup opens, so it lists the lines of the
    // conversion entered by then. The lot lookup below does the same with conversion and line,
    // which makes the order conversion, line, lot.
    LookupEntry line{"Line No:", INICAH.INLineNo, "@n-14", INT2.LineNo,
                     [] { SelectINLineItemConversion(INICAH.INNo()); }};
    LookupEntry lot{"Lot ID:", INICAH.INLotID, "@s30", INTL.LotID,
                    [] { SelectINLotItemConv(INICAH.INNo(), INICAH.INLineNo()); }};
    LookupEntry receipt{"Receipt FG No:", RCPFGNO, "@s15", INT4.TrNo, SelectReceiptFG};

    Entry item{"Item ID:", INICAH.ItemID, "@s30", ReadOnly};
    Entry description{"Description :", INICAH.Desc_, "@s100", ReadOnly};
    Entry unit{"Unit:", INICAH.Unit, "@s5", ReadOnly};
    Entry customer{"Customer ID:", INICAH.CustID, "@s10", ReadOnly};
    Text customerName{particulars.customerName, "@s50"};
    Text orderedBy{"Ordered By:", particulars.orderedBy, "@s50"};
    Text productType{"Product Type:", particulars.productType, "@s50"};
    Text manualRef{"Manual Ref.", particulars.manualRef, "@s25"};

    TextBox remark{"Remark:", INICAH.Remark};
    Entry composition{"Composition:", INICAH.Comp, "@s100"};
    // The ampersand is doubled because a single one in a prompt marks the access key, as in the
    // button captions below.
    Entry formula{"Formula R && D:", INICAH.FormulaRND, "@s100"};
    // Bound to `particulars` and not to INICAH: the direction belongs to the item, so it is shown
    // here without being stored with the certificate.
    Entry rollDirection{"Roll Direction:", particulars.rollDirection, "@s100", ReadOnly};
    Entry temperature{"Temperature:", INICAH.Str1, "@s50"};
    Entry pressure{"Pressure:", INICAH.Str2, "@s50"};
    Entry dwellTime{"Dwell Time:", INICAH.Str3, "@s50"};

    KWBSQL1 lines{certificateLines()};
    Button productReceipts{"Product &Receipt"};
    Button shipments{"&Shipment Info"};
};

} // namespace korva
