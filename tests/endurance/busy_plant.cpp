/*
 * Sets up a demo plant with a very long goods receipt and describes, as script steps, how three
 * kinds of document are made in it. The constructor creates the plant and then runs a script that
 * clears old documents and adds the receipt. The steps for an inspection sheet name that receipt
 * by LongReceipt, so its number in the script must stay the same as the constant.
 */
#include "endurance/busy_plant.h"

#include "host/demo.h"

namespace korva::endurance {

namespace {

// No documents yet. Each line is 10 KG. Nearly all the EVOH has left quarantine again, so that approvals compete for
// the last 30 KG.
constexpr const char* MoreWork = R"(
    DELETE FROM VQExceptionLog;
    DELETE FROM INTransHdr WHERE POS_StationID = '9';
    DELETE FROM INItemInspectSheet;
    DELETE FROM INItemCaHdr;
    DELETE FROM INCostPreCalc;
    DELETE FROM INItemSpecDtl WHERE ItemID IN ('RM-EVOH', 'RM-SLIP') AND Seq > 1;
    INSERT INTO INTransHdr (SiteID, Sys, EntityID, PeriodID, TrType, TransCode, TrNo, TrDate, SuppID, Approved) VALUES
        ('MAIN', 98, 'FILMS', {period}, 'LT', 20, 'LT24030098', '{today}', NULL, 1),
        ('MAIN', 99, 'FILMS', {period}, 'GR', 1, 'GR24030099', '{today}', 'S100', 1);
    WITH RECURSIVE counted (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counted WHERE n < 4000)
    INSERT INTO INTransDtl (SiteID, Sys, LineNo, Transcode, ItemID, LocationID, QT, UnitID)
        SELECT 'MAIN', 99, n, 1, CASE WHEN n % 2 = 0 THEN 'RM-EVOH' ELSE 'RM-SLIP' END, 'RM-QA', 10, 'KG' FROM counted;
    INSERT INTO INTransDtl (SiteID, Sys, LineNo, Transcode, ItemID, LocationID, QT, UnitID) VALUES
        ('MAIN', 98, 1, 20, 'RM-EVOH', 'RM-QA', -20070, 'KG'),
        ('MAIN', 98, 2, 20, 'RM-EVOH', 'RM-STOCK', 20070, 'KG');
)";

} // namespace

// The folder and then the database are set up before this body runs, in the order of their
// declaration. The 2000 even lines bring in 20000 KG of EVOH and 20070 KG leave RM-QA, so the
// balance also draws on what the demo plant holds there.
BusyPlant::BusyPlant()
{
    setToday(Date(2024, 3, 15));
    createDemoPlant();
    // Runs last, because it deletes from and adds to tables that must exist by then.
    executeScript(withDemoDates(MoreWork));
}

const std::array<Paperwork, 3>& allPaperwork()
{
    // Built at the first call and kept until the process ends, so the reference stays valid.
    static const std::array<Paperwork, 3> all{{
        {.kind = DocumentKind::InspectionSheet,
         .list = "TINItemInspect",
         .type = "Incoming inspection",
         .source = {{"type", "Receiving No", LongReceipt}},
         .details = {{"doubleclick"}, {"type", "Sample 1", "Sealed"}, {"press", "OK"}},
         .remark = "Remark"},
        {.kind = DocumentKind::Certificate,
         .list = "TINItemCA",
         .type = "Certificate of analysis",
         .source = {{"type", "Request No", "PR24030003"}},
         .details = {{"tab", "Remark"}},
         .remark = "Remark"},
        {.kind = DocumentKind::PreCalculation,
         .list = "TCostPreCalc",
         .type = "Cost pre-calculation",
         .source = {{"type", "Item ID", "FG-POUCH"}, {"type", "Inventory Quantity", "100000"}},
         .details = {{"press", "Apply"}, {"press", "Simulate Cost"}},
         .remark = "Manual Ref."},
    }};
    return all;
}

} // namespace korva::endurance
