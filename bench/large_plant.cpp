/*
 * Builds an invented plant of a chosen size from SQL templates and points the program's globals at
 * it. Each template holds $names that are replaced by number generators, periods and limits before
 * it runs, so that one text serves every size. The number n ties the rows together: receipt n
 * holds item n, and sheet, certificate and pre-calculation n belong to that same item. Receipts
 * run on past the last document, which leaves some for a benchmark to work on. What a benchmark
 * adds has higher numbers than the plant's own and is removed by that.
 */
#include "large_plant.h"

#include "harness.h"
#include "platform/database.h"
#include "platform/runtime/globals.h"
#include "platform/runtime/picture.h"

namespace korva::bench {

namespace {

/// So many sheets and certificates, the newest, are of the current period: a page of a list.
constexpr int RecentDocuments = 100;

/// Runs a script, having replaced each "$name".
void run(std::string script, std::int64_t documents)
{
    // The order matters, because each name is replaced once throughout the script before the next
    // is looked at: $period expands to text with $count, $current and $earlier, so it has to stand
    // before them. A name must not be the beginning of one that stands later, or it would break
    // that one up. $digits pads to seven places, so n = 42 becomes 10000042 and, from its second
    // character, 0000042; this has to agree with the @n07 used for $lastSheet and for the receipts
    // that the benchmarks type in.
    const std::pair<std::string, std::string> names[] = {
        {"$items", withNumbers(documents * 10)},
        {"$documents", withNumbers(documents)},
        {"$receipts", withNumbers(documents + WaitingReceipts)},
        {"$period", "CASE WHEN n > $count - " + std::to_string(RecentDocuments) + " THEN $current ELSE $earlier END"},
        {"$current", std::to_string(CurrentPeriod)},
        {"$earlier", std::to_string(EarlierPeriod)},
        {"$digits", "substr(CAST(10000000 + n AS TEXT), 2)"},
        {"$lastSheet", "'QC" + format(documents, "@n07") + '\''},
        {"$count", std::to_string(documents)},
    };
    for (const auto& [name, text] : names) {
        // The search goes on from the start of the text just put in, so a text that contained its
        // own name would be replaced without end.
        for (auto at = script.find(name); at != std::string::npos; at = script.find(name, at))
            script.replace(at, name.size(), text);
    }
    executeScript(script);
}

// What the documents need before they can be entered and approved. The two periods join without a
// gap at 1 March 2024, the date that the plant's documents carry. NextNo starts one above the
// documents that the scripts write themselves, at 101 for a plant of 100, so that a new document
// does not meet an existing number. The approval set has ADMIN as its one approver, the login that
// useFilledDatabase signs in, and the same login is entered as a user of each document type.
constexpr const char* SetUp = R"(
    INSERT INTO VQPeriod (PeriodID, StartDate, EndDate)
        VALUES ($earlier, '2000-01-01', '2024-02-29'), ($current, '2024-03-01', '2099-12-31');
    INSERT INTO VQSetup (SetupNo, Currency1) VALUES (1, 'USD');
    INSERT INTO VQXRType (XRType) VALUES ('STD');
    INSERT INTO VQXRPeriod (XRPeriod, XRType, Date1, Date2) VALUES (1, 'STD', '2024-03-01', '2099-12-31');
    INSERT INTO VQXRate (XRPeriod, Ccy1, Ccy2, Rate) VALUES (1, 'USD', 'EUR', 1.25);
    INSERT INTO INLocation (LocationID, QA_) VALUES ('QA', 1), ('STOCK', 0);
    INSERT INTO INUnit (UnitID) VALUES ('PCS');
    INSERT INTO INUnitSetDtl (UnitSetID, No_, UnitID, Factor) VALUES ('CNT', 1, 'PCS', 1);

    INSERT INTO VQApprovalSet (ID) VALUES ('ONE');
    INSERT INTO VQApprovalSetUser (ApprovalSet, ApproverNo, ApproverID, GroupNo) VALUES ('ONE', 1, 'ADMIN', 1);
    INSERT INTO VQTrType (TrType, TransCode, XRType1, XRType2)
        VALUES ('GR', 1, 'STD', 'STD'), ('FG', 5, 'STD', 'STD'), ('LT', 20, 'STD', 'STD');
    INSERT INTO MF_TrType (TrType, TrName, Transcode, Numbering, CL, ApprovalSet, XRType, SiteID, EntityID)
        VALUES ('QC', 'Sheet', 10, 2, 7, 'ONE', 'STD', 'S1', 'E1'), ('CA', 'Certificate', 8, 2, 7, 'ONE', 'STD', 'S1', 'E1'),
               ('CP', 'Quotation', 7, 2, 7, 'ONE', 'STD', 'S1', 'E1');
    UPDATE MF_TrType SET CreateLocTrf_ = 1, RCP_Create = 'LT', ISS_Create = 'STOCK' WHERE TrType = 'QC';
    INSERT INTO MF_TrTypeUsers (TrType, LoginID) SELECT TrType, 'ADMIN' FROM MF_TrType;
    INSERT INTO MF_Numbering (TrType, SeqSet, NextNo) SELECT TrType, '', $count + 1 FROM MF_TrType;
)";

/// Receipt n holds item n. The first item is made of the second.
constexpr const char* Items = R"(
    INSERT INTO INItem (ItemID, Description, ItemType, ValueMtd, UnitSetID, Inventory_Unit, StdCost) $items
        SELECT 'I' || $digits, 'Item ' || n, CASE n WHEN 1 THEN 2 ELSE 1 END, 'STD', 'CNT', 'PCS', 1.4 FROM numbers;
    INSERT INTO MF_ItemSpecType (TypeID, Description, Group_) VALUES (1, 'Goods', 1);
    INSERT INTO INItemSpecTpl (TplID) VALUES (1);
    INSERT INTO INItemSpecTplDtl (TplID, Seq, No_, Label1, UseHD, UseIS, UseAnalyzed) VALUES (1, 1, '1', 'Width', 3, 1, 1);
    INSERT INTO INItemSpec (ItemID, Type_, TplID) $receipts SELECT 'I' || $digits, 1, 1 FROM numbers;
    INSERT INTO INItemSpecDtl (ItemID, Seq, No_, Label1, UseHD, UseIS, UseAnalyzed)
        SELECT ItemID, 1, '1', 'Width', 3, 1, 1 FROM INItemSpec;
    INSERT INTO MF_BOM (Parent, BomID, Seq, Rev, Child, QtyPer) VALUES ('I0000001', 1, 10, 1, 'I0000002', 2);
    INSERT INTO MF_Routing (sys, RouID, ItemID, UptoQty, QtyRou) VALUES (1, 1, 'I0000001', 1000, 50);
    INSERT INTO VQConfig (Name, Kind, Scope, Value) VALUES ('MF_PriceID', 'G', 'G', 'BUY');
    INSERT INTO INPriceMaster (PriceID, VersionNo, FromDate, ToDate, SP) VALUES ('BUY', 1, '2024-01-01', '2099-12-31', 'P');
    INSERT INTO INPriceList (PriceID, VersionNo, ItemID, TOP_ID, UnitID, CurrencyID, Price)
        SELECT 'BUY', 1, ItemID, '', 'PCS', 'USD', 1.5 FROM INItemSpec;
    INSERT INTO MF_WorkCenter (WCID) VALUES ('WC');
    INSERT INTO MF_Machine (McID, WCID) VALUES ('M', 'WC');
    INSERT INTO MF_RoutingDtl (Sys2, Sys, OperNo, Rev, Tasktype, WCID) VALUES (1, 1, 10, 1, 1, 'WC');
    INSERT INTO MF_RoutingDtlMch (Sys3, Sys2, McID, CycleTime, Yield, QtyMch, QtyMan, WeightF) VALUES (1, 1, 'M', 1, 100, 1, 1, 100);
)";

/// In turn a goods receipt of five lines, the transfer of its inspected line, and a finished-goods receipt of three.
constexpr const char* Inventory = R"(
    INSERT INTO INTransHdr (SiteID, Sys, EntityID, PeriodID, TrType, TransCode, TrNo, TrManualRef, POS_StationID, TrDate,
                            Mf, Approved) $receipts,
        kinds(place, code, kind) AS (VALUES (0, 'GR', 1), (1, 'LT', 20), (2, 'FG', 5))
        SELECT 'S1', 3 * n + place, 'E1', $period, code, kind, code || $digits,
               CASE kind WHEN 20 THEN 'QC' || $digits ELSE '' END, CASE kind WHEN 20 THEN '9' ELSE '' END, '2024-03-01',
               CASE kind WHEN 1 THEN 0 ELSE 1 END, 1
        FROM numbers CROSS JOIN kinds WHERE kind <> 20 OR n <= $count;
    INSERT INTO INTransDtl (SiteID, Sys, LineNo, Transcode, ItemID, LocationID, QT, UnitID) $receipts,
        lines(place, kind, line, location, quantity) AS (VALUES
            (0, 1, 1, 'QA', 100), (0, 1, 2, 'STOCK', 5), (0, 1, 3, 'STOCK', 5), (0, 1, 4, 'STOCK', 5), (0, 1, 5, 'STOCK', 5),
            (1, 20, 1, 'QA', -100), (1, 20, 2, 'STOCK', 100),
            (2, 5, 1, 'STOCK', 5), (2, 5, 2, 'STOCK', 5), (2, 5, 3, 'STOCK', 5))
        SELECT 'S1', 3 * n + place, line, kind, 'I' || $digits, location, quantity, 'PCS'
        FROM numbers CROSS JOIN lines WHERE kind <> 20 OR n <= $count;
)";

/// All approved, each with a line. The list of pre-calculations shows only the current period, so all are in that.
constexpr const char* Documents = R"(
    INSERT INTO INItemInspectSheet (LaNo, Date_, PeriodID, TrType, Type_, TplID, OrderNo, OrderLineNo, ItemID, Qty,
                                    QtyAccepted, Approved) $documents
        SELECT 'QC' || $digits, '2024-03-01', $period, 'QC', 1, 1, 'GR' || $digits, 1, 'I' || $digits, 100, 100, 1
        FROM numbers;
    INSERT INTO INItemInspectSheetDtl (LaNo, Seq, Sample1) SELECT LaNo, 1, '340' FROM INItemInspectSheet;
    INSERT INTO INItemInspectSheetApproval (LaNo, ApproverNo, ApproverID, Approved)
        SELECT LaNo, 1, 'ADMIN', 1 FROM INItemInspectSheet;

    INSERT INTO INItemCaHdr (CaNo, Date_, PeriodID, TrType, TrNo, Type_, TplID, UseOrder, INNo, ItemID, Approved) $documents
        SELECT n, '2024-03-01', $period, 'CA', 'CA' || $digits, 1, 1, 3, 'FG' || $digits, 'I' || $digits, 1 FROM numbers;
    INSERT INTO INItemCaDtl (CaNo, Seq, Result_) SELECT CaNo, 1, '340' FROM INItemCaHdr;
    INSERT INTO INItemCaHdrApproval (CaNo, ApproverNo, ApproverID, Approved) SELECT CaNo, 1, 'ADMIN', 1 FROM INItemCaHdr;

    INSERT INTO INCostPreCalc (SiteID, Sys, EntityID, TrDate, PeriodID, TrType, TrNo, ItemID, Qty, Approved) $documents
        SELECT 'S1', n, 'E1', '2024-03-01', $current, 'CP', 'CP' || $digits, 'I' || $digits, 100, 1 FROM numbers;
    INSERT INTO INCostPreCalcDtl (SiteID, Sys, LineNo, RouID, ItemID) SELECT SiteID, Sys, 1, 1, ItemID FROM INCostPreCalc;
    INSERT INTO INCostPreCalcApproval (SiteID, Sys, ApproverNo, ApproverID, Approved)
        SELECT SiteID, Sys, 1, 'ADMIN', 1 FROM INCostPreCalc;
)";

} // namespace

// Makes the plant of that size current, and fills it if this is its first use in the process. To
// be called before a scenario, which relies on the globals set here.
void usePlant(std::int64_t documents)
{
    useFilledDatabase("plant" + std::to_string(documents), [documents] {
        // Within the scripts, later statements read what earlier ones wrote: specification lines
        // and prices are selected from INItemSpec, and document lines and approvals from their
        // headers. Transactions get Sys = 3 * n + place, so receipt 1 takes 3 to 5 and receipt 2
        // takes 6 to 8 without a clash. The transfer, at place 1, is left out for receipts above
        // $count, because these have no sheet yet. There are ten items to a document, and every
        // receipt needs an item of its own number, so WaitingReceipts must not exceed nine times
        // the documents.
        for (const char* script : {SetUp, Items, Inventory, Documents})
            run(script, documents);
    });
    // Set at each call and not just at the first fill, as a scenario may have changed them; the
    // ones that open lists set PERIOD1. The site, the entity and the two currencies are those that
    // the scripts write, and USD to EUR is the pair that has a rate.
    GLO.CURRENTSITEID = "S1";
    GLO.SITEID1 = "S1";
    GLO.SITEID2 = "S1";
    GLO.CURRENTENTITYID = "E1";
    GLO.ENTITY1 = "E1";
    GLO.ENTITY2 = "E1";
    GLO.CURRENTPERIOD = CurrentPeriod;
    GLO.PERIOD1 = EarlierPeriod;
    GLO.PERIOD2 = CurrentPeriod;
    GLO.CCY1 = "USD";
    GLO.CCY2 = "EUR";
}

// Takes away whatever was added above the plant's own numbers. It goes by number alone, so it does
// not matter how many documents there are or how far the numbering has moved on.
void dropNewDocuments(std::int64_t documents)
{
    // The transactions go first, because they are found through the sheets that their TrManualRef
    // names, and those are deleted next. LaNo is compared as text, which follows the numbers
    // because they are padded: for a plant of 100, QC0000101 is above QC0000100, whereas unpadded
    // QC99 would be above QC100. CaNo and Sys are plain numbers and are compared with the count
    // itself.
    run(R"(
        DELETE FROM INTransHdr WHERE TrManualRef IN (SELECT LaNo FROM INItemInspectSheet WHERE LaNo > $lastSheet);
        DELETE FROM INItemInspectSheet WHERE LaNo > $lastSheet;
        DELETE FROM INItemCaHdr WHERE CaNo > $count;
        DELETE FROM INCostPreCalc WHERE SiteID = 'S1' AND Sys > $count)",
        documents);
}

} // namespace korva::bench
