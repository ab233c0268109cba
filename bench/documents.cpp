// Working with documents takes no more than twice as long in a large plant as in one of a thousandth its size.
#include "harness.h"
#include "large_plant.h"
#include "library/exports.h"
#include "platform/database.h"
#include "platform/runtime/globals.h"
#include "platform/runtime/picture.h"
#include "platform/schema/certificate.h"
#include "platform/schema/inspection.h"

#include <chrono>

namespace korva::bench {

namespace {

constexpr int Few = 100;
constexpr int Many = 100'000;
constexpr double Limit = 2;

/// Sets the plant up as it needs, and answers the seconds that its measured part took.
using Scenario = std::function<double(std::int64_t documents)>;

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The highest-numbered receipt of the plant. Sheets and certificates are made for the numbers up
// to documents, so this one still has neither.
std::string waitingReceipt(const char* type, std::int64_t documents)
{
    return type + format(documents + WaitingReceipts, "@n07");
}

/// Until the list shows its first page.
Scenario opening(const Procedure& procedure, int firstPeriod = EarlierPeriod)
{
    // The scenario runs after compareAll has returned, so it holds copies. It sets PERIOD1 after
    // usePlant has done so, and firstPeriod therefore wins.
    return [=](std::int64_t documents) {
        GLO.PERIOD1 = firstPeriod;
        const Procedure called = [&] {
            // What the calling form would have in its buffer.
            INIIS.OrderNo = waitingReceipt("GR", documents);
            INICAH.Date_ = today();
            procedure();
        };
        // Declared after the procedure that it runs, so it is closed before what that refers to
        // goes. The closing comes after the seconds are taken and is not in them.
        std::optional<OpenWindow> window;
        const double seconds = secondsOf([&] { window.emplace(called); });
        // A list without rows would come up fast and pass for a good figure.
        if (window->control(ControlKind::List).list.rows->empty())
            throw std::runtime_error("The list is empty.");
        return seconds;
    };
}

void selectReceiving()
{
    SELECTRECEIVING(today().number());
}

void enterSheet(const OpenWindow& form, std::int64_t documents)
{
    form.type("Receiving No:", waitingReceipt("GR", documents));
    form.type("Line No:", "1");
}

void enterCertificate(const OpenWindow& form, std::int64_t documents)
{
    form.choose("For Transaction:", static_cast<int>(CertificateSource::FinishedGoodsReceipt));
    form.type("Receipt FG No:", waitingReceipt("FG", documents));
}

// Item 1 is the one to which the plant gives a bill of materials and a routing. The number of
// documents is not needed here; the parameter is there to fit Kind::enter.
void enterPreCalculation(const OpenWindow& form, std::int64_t)
{
    form.type("Item ID:", "I0000001");
    form.type("Inventory Quantity:", "100");
    form.press("Apply");
    form.press("Simulate Cost");
}

struct Kind {
    std::string name;
    Procedure list;
    void (*enter)(const OpenWindow& form, std::int64_t documents);
    int tab; ///< of the entry that a change edits
    std::string entry;
    std::string results; ///< SQL that stands for typing what approval demands
};

enum Step { Create, Change, Approve };

/// One document's life, from its list. Each step is measured from the list's button until the list is back.
Scenario working(const Kind& kind, Step measured)
{
    // All three steps run whichever is measured, since a change needs a created document and an
    // approval its results. The capture copies the whole Kind, which is a local of compareAll.
    return [=](std::int64_t documents) {
        const OpenWindow window(kind.list);
        const double creating = secondsOf([&] {
            window.press("Insert");
            window.choose("Transaction Type:", 0);
            kind.enter(window, documents);
            window.press("OK");
        });
        const double changing = secondsOf([&] {
            window.press("Change");
            window.send({{Input::Choose, window.control(ControlKind::Tabs).id, kind.tab}});
            window.type(kind.entry, "Changed");
            window.press("OK");
        });
        // Run between two timed parts, so its cost is in neither. The SQL finds the document just
        // created by its highest number.
        if (!kind.results.empty())
            executeScript(kind.results);
        const double approving = secondsOf([&] { window.press("Approve"); });
        // The list's disabled Approve button is taken as the sign that the press before it took
        // effect.
        if (!window.control("Approve").disabled)
            throw std::runtime_error("The document was not approved.");
        // Brings the plant back to its size, so that the next of the 25 repetitions does not find
        // a larger one.
        dropNewDocuments(documents);
        return measured == Create ? creating : measured == Change ? changing : approving;
    };
}

void compare(const std::string& name, const Scenario& scenario)
{
    // Each repetition calls usePlant again, which fills the plant once but sets the globals anew.
    // The time reported is the scenario's own, without its preparation and closing.
    const auto run = [scenario](benchmark::State& state) {
        usePlant(state.range(0));
        for (auto _ : state)
            state.SetIterationTime(scenario(state.range(0)));
    };
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->Arg(Few)
        ->Arg(Many)
        ->Iterations(1)
        ->Repetitions(25)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    // These names must equal those that the reporter puts together, as in
    // documents/sheet/list/100000 against documents/sheet/list/100.
    Ratio(name + '/' + std::to_string(Many), name + '/' + std::to_string(Few), Limit);
}

bool compareAll()
{
    const Kind kinds[] = {
        {"sheet", TINITEMINSPECT, enterSheet, 0, "Remark:",
         "UPDATE INItemInspectSheetDtl SET Sample1 = '340' WHERE LaNo = (SELECT max(LaNo) FROM INItemInspectSheet)"},
        {"certificate", TINITEMCA, enterCertificate, 1,
         "Composition:", "UPDATE INItemCaDtl SET Result_ = '340' WHERE CaNo = (SELECT max(CaNo) FROM INItemCaHdr)"},
        {"preCalculation", TCOSTPRECALC, enterPreCalculation, 0, "Manual Ref.:", {}},
    };
    for (const Kind& kind : kinds) {
        compare("documents/" + kind.name + "/list", opening(kind.list));
        compare("documents/" + kind.name + "/create", working(kind, Create));
        compare("documents/" + kind.name + "/change", working(kind, Change));
        compare("documents/" + kind.name + "/approve", working(kind, Approve));
    }
    // Both plants have 100 sheets in the current period: of 100 documents those with n above 0, of
    // 100'000 those above 99'900.
    compare("documents/sheet/recentList", opening(TINITEMINSPECT, CurrentPeriod));
    compare("documents/certificate/recentList", opening(TINITEMCA, CurrentPeriod));
    compare("documents/lookup/receipts", opening(selectReceiving));
    compare("documents/lookup/recentReceipts", opening(selectReceiving, CurrentPeriod));
    compare("documents/lookup/receiptLines", opening(SELECTRECEIVINGDTL));
    compare("documents/lookup/finishedGoods", opening(SELECTRECEIPTFG));
    return true;
}

// Initialising this constant registers the benchmarks and their ratios before main runs them.
const bool registered = compareAll();

} // namespace

} // namespace korva::bench
