// The lookups from which a certificate chooses its source.
#include "certificate/sources.h"
#include "certificate/windows.h"
#include "frame/production_lookups.h"
#include "platform/harbu.h"
#include "platform/schema/certificate.h"

namespace korva {

namespace {

/// A row for each lot of each line, and one for a line without lots.
Browse transactionLots(std::string title, const Condition& where)
{
    // A lot is joined on its line number as well as on the key of the transaction. Without that, a
    // transaction with two lines and a lot for each would give four rows instead of two. The
    // transaction types come along through inventoryTransactions(), since the conversion condition
    // tests VQT.
    return {.title = std::move(title),
            .from =
                inventoryTransactions()
                    .joinMany(INT2, INT2.SiteID == INT4.SiteID && INT2.Sys == INT4.Sys)
                    .joinMany(INTL, INTL.SiteID == INT2.SiteID && INTL.Sys == INT2.Sys && INTL.LineNo == INT2.LineNo),
            .where = where,
            .columns = {{"No", INT4.TrNo, "@s15"},
                        {"Date", INT4.TrDate, "@d6-"},
                        ListColumn("LotID", INTL.LotID, "@s30").width(14),
                        ListColumn("Item ID", INT2.ItemID, "@s30").width(14),
                        {"Description", INT2.Description, "@s255"},
                        {"Manual Ref.", INT4.TrManualRef, "@s25"},
                        ListColumn("Other Ref.", INT4.TrManualRef2, "@s25").width(14)}};
}

/// Lists lines or lots of one conversion, whose header it leaves in INT4.
class ConversionPartLookup : public ListWindow {
public:
    ConversionPartLookup(std::string conversion, Browse browse)
        : ListWindow(std::move(browse)), number(std::move(conversion))
    {
        layout(locator, list, buttonBar());
    }

private:
    Result INIT() override
    {
        // Has to come before the filter, which reads the key that this lookup leaves in INT4. A
        // blank number ends here as well, because isTransaction() matches nothing for it; the user
        // is told to choose a conversion and no list is shown.
        if (!LookupByKey(INT4, isTransaction(number))) {
            message("Item Conversion is not available.|Please choose Item Conversion No first!", "Warning",
                    Icon::Warning);
            return ResultEventDone;
        }
        // The keys of lines and lots both begin with that of their transaction.
        const Columns& key = list.table().primaryKey().columns;
        // Keeps the list to one conversion. The browses passed in do not name the conversion
        // themselves, so a table listed by this class must have the site and the number of the
        // transaction as the first two columns of its primary key, in that order.
        list.setFilter(matches({key[0], key[1]}, {INT4.SiteID(), INT4.Sys()}));
        return ResultContinue;
    }

    std::string number;
};

} // namespace

void SelectRequest2()
{
    // The date is read when the lookup opens, so INICAH must hold it by then. A request of the
    // same day still qualifies.
    runProductionRequestLookup(vMFPR.TrDate <= INICAH.Date_());
}

void SelectProductionOrderCOA(int mode, const std::string& workCenter)
{
    // The date limit is passed along whatever the mode is; the choice between the two is made by
    // the shared lookup.
    runProductionOrderLookup(static_cast<OrderFilter>(mode), workCenter, MFOH2.TrDate <= INICAH.Date_());
}

void SelectReceiptFG()
{
    // Uses the same isProductionUpTo() as mayCertifyReceipt(), so that a chosen receipt and a
    // typed one are held to the same approval, site, entity and date.
    Browse lots =
        transactionLots("Select Receipt FG", receiptWaitsForCertificate() && isProductionUpTo(INICAH.Date_()));
    // The kept keys find the few receipts that no certificate names; the condition itself judges them.
    lots.from = lots.from.through(MFUR);
    runLookup(std::move(lots));
}

void SelectINItemConversion()
{
    // Header and line are tested separately. The transaction must be a conversion the user may
    // certify, and the line must be one that it made, which is also what findConvertedGoods()
    // requires of a line.
    Browse lots =
        transactionLots("Select Item Conversion",
                        isConversionUpTo(INICAH.Date_()) && INT2.Transcode == InventoryTranscode::ItemConversion);
    // Added for this lookup alone: the caller takes the line number from INT2.LineNo together with
    // the lot, so the chosen row has to include it.
    lots.columns.push_back({"Line No", INT2.LineNo, "@n-14"});
    runLookup(std::move(lots));
}

void SelectINLineItemConversion(const std::string& conversion)
{
    // Narrows the lines only to those that conversions made. Which conversion is meant is settled
    // in the INIT of ConversionPartLookup.
    Browse lines{
        .title = "Select Line No of Item Conversion",
        .from = from(INT2).join(INI26, INI26.ItemID == INT2.ItemID),
        .where = INT2.Transcode == InventoryTranscode::ItemConversion,
        .columns = {{"Line No", INT2.LineNo, "@n-14"},
                    {"Item ID", INT2.ItemID, "@s30"},
                    {"Description", INI26.Description, "@s250"},
                    {"Location ID", INT2.LocationID, "@s10"},
                    {"Qty", INT2.QT, "@n10.2"},
                    {"Unit ID", INT2.UnitID, "@s5"}},
        .carried = {INI26.ItemID},
    };
    ConversionPartLookup(conversion, std::move(lines)).RUN();
}

void SelectINLotItemConv(const std::string& conversion, int line)
{
    Browse lots{
        .title = "Select Lot ID of Item Conversion",
        .from = from(INTL),
        .where = INTL.LineNo == line,
        .columns = {{"Lot ID", INTL.LotID, "@s30"},
                    {"Manual Ref", INTL.ManualRef, "@s25"},
                    {"Remarks", INTL.Remarks, "@s80"},
                    {"Qty", INTL.QT, "@n-25.4"},
                    {"Unit ID", INTL.UnitID, "@s5"}},
    };
    ConversionPartLookup(conversion, std::move(lots)).RUN();
}

} // namespace korva
