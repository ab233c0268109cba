// A list costs the same over a million rows as over a thousand, and adds little to a sort or search without an index.
#include "harness.h"
#include "library/exports.h"
#include "platform/database.h"
#include "platform/runtime/globals.h"
#include "platform/schema/system.h"

namespace korva::bench {

namespace {

// The two sizes lie a factor of a thousand apart, so a cost that grows with the rows goes far past
// the limits in `ratios`.
constexpr int Few = 1'000;
constexpr int Many = 1'000'000;
constexpr int DescriptionColumn = 2;

// The count is part of the database's name, so each size has one of its own. As 1000003 is a prime
// above a million, no two rows share a description, and their order is scattered against the IDs:
// row 1 gets 'Reason 1987', row 504 gets 'Reason 1445'.
void useReasons(std::int64_t count)
{
    useFilledDatabase("reasons" + std::to_string(count), [count] {
        executeScript("INSERT INTO VQReason (ReasonID, Trans, Description)" + withNumbers(count)
                      + "SELECT n, 0, 'Reason ' || (n * 1987 % 1000003) FROM numbers");
    });
}

void openList(benchmark::State& state)
{
    useReasons(state.range(0));
    for (auto _ : state)
        const OpenWindow list(TVQREASON);
}

void goToEnd(benchmark::State& state)
{
    useReasons(state.range(0));
    const OpenWindow list(TVQREASON);
    for (auto _ : state)
        list.key(EndKey);
}

/// Through all rows and then from the top again, which also shows what a long walk leaves in memory.
void stepPage(benchmark::State& state)
{
    // Must divide the row count. At 1000 rows the tenth step brings `row` back to exactly 0 and
    // presses Home; at 1050 it would pass from 1000 to 50, and the walk would miss its return to
    // the top.
    constexpr int PageRows = 100;
    useReasons(state.range(0));
    const OpenWindow list(TVQREASON);
    // Taken with the window already open, so that `grownMB` counts what the steps add and not the
    // opening.
    const double before = residentMegabytes();
    std::int64_t row = 0;
    for (auto _ : state) {
        row = (row + PageRows) % state.range(0);
        list.send({{.action = Input::Key, .number = row == 0 ? HomeKey : PageDownKey, .extent = PageRows}});
    }
    state.counters["grownMB"] = residentMegabytes() - before;
}

void sortByDescription(benchmark::State& state)
{
    useReasons(Many);
    const OpenWindow list(TVQREASON);
    const Input click{Input::ClickHeader, list.control(ControlKind::List).id, DescriptionColumn};
    // This click, outside the timing, puts the list in the order of the descriptions, so that the
    // timed clicks only turn it round.
    list.send({click});
    for (auto _ : state) {
        // Descending and ascending in turn, as the baseline does.
        list.send({click});
    }
}

// The baseline of `sortByDescription`: the statement goes straight to the database, with no
// window. The ID follows the description in the same direction and settles ties. The filling gives
// every row Trans 0, so the condition leaves none out.
void bareSort(benchmark::State& state)
{
    useReasons(Many);
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        const std::string way = descending ? " DESC" : "";
        execute(
            {"SELECT * FROM VQReason WHERE Trans = 0 ORDER BY Description" + way + ", ReasonID" + way + " LIMIT 101"});
    }
}

void searchDescription(benchmark::State& state)
{
    useReasons(Many);
    const OpenWindow list(TVQREASON);
    // Done before the timing, so that the search runs in the order of the descriptions, as
    // `bareSearch` orders its rows.
    list.send({{Input::ClickHeader, list.control(ControlKind::List).id, DescriptionColumn}});
    const int entry = list.control("&Search:").id;
    for (auto _ : state)
        list.send(
            {{.action = Input::Edit, .control = entry, .text = "SON 77777"}, {.action = Input::Key, .number = TabKey}});
}

void bareSearch(benchmark::State& state)
{
    useReasons(Many);
    for (auto _ : state) {
        // Finds the numbers that begin with 77777, which are 77777 itself and 777770 to 777779: at
        // most eleven rows. The limit of 101 is therefore never reached and cannot end the reading
        // early.
        execute({"SELECT * FROM VQReason WHERE Trans = 0 AND lower(Description) LIKE '%son 77777%' "
                 "ORDER BY Description, ReasonID LIMIT 101"});
    }
}

/// Documents of the blank period 0, which the list must find by its index as it finds those of any other.
void usePreCalculations(std::int64_t count)
{
    // The numbers run from 1000000 to 2000002, all of seven digits, so that their order as text is
    // their order as numbers. They are scattered against Sys: row 1 gets CP1007919, row 127 the
    // lower CP1005710. A million times 7919 does not fit 32 bits, hence the cast; times 1987, as
    // in the other fillings, it still does.
    useFilledDatabase("precalculations" + std::to_string(count), [count] {
        executeScript(
            "INSERT INTO INItem (ItemID, Description) VALUES ('FG', 'Finished good');"
            "INSERT INTO MF_TrType (TrType, TrName, Transcode) VALUES ('CP', 'Quotation', 7);"
            "INSERT INTO MF_TrTypeUsers (TrType, LoginID) VALUES ('CP', 'ADMIN');"
            "INSERT INTO INCostPreCalc (SiteID, Sys, PeriodID, TrType, TrNo, TrDate, ItemID)"
            + withNumbers(count)
            + "SELECT 'S1', n, 0, 'CP', 'CP' || (1000000 + CAST(n AS BIGINT) * 7919 % 1000003), '2024-03-15', 'FG' "
              "FROM numbers");
    });
    // The same site and period that the rows above carry.
    GLO.SITEID1 = "S1";
    GLO.SITEID2 = "S1";
    GLO.CURRENTPERIOD = 0;
}

void openPreCalculations(benchmark::State& state)
{
    usePreCalculations(state.range(0));
    // The window is made anew in each pass, so its opening and closing are timed along with the
    // jump to the end.
    for (auto _ : state) {
        const OpenWindow list(TCOSTPRECALC);
        list.key(EndKey);
    }
}

/// In the order of their numbers, from the first to the last.
void numberedPreCalculations(benchmark::State& state)
{
    usePreCalculations(state.range(0));
    const OpenWindow list(TCOSTPRECALC);
    // The order is set before the timing starts. The focus comes last, as the choice and the
    // button are other controls and the keys below are meant for the list.
    list.choose("Sort By:", 1);
    list.press("Click again for reverse sorting,\nwithout changing the sort by.");
    list.send({{Input::Focus, list.control(ControlKind::List).id}});
    // Home takes the list back to the top, so that each End has the whole way to go again.
    for (auto _ : state) {
        list.key(EndKey);
        list.key(HomeKey);
    }
}

/// A hundred items that a pre-calculation may be made of, spread among others that are valued otherwise, services or
/// blocked, as its lookup must leave them out.
void useCostableItems(std::int64_t count)
{
    // Every how many rows a fitting item comes: 10 at a thousand rows, 10000 at a million. Both
    // sizes thus offer the same hundred and differ only in what lies between. A count below 100
    // would make this 0, and the remainders below meaningless.
    const std::string every = std::to_string(count / 100);
    useFilledDatabase("costableitems" + std::to_string(count), [&] {
        // Each of the other items fails in one way only, by its remainder of 3. At a thousand
        // rows, item 10 fits; 12 has type 3, 13 is blocked and 14 is valued 'AVG'.
        executeScript("INSERT INTO INItem (ItemID, Description, ItemType, ValueMtd, Blocked)" + withNumbers(count)
                      + "SELECT 'I' || (10000000 + n), 'Item ' || (n * 1987 % 1000003), "
                        "CASE WHEN n % "
                      + every
                      + " <> 0 AND n % 3 = 0 THEN 3 ELSE 1 END, "
                        "CASE WHEN n % "
                      + every
                      + " = 0 OR n % 3 < 2 THEN 'STD' ELSE 'AVG' END, "
                        "CASE WHEN n % "
                      + every + " <> 0 AND n % 3 = 1 THEN 1 END FROM numbers");
    });
}

void openItemLookup(benchmark::State& state)
{
    useCostableItems(state.range(0));
    for (auto _ : state)
        const OpenWindow lookup(SELECTCOSTPRECALCITEM);
}

void itemLookupEnd(benchmark::State& state)
{
    useCostableItems(state.range(0));
    const OpenWindow lookup(SELECTCOSTPRECALCITEM);
    for (auto _ : state) {
        lookup.key(EndKey);
        lookup.key(HomeKey);
    }
}

/// For an item among the last, by its number and then by its description.
void searchItemLookup(benchmark::State& state)
{
    useCostableItems(state.range(0));
    const OpenWindow lookup(SELECTCOSTPRECALCITEM);
    const int entry = lookup.control("&Search:").id;
    // The 98th of the hundred fitting items at either size: I10000980 at a thousand rows, as 980
    // is 98 times 10, and I10980000 at a million. Another offset could hit an item that the lookup
    // leaves out.
    const std::string last = std::to_string(10000000 + state.range(0) - state.range(0) / 50);
    for (auto _ : state) {
        lookup.send(
            {{.action = Input::Edit, .control = entry, .text = "I" + last}, {.action = Input::Key, .number = TabKey}});
    }
}

// Real time also counts what other threads do while the benchmark waits for them.
BENCHMARK(openList)->Arg(Few)->Arg(Many)->UseRealTime();
BENCHMARK(openItemLookup)->Arg(Few)->Arg(Many)->UseRealTime();
BENCHMARK(itemLookupEnd)->Arg(Few)->Arg(Many)->UseRealTime();
BENCHMARK(searchItemLookup)->Arg(Few)->Arg(Many)->UseRealTime();
BENCHMARK(openPreCalculations)->Arg(Few)->Arg(Many)->UseRealTime();
BENCHMARK(numberedPreCalculations)->Arg(Few)->Arg(Many)->UseRealTime();
BENCHMARK(goToEnd)->Arg(Few)->Arg(Many)->UseRealTime();
// Both sizes take 10000 steps, so that their memory growth can be compared: once through the
// million rows, a thousand times through the thousand.
BENCHMARK(stepPage)->Arg(Few)->Arg(Many)->Iterations(Many / 100)->UseRealTime();
// An even number here and for `bareSort`, so that both sort three times in each direction.
BENCHMARK(sortByDescription)->Iterations(6)->UseRealTime();
BENCHMARK(bareSort)->Iterations(6)->UseRealTime();
BENCHMARK(searchDescription)->Iterations(6)->UseRealTime();
BENCHMARK(bareSearch)->Iterations(6)->UseRealTime();

// A benchmark, its baseline and the most that the first may cost as a multiple of the second. With
// 1.5, opening a list of a million rows may take half as long again as one of a thousand.
const Ratio ratios[] = {
    {"openList/1000000", "openList/1000", 1.5},
    {"goToEnd/1000000", "goToEnd/1000", 1.5},
    {"stepPage/1000000", "stepPage/1000", 1.5},
    {"sortByDescription", "bareSort", 1.5},
    {"searchDescription", "bareSearch", 1.5},
    {"openPreCalculations/1000000", "openPreCalculations/1000", 1.5},
    {"numberedPreCalculations/1000000", "numberedPreCalculations/1000", 1.5},
    {"openItemLookup/1000000", "openItemLookup/1000", 1.5},
    {"itemLookupEnd/1000000", "itemLookupEnd/1000", 1.5},
    {"searchItemLookup/1000000", "searchItemLookup/1000", 1.5},
};

} // namespace

} // namespace korva::bench
