// Several people at once start a sheet for the same receipt lines, each in the real form.
#include "driver/controls.h"
#include "inspection/windows.h"
#include "platform/harbu.h"
#include "platform/runtime/display.h"
#include "platform/schema/inspection.h"
#include "support/database_test.h"
#include "support/processes.h"

namespace korva {
namespace {

// They share two receipt lines, so two compete for each.
constexpr int Inspectors = 4;

/// Fills the form in and presses OK, or gives up after a message.
class Inspector : public Display {
public:
    // Registers itself as the display, so it has to exist before the window is called and outlive
    // that call.
    explicit Inspector(int line) : line_(line) { setDisplay(*this); }

    // The first view that is not busy is filled in. Any later one, be it a message or the form
    // shown again, is closed, so a refused inspector ends instead of trying again. Busy views are
    // passed over without using up the one attempt.
    void show(WindowView view) override
    {
        if (view.busy)
            return;
        const auto id = [&](const std::string& caption) {
            return script::visibleControl(view, caption, script::AnyKind)->id;
        };
        if (std::exchange(started_, true)) {
            sendInput(view.id, {{Input::Close}});
            return;
        }
        // The inputs are sent as one batch and in this order: Tab leaves the line number before OK
        // is pressed.
        sendInput(view.id, {{.action = Input::Choose, .control = id("Transaction Type:")},
                            {.action = Input::Edit, .control = id("Receiving No:"), .text = "GR1"},
                            {.action = Input::Edit, .control = id("Line No:"), .text = std::to_string(line_)},
                            {.action = Input::Key, .number = TabKey},
                            {.action = Input::Press, .control = id("OK")}});
    }
    void close(int) override {}
    bool print(const PrintJob&) override { return false; }

private:
    int line_;
    bool started_ = false;
};

using SheetRaceDb = DatabaseTest;

TEST_F(SheetRaceDb, EachReceiptLineGetsOneSheet)
{
    // GR1 is approved and both its lines lie in a QA location without a sheet, so both are free
    // when the race starts.
    executeScript(R"(
        INSERT INTO VQUser (LoginID, Level) VALUES ('QC1', 3);
        INSERT INTO MF_TrType (TrType, Transcode, Numbering, CL, SiteID, EntityID) VALUES ('QC', 10, 2, 3, 'S', 'E');
        INSERT INTO MF_TrTypeUsers (TrType, LoginID) VALUES ('QC', 'QC1');
        INSERT INTO INItem (ItemID) VALUES ('CORE');
        INSERT INTO INItemSpec (ItemID) VALUES ('CORE');
        INSERT INTO INItemSpecDtl (ItemID, Seq, UseIS) VALUES ('CORE', 1, 1);
        INSERT INTO INLocation (LocationID, QA_) VALUES ('QA', 1);
        INSERT INTO INTransHdr (SiteID, Sys, EntityID, TransCode, TrNo, Approved) VALUES ('S', 1, 'E', 1, 'GR1', 1);
        INSERT INTO INTransDtl (SiteID, Sys, LineNo, ItemID, LocationID, QT)
            VALUES ('S', 1, 1, 'CORE', 'QA', 5), ('S', 1, 2, 'CORE', 'QA', 7))");

    // Created before the processes start, so that all of them attend the same meeting.
    const Meeting everyone(Inspectors);
    ASSERT_TRUE(inProcesses(Inspectors, [&](int inspector) {
        // The globals belong to each process, so every inspector signs in for itself.
        GLO.CURRENTLOGIN = "QC1";
        GLO.CURRENTSITEID = "S";
        GLO.SITEID2 = "S";
        GLO.ENTITY2 = "E";
        // The specification is read once the line has been found free, and before anything is stored.
        bool raced = false;
        // Holds each process at its first statement on the specification until all four have got
        // there. By then each has found its line free, so the check made on entry can no longer
        // tell the rivals apart and the storing has to. The name also occurs in statements on the
        // detail table, hence the exchange, which lets a process attend only once.
        observeStatements([&](const std::string& statement) {
            if (lowerCase(statement).find("initemspec") != std::string::npos && !std::exchange(raced, true))
                everyone.attend();
        });
        const Inspector screen(1 + inspector % 2);
        callWindow(FINItemInspect, RequestInsert);
        // A form that stopped earlier would leave the race untried, so its process must fail.
        if (!raced)
            throw std::logic_error("The form never came to store its sheet.");
    }));

    const std::vector<Record> sheets = from(INIIS).rows();
    // Four attempts on two lines leave two sheets. The losers store nothing and use up no number,
    // as QC001 and QC002 show.
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0][INIIS.LaNo], "QC001");
    EXPECT_EQ(sheets[1][INIIS.LaNo], "QC002");
    EXPECT_NE(sheets[0][INIIS.OrderLineNo], sheets[1][INIIS.OrderLineNo]);
    EXPECT_EQ(from(INIISD).count(), 2);
    EXPECT_FALSE(from(INT4).through(MFWR).any()) << "The receipt is still taken for waiting.";
}

} // namespace
} // namespace korva
