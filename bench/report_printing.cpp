// Putting a report on paper costs the same for each page, however long the report, and holds no more memory for a
// long one than its text.
#include "desktop/desktop.h"
#include "harness.h"
#include "platform/database.h"
#include "platform/reports/report.h"
#include "support/temporary_folder.h"

#include <QApplication>

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace korva::bench {

namespace {

constexpr int Few = 1'000;
constexpr int Many = 10'000;

/// A pre-calculation whose structure has so many result rows, of items whose names fill one or two lines.
void usePreCalculation(std::int64_t rows)
{
    useFilledDatabase("precalculation-report" + std::to_string(rows), [rows] {
        executeScript(R"(
            INSERT INTO INItem (ItemID, Description, Inventory_Unit, ItemType) VALUES ('A0', 'Laminated pouch', 'PCS', 2);
            INSERT INTO INCostPreCalc (SiteID, Sys, TrNo, ItemID, Qty, TrDate, UsePriceListView, MatCost, TotalCost)
                VALUES ('S1', 1, '8001', 'A0', 100, '2024-03-15', 0, 1520.5, 2210.75);
            INSERT INTO INItem (ItemID, Description, Inventory_Unit, ItemType))"
                      + withNumbers(100) + R"(SELECT 'M' || n, CASE WHEN n % 3 = 0
                THEN 'Linear low density polyethylene, octene comonomer, for the sealant layer of laminates ' || n
                ELSE 'Printing ink ' || n END, 'KG', 1 FROM numbers;
            INSERT INTO INCostPreCalcResult (SiteID, Sys, LineNo, Parent, Level_, Child, QTReq, UnitID, NoPrice,
                                             MatCost2, LBCost, OVHCost))"
                      + withNumbers(rows) + R"(SELECT 'S1', 1, n, 'A0', 1 + n % 4, 'M' || (1 + n % 100), n * 0.25,
                'KG', CASE WHEN n % 7 = 0 THEN 1 ELSE 0 END, n * 1.5, 0.5, 0.25 FROM numbers)");
    });
}

/// An item's specification with so many test lines, each of two lines or more, and a caption before every 25th.
void useSpecification(std::int64_t lines)
{
    useFilledDatabase("specification-report" + std::to_string(lines), [lines] {
        executeScript(R"(
            INSERT INTO INItem (ItemID, Description) VALUES ('FG', 'Laminated film for bread');
            INSERT INTO INItemSpec (ItemID, Remarks) VALUES ('FG', 'Store rolls upright, away from sunlight.');
            INSERT INTO INItemSpecDtl (ItemID, Seq, No_, Label1, Label2, Unit, InspectionMtd, InspectionTool,
                                       InspectionStd, UseHD, UseIS, UseAnalyzed))"
                      + withNumbers(lines) + R"(SELECT 'FG', n, 'L' || n, CASE WHEN n % 25 = 1
                THEN 'Mechanical properties, group ' || n
                ELSE 'Resistance of the printed surface to abrasion after conditioning, test ' || n END,
                'measured across the web at both edges and in the middle', 'cycles',
                'Rub test with a felt pad under load', 'Abrasion tester',
                'at least 250 cycles without visible wear of the print', CASE WHEN n % 25 = 1 THEN 2 ELSE 3 END, 1,
                n % 2 FROM numbers)");
    });
}

/// An inspection sheet and a certificate of analysis with so many test lines each, a caption before every 25th. A
/// test of the sheet has so many samples, five or more: five take it one row, as the plant's own sheets have; fifteen
/// take it three rows that its first cells span.
void useSheetAndCertificate(std::int64_t lines, std::int64_t samples)
{
    // Samples 6 to 15, as far as the test has them.
    std::string later;
    int sample = 6;
    for (const char* result : {"12.5", "12.6", "12.3", "12.8", "12.7", "13.1", "12.2", "12.4", "12.6", "12.9"})
        later += sample++ <= samples ? std::string(", '") + result + "'" : std::string(", NULL");
    useFilledDatabase("sheet-report" + std::to_string(lines) + "-" + std::to_string(samples), [lines, later] {
        executeScript(R"(
            INSERT INTO INItem (ItemID, Description) VALUES ('FG', 'Laminated film for bread');
            INSERT INTO INItemSpecTpl (TplID) VALUES (1);
            INSERT INTO INItemInspectSheet (LaNo, TplID, ItemID, Approved) VALUES ('QC1', 1, 'FG', 1);
            INSERT INTO INItemCaHdr (CaNo, TrNo, TplID, ItemID, Desc_, Approved) VALUES (1, 'COA1', 1, 'FG',
                'Laminated film for bread', 1);
            INSERT INTO INItemSpecTplDtl (TplID, Seq, UseHD))"
                      + withNumbers(lines) + R"(SELECT 1, n, CASE WHEN n % 25 = 1 THEN 2 ELSE 3 END FROM numbers;
            INSERT INTO INItemInspectSheetDtl (LaNo, Seq, No_, Label1, Label2, InspectionStd, Sample1, Sample2, Sample3,
                Sample4, Sample5, Sample6, Sample7, Sample8, Sample9, Sample10, Sample11, Sample12, Sample13, Sample14,
                Sample15))"
                      + withNumbers(lines) + R"(SELECT 'QC1', n, 'L' || n,
                'Seal strength of the longitudinal seam after ageing, test ' || n,
                'at the leading and the trailing edge', 'at least 12 N per 15 mm', '12.1', '12.4', '12.2', '12.9',
                '13.0')"
                      + later + R"( FROM numbers;
            INSERT INTO INItemCaDtl (CaNo, Seq, No_, Label1, Label2, Unit, InspectionStd, Result_))"
                      + withNumbers(lines) + R"(SELECT 1, n, 'L' || n,
                'Coefficient of friction of the treated side against steel, test ' || n,
                'static and dynamic, measured after 24 hours of conditioning at 23 degrees', '', '0.20 - 0.35', '0.27'
                FROM numbers)");
    });
}

/// The Qt of the desktop, without a screen.
void startGuiOnce()
{
    static int argc = 1;
    static char name[] = "korva-bench";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QApplication application(argc, argv);
}

/// The most that this process holds while the work runs, in megabytes. The kernel's own high-water mark is brought up
/// to date only now and then, so this looks every millisecond.
double peakDuring(const std::function<void()>& work)
{
    std::atomic<bool> done = false;
    double peak = residentMegabytes();
    std::thread watch([&] {
        while (!done) {
            peak = std::max(peak, residentMegabytes());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    try {
        work();
    } catch (...) {
        done = true;
        watch.join();
        throw;
    }
    done = true;
    watch.join();
    return std::max(peak, residentMegabytes());
}

/// Writes the PDF and counts the time of each of its pages, and the memory that writing it took beyond the text that
/// the report already holds. What the run before has freed is given back first, so that it cannot be taken again
/// unseen.
void measurePdf(benchmark::State& state, const PrintJob& job)
{
    startGuiOnce();
    const TemporaryFolder folder;
    const QString file = QString::fromStdString(folder.path() / "report.pdf");
    const int pages = countPages(job);
    double grown = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const double before = residentMegabytes();
        std::chrono::duration<double> took{};
        const double peak = peakDuring([&] {
            const auto start = std::chrono::steady_clock::now();
            if (!writePdf(job, file))
                throw std::runtime_error("The PDF could not be written.");
            took = std::chrono::steady_clock::now() - start;
        });
        grown = std::max(grown, peak - before);
        state.SetIterationTime(took.count() / pages);
    }
    state.counters["pages"] = pages;
    state.counters["textMB"] = static_cast<double>(job.html.size()) / 1e6;
    state.counters["grownMB"] = grown;
}

PrintJob filledReport(const std::string& file, const std::function<void(CRYSTALRPT&)>& parameters)
{
    CRYSTALRPT report;
    if (!report.ReportLoad(file))
        throw std::runtime_error("The report " + file + " does not load.");
    report.ReportSetText("Entity", "E1");
    report.ReportSetDate("Today", Date(2024, 3, 15));
    parameters(report);
    return report.filled("Report");
}

void preCalculationPdf(benchmark::State& state)
{
    usePreCalculation(state.range(0));
    measurePdf(state, filledReport("cost_precalculation.html", [](CRYSTALRPT& report) {
                   report.ReportSetText("Site", "S1");
                   report.ReportSetNumber("Sys", 1);
               }));
}

/// The memory that filling the report takes beyond what the process held before, against the size of its text.
void preCalculationText(benchmark::State& state)
{
    usePreCalculation(state.range(0));
    double grown = 0;
    std::size_t text = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const double before = residentMegabytes();
        const double peak = peakDuring([&] {
            const PrintJob job = filledReport("cost_precalculation.html", [](CRYSTALRPT& report) {
                report.ReportSetText("Site", "S1");
                report.ReportSetNumber("Sys", 1);
            });
            text = job.html.size();
        });
        grown = std::max(grown, peak - before);
    }
    state.counters["textMB"] = static_cast<double>(text) / 1e6;
    state.counters["grownMB"] = grown;
}

void specificationPdf(benchmark::State& state)
{
    useSpecification(state.range(0));
    measurePdf(state, filledReport("item_specification.html",
                                   [](CRYSTALRPT& report) { report.ReportSetText("ItemID", "FG"); }));
}

void inspectionSheetPdf(benchmark::State& state)
{
    useSheetAndCertificate(state.range(0), state.range(1));
    measurePdf(state,
               filledReport("inspection_sheet.html", [](CRYSTALRPT& report) { report.ReportSetText("LaNo", "QC1"); }));
}

void certificatePdf(benchmark::State& state)
{
    useSheetAndCertificate(state.range(0), 5);
    measurePdf(state, filledReport("certificate.html", [](CRYSTALRPT& report) { report.ReportSetNumber("CaNo", 1); }));
}

BENCHMARK(preCalculationPdf)->Arg(Few)->Arg(Many)->Iterations(1)->Repetitions(3)->UseManualTime();
BENCHMARK(specificationPdf)->Arg(Few)->Arg(Many)->Iterations(1)->Repetitions(3)->UseManualTime();
BENCHMARK(preCalculationText)->Arg(100'000)->Iterations(1)->Repetitions(3);
BENCHMARK(inspectionSheetPdf)->Args({Few, 5})->Args({Few, 15})->Iterations(1)->Repetitions(3)->UseManualTime();
BENCHMARK(certificatePdf)->Arg(Few)->Iterations(1)->Repetitions(3)->UseManualTime();

const Ratio ratios[] = {
    {"preCalculationPdf/10000", "preCalculationPdf/1000", 1.2},
    {"specificationPdf/10000", "specificationPdf/1000", 1.5},
    {"preCalculationPdf/10000", "preCalculationPdf/1000", 1.5, "grownMB"},
    {"specificationPdf/10000", "specificationPdf/1000", 1.5, "grownMB"},
    {"inspectionSheetPdf/1000/5", "certificatePdf/1000", 1.5},
    // At fifteen samples a test, a sheet's page holds about 220 cells and 400 runs of text against a certificate's 75
    // and 90, and every cell and run is laid out, drawn and written into the PDF on its own: laid out once, the page
    // costs about 3.1 times the certificate's, as much as the certificate's cells would cost. What holds it here is
    // that nothing lays it out twice again.
    {"inspectionSheetPdf/1000/15", "certificatePdf/1000", 4},
    {"preCalculationText/100000", "preCalculationText/100000", 4, "grownMB", "textMB"},
};

} // namespace

} // namespace korva::bench
