// Simulating a large structure costs little more than writing its result rows, and grows in step with them; so does
// opening the window that shows them with their totals.
#include "harness.h"
#include "library/exports.h"
#include "platform/database.h"
#include "platform/harbu/file_manager.h"
#include "platform/routines/precalculation.h"
#include "platform/schema/precalc.h"

namespace korva::bench {

namespace {

constexpr int Few = 10'000;
constexpr int Many = 100'000;

/// Three levels without a shared sub-assembly: every hundredth row is a made item with a routing of its own, and the
/// bought ones are drawn from a tenth as many materials as there are rows.
void fillStructure(std::int64_t rows)
{
    const std::string materials = std::to_string(rows / 10);
    executeScript(R"(
        INSERT INTO INCostPreCalc (SiteID, Sys, ItemID, Qty, TrDate, PriceID, VersionNo, UsePriceListView)
            VALUES ('S1', 1, 'A0', 100, '2024-03-15', 'BUY', 1, 1);
        INSERT INTO MF_CostCode (CostID) VALUES ('RATE');
        INSERT INTO MF_CostCodeDtl (CostID, VersionNo, Rate) VALUES ('RATE', 1, 21.5);
        INSERT INTO MF_WorkCenter (WCID, LbRateID, WCRateID) VALUES ('WC', 'RATE', 'RATE');
        INSERT INTO MF_Machine (McID, WCID, SetupRateID, McRateID) VALUES ('M', 'WC', 'RATE', 'RATE');
        INSERT INTO INItem (ItemID, ItemType, Inventory_Unit, StdCost))"
                  + withNumbers(rows / 10) + R"(SELECT 'M' || (n - 1), 1, 'KG', 1.45 FROM numbers;
        INSERT INTO INPriceList (PriceID, VersionNo, ItemID, TOP_ID, Price) SELECT 'BUY', 1, ItemID, '', 1.52 FROM INItem;
        INSERT INTO INItem (ItemID, ItemType, Inventory_Unit))"
                  + withNumbers(rows / 100) + R"(SELECT 'A' || (n - 1), 2, 'PCS' FROM numbers;
        INSERT INTO MF_Routing (sys, RouID, ItemID, UptoQty, QtyRou))"
                  + withNumbers(rows / 100) + R"(SELECT n, 1, 'A' || (n - 1), 999999, 40 FROM numbers;
        INSERT INTO MF_RoutingDtl (Sys2, Sys, OperNo, Rev, Tasktype, WCID) SELECT sys, sys, 10, 1, 1, 'WC' FROM MF_Routing;
        INSERT INTO MF_RoutingDtlMch (Sys3, Sys2, McID, CycleTime, SetTime, Yield, QtyMch, QtyMan, WeightF)
            SELECT sys, sys, 'M', 0.7, 25, 97, 1, 2, 100 FROM MF_Routing;
        INSERT INTO MF_BOM (Parent, BomID, Seq, Rev, Child, QtyPer, ScrapFactor))"
                  + withNumbers(rows - 1) + R"(
            SELECT 'A' || CASE WHEN n % 100 = 0 THEN (n / 100 - 1) / 32 ELSE n / 100 END, 1, n, 1,
                   CASE WHEN n % 100 = 0 THEN 'A' || (n / 100) ELSE 'M' || (n * 7 % )"
                  + materials + R"() END, 1.25, 3
            FROM numbers;
        ANALYZE)");
}

void useStructure(std::int64_t rows)
{
    useFilledDatabase("structure" + std::to_string(rows), [rows] { fillStructure(rows); });
}

void simulateOnce()
{
    benchmark::DoNotOptimize(DBA::IN_CostPreCalc("S1", 1, "A0", 1, 1, 1));
}

void dropResults(benchmark::State& state)
{
    state.PauseTiming();
    deleteFrom(INPCR, {});
    state.ResumeTiming();
}

void simulateCost(benchmark::State& state)
{
    useStructure(state.range(0));
    for (auto _ : state) {
        dropResults(state);
        simulateOnce();
    }
    state.counters["rows"] = from(INPCR).count();
}

void bareResultInsert(benchmark::State& state)
{
    useStructure(Many);
    simulateOnce();
    const std::vector<Record> rows = from(INPCR).rows();
    for (auto _ : state) {
        dropResults(state);
        insertAll(INPCR, rows);
    }
}

/// The engine's own INSERT ... SELECT that copies a simulation's result rows into the same table a second time, under
/// another pre-calculation, run right after the simulation: what no program can beat at writing those rows.
void engineResultCopy(benchmark::State& state)
{
    useStructure(Many);
    const std::string copy = resultRowsCopied(1, 2);
    executeScript("INSERT INTO INCostPreCalc (SiteID, Sys, ItemID) VALUES ('S1', 2, 'A0')");
    for (auto _ : state) {
        state.PauseTiming();
        deleteFrom(INPCR, {});
        simulateOnce();
        state.ResumeTiming();
        atomically([&] { execute({copy}); });
    }
    executeScript("DELETE FROM INCostPreCalc WHERE Sys = 2");
}

/// From a fresh simulation, as the pre-calculation's Detail button finds it, until the first page and the totals show.
void openDetail(benchmark::State& state)
{
    useStructure(state.range(0));
    const Procedure detail = [] {
        if (!FetchByKey(INPC, {"S1", 1}))
            throw std::runtime_error("The pre-calculation is missing.");
        TINCOSTPRECALCRESULT("S1", 1);
    };
    for (auto _ : state) {
        state.PauseTiming();
        deleteFrom(INPCR, {});
        simulateOnce();
        state.ResumeTiming();
        std::optional<OpenWindow> window(std::in_place, detail);
        state.PauseTiming();
        if (window->control(ControlKind::List).list.rows->empty())
            throw std::runtime_error("The list is empty.");
        window.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(simulateCost)->Arg(Few)->Arg(Many)->Iterations(1)->Repetitions(5)->UseRealTime();
BENCHMARK(openDetail)->Arg(Few)->Arg(Many)->Iterations(1)->Repetitions(5)->UseRealTime();
BENCHMARK(bareResultInsert)->Iterations(1)->Repetitions(5)->UseRealTime();
BENCHMARK(engineResultCopy)->Iterations(1)->Repetitions(5)->UseRealTime();

const Ratio ratios[] = {
    {"simulateCost/100000", "bareResultInsert", 2},    {"simulateCost/100000", "engineResultCopy", 2},
    {"simulateCost/100000", "simulateCost/10000", 12}, {"openDetail/100000", "openDetail/10000", 12},
    {"openDetail/100000", "simulateCost/100000", 2},
};

} // namespace

} // namespace korva::bench
