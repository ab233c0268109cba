// What scripts cannot see of the window controller: procedure names, notices to the suite, and the order of events.
#include "platform/harbu.h"
#include "platform/harbu/window_hooks.h"
#include "platform/runtime/display.h"
#include "platform/schema/system.h"
#include "support/database_test.h"

#include <gmock/gmock.h>

namespace korva {
namespace {

using testing::ElementsAre;

/// Closes each window as soon as it waits, noting what was true at that moment.
class ClosingDisplay : public Display {
public:
    ClosingDisplay() { setDisplay(*this); }

    void show(WindowView view) override
    {
        // A busy window is not waiting for input, so it is neither noted nor closed.
        if (view.busy)
            return;
        seen.push_back(view.title + " in " + ERRORCLASS::GETPROCEDURENAME() + ", counted "
                       + std::to_string(countedWindows()) + ", lists " + joined(openDocumentLists(), " "));
        // Without this input the window would wait for ever, as no user is there to close it.
        sendInput(view.id, {{Input::Close}});
    }
    void close(int) override {}
    bool print(const PrintJob&) override { return false; }

    std::vector<std::string> seen;
};

// The display is a member, so it is built after the database fixture and destroyed before it.
struct WindowManagerDb : DatabaseTest {
    ClosingDisplay screen;
};

void Inner()
{
    runLookup({.title = "Inner", .from = from(VQP), .columns = {{"ID", VQP.PeriodID, "@n4"}}});
}

struct OuterWindow : WINDOWMANAGER {
    explicit OuterWindow(std::vector<std::string>& steps) : WINDOWMANAGER("Outer")
    {
        layout(first, second);
        notifySuite(Notice::CountAndAccess);
        // The order matters: second is posted before Inner opens, yet its handler must wait until
        // Inner has closed and this handler has returned. Hence "first is done" comes before
        // "second was posted".
        first.onAccepted([&, this] {
            second.post();
            call(Inner, RequestSelect);
            steps.emplace_back("first is done");
        });
        second.onAccepted([&, this] { steps.emplace_back(event().posted ? "second was posted" : "second"); });
    }
    // Posted on opening, so both buttons are handled before Outer first waits for input. That puts
    // Outer's own entry last in the list.
    void OPEN() override { first.post(); }

    Button first{"First"};
    Button second{"Second"};
};

// Given the vector that the display writes to, the steps and the windows seen end up in one
// sequence.
void Outer(std::vector<std::string>& steps)
{
    OuterWindow(steps).RUN();
}

TEST_F(WindowManagerDb, ANestedWindowHasItsOwnNameAndHoldsPostedEventsBack)
{
    Outer(screen.seen);
    // Inner asks for no notices, so while it is open the count stays 1 and the list still names
    // Outer.
    EXPECT_THAT(screen.seen, ElementsAre("Inner in Inner, counted 1, lists Outer", "first is done", "second was posted",
                                         "Outer in Outer, counted 1, lists Outer"));
    EXPECT_EQ(countedWindows(), 0);
    EXPECT_THAT(openDocumentLists(), ElementsAre());
    EXPECT_EQ(ERRORCLASS::GETPROCEDURENAME(), "");
}

TEST_F(WindowManagerDb, ARefusedWindowTellsTheSuiteNothing)
{
    runList({"Guarded"}, {.from = from(VQP), .columns = {{"ID", VQP.PeriodID, "@n4"}}}, Notice::CountAndAccess);
    // The one window shown is the refusal. Its text ends right after "lists ", which proves that
    // no document list was open, and the count is still 0.
    EXPECT_THAT(screen.seen, ElementsAre(testing::AllOf(testing::StartsWith("Access Rights"),
                                                        testing::EndsWith("counted 0, lists "))));
    EXPECT_EQ(GLOBALRESPONSE, ResponseCancelled);
}

TEST_F(WindowManagerDb, NobodyIsAskedAnythingInsideATransaction)
{
    // The transaction needs a name: an unnamed one would end with its own statement, before the
    // message is tried.
    const Transaction open;
    EXPECT_THROW(message("Sure?", "Question", Icon::Question), std::logic_error);
}

} // namespace
} // namespace korva
