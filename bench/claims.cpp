// A claim on a document being changed, with the copy of what the document was, costs little beside the first write
// that takes it; keeping a large pre-calculation's results costs about what the engine takes to copy them itself.
#include "platform/routines/claims.h"
#include "harness.h"
#include "platform/database.h"
#include "platform/schema/certificate.h"
#include "platform/schema/precalc.h"

namespace korva::bench {

namespace {

constexpr int Lines = 100;
constexpr int Results = 87'000;

void useDocuments()
{
    useFilledDatabase("claims", [] {
        executeScript("INSERT INTO INItemCaHdr (CaNo, TrNo) VALUES (1, 'CA001');"
                      "INSERT INTO INItemCaDtl (CaNo, Seq, Result_) "
                      + withNumbers(Lines) + "SELECT 1, n, '' FROM numbers;"
                      + "INSERT INTO INCostPreCalc (SiteID, Sys, ItemID) VALUES ('S1', 1, 'A0'), ('S1', 2, 'A0');"
                      + "INSERT INTO INCostPreCalcResult (SiteID, Sys, LineNo, Parent, Child, QtyReq, TotalCost) "
                      + withNumbers(Results) + "SELECT 'S1', 1, n, 'A0', 'M' || n, 1.25, n FROM numbers; ANALYZE");
    });
}

const Document Certificate{DocumentKind::Certificate, {1}};
const Document PreCalculation{DocumentKind::PreCalculation, {"S1", 1}};

/// As a form that changes the document has one.
void claim(std::optional<DocumentClaimant>& claimant, const Document& document)
{
    claimant.emplace([document] { return std::optional(document); }, [document] { return document.header(); });
}

/// What a form's first write does to a certificate of 100 lines when it takes another source: its header changes, and
/// its lines are made anew from the specification.
void takeSource(int round)
{
    atomically([&] {
        static_cast<void>(Certificate.holdHeader());
        update(INICAH, {{INICAH.Remark, "Source " + std::to_string(round)}}, Certificate.rowsIn(INICAH));
        std::vector<Record> lines = from(INICAD).where(Certificate.rowsIn(INICAD)).rows();
        deleteFrom(INICAD, Certificate.rowsIn(INICAD));
        for (Record& line : lines)
            line.set(INICAD.Result_, std::to_string(round));
        insertAll(INICAD, lines);
    });
}

void unclaimedFirstWrite(benchmark::State& state)
{
    useDocuments();
    int round = 0;
    for (auto _ : state) {
        // Paused as the claimed one is, so that both carry the same cost of pausing.
        state.PauseTiming();
        state.ResumeTiming();
        takeSource(++round);
        state.PauseTiming();
        state.ResumeTiming();
    }
}

void claimedFirstWrite(benchmark::State& state)
{
    useDocuments();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<DocumentClaimant> claimant;
        claim(claimant, Certificate);
        state.ResumeTiming();
        takeSource(++round);
        state.PauseTiming();
        static_cast<void>(claimant->putBack());
        claimant.reset();
        state.ResumeTiming();
    }
}

/// The claim of the pre-calculation, which copies its header, routing lines and results.
void keepResults(benchmark::State& state)
{
    useDocuments();
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<DocumentClaimant> claimant;
        claim(claimant, PreCalculation);
        state.ResumeTiming();
        atomically([] { static_cast<void>(PreCalculation.holdHeader()); });
        state.PauseTiming();
        atomically([&] { claimant->release(); });
        claimant.reset();
        state.ResumeTiming();
    }
    state.counters["kept"] = Results;
}

/// The engine's own INSERT ... SELECT of the same rows, into the same table under another pre-calculation.
void engineCopy(benchmark::State& state)
{
    useDocuments();
    const std::string copy = resultRowsCopied(1, 2);
    for (auto _ : state) {
        atomically([&] { execute({copy}); });
        state.PauseTiming();
        deleteFrom(INPCR, INPCR.Sys == 2);
        state.ResumeTiming();
    }
}

BENCHMARK(unclaimedFirstWrite)->Iterations(20)->Repetitions(5)->UseRealTime();
BENCHMARK(claimedFirstWrite)->Iterations(20)->Repetitions(5)->UseRealTime();
BENCHMARK(keepResults)->Iterations(1)->Repetitions(5)->UseRealTime();
BENCHMARK(engineCopy)->Iterations(1)->Repetitions(5)->UseRealTime();

const Ratio ratios[] = {
    // The claim and its copy add at most one and a half times the write's own cost.
    {"claimedFirstWrite", "unclaimedFirstWrite", 2.5},
    {"keepResults", "engineCopy", 2},
};

} // namespace

} // namespace korva::bench
