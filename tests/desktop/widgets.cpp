// What scripts cannot show of the desktop: input that comes while a window is busy, dragging, and the report dialogs.
#include "desktop/column_widths.h"
#include "desktop/desktop.h"
#include "platform/runtime/message.h"
#include "platform/runtime/window.h"
#include "support/temporary_folder.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <gmock/gmock.h>

#include <atomic>
#include <semaphore>

using namespace korva;
using testing::HasSubstr;

namespace {

// The longest wait in milliseconds. Waits end as soon as their condition holds, so only a failing
// test takes this long.
constexpr int Patience = 30'000;

/// Holds 100 numbered rows of endlessly many, and notes what is done to its columns.
class Numbers : public Control {
public:
    Numbers() : Control(ControlKind::List, "", Normal) { fill(); }

    std::vector<Input> dragged;

private:
    // Rebuilds the rows from firstRow on: a firstRow of 50 gives the numbers 50 to 149. Only
    // moreAbove is worked out here; moreBelow stays true, which makes the list endless.
    void fill()
    {
        RowsView rows;
        for (int row = 0; row < 100; ++row)
            rows.push_back({{std::to_string(list.firstRow + row)}, {"a number"}});
        list.rows = std::make_shared<RowsView>(rows);
        list.moreAbove = list.firstRow > 0;
    }

    void describe(ControlView& view) const override { view.list = list; }

    void take(const Input& input) override
    {
        if (input.action == Input::Scroll) {
            // One step moves by half of the 100 rows, so the old and new rows overlap by 50 and
            // the view can keep its place. Scrolling is not noted in dragged.
            list.firstRow += 50 * input.number;
            return fill();
        }
        dragged.push_back(input);
        if (input.action == Input::ResizeColumn)
            list.columns[input.number].width = input.extent;
        // With two columns, any move is a swap.
        if (input.action == Input::MoveColumn)
            std::swap(list.order[0], list.order[1]);
    }

    ListView list{.columns = {{"Number", "", 10}, {"Name", "", 30}}, .order = {0, 1}, .moreBelow = true};
};

/// Leaving the first entry takes until the test lets it go on.
struct SlowForm : Window {
    SlowForm() : Window("Slow")
    {
        layout(Form{code, name, size}, numbers, Buttons{ok});
        code.onAccepted([this] {
            // Blocks the window's thread, not the test's, until the test releases goOn. One
            // release lets one acceptance pass.
            goOn.acquire();
            if (codeText == "bad")
                message("No such code.", "Refused", Icon::Stop);
        });
        ok.onAccepted([this] { ++presses; });
        // Makes Return press OK, so that presses shows whether a Return went astray.
        setDefaultButton(ok);
    }
    using Window::run;

    Result takeEvent(const Event& event) override
    {
        if (event.kind == GainFocusEvent)
            ++focusGained;
        return Window::takeEvent(event);
    }

    // Atomic because the window's thread counts while the test's thread reads.
    std::atomic<int> focusGained = 0;
    std::binary_semaphore goOn{0};
    std::string codeText;
    std::string nameText;
    int sizeValue = 1;
    int presses = 0;
    Entry code{"Code:", codeText, "@s10"};
    Entry name{"&Name:", nameText, "@s30"};
    DropList size{"Size:", sizeValue, {{"Small", 1}, {"Large", 2}}};
    Numbers numbers;
    Button ok{"OK"};
};

// Runs a SlowForm on a window thread of its own while the test plays the person on the main
// thread. Tests send input to the widgets, call settle, and only then read the fields of the form.
class Widgets : public testing::Test {
protected:
    Widgets()
    {
        // The display must be set before the window starts, and the window must have settled
        // before its view and widget can be asked for.
        setDisplay(desktop);
        startWindowThread([this] { form.run("Slow"); });
        settle();
        opened = desktop.views().front();
        window = desktop.windowWidget(opened.id);
    }
    // The body runs before the members are destroyed, so the form and the desktop still exist
    // while the windows close.
    ~Widgets() override { desktop.closeAllWindows(); }

    void settle()
    {
        // Both sides must be idle, since input travels from the desktop to the window's thread and
        // its results come back. Asking with 0 does not block, and qWaitFor handles events between
        // the tries.
        ASSERT_TRUE(QTest::qWaitFor([this] { return waitUntilIdle(0) && desktop.isIdle(); }, Patience));
    }

    template <typename W>
    W& widget(int index = 0)
    {
        // Counts widgets of one class in the order in which the window holds them: line edit 0 is
        // the code and 1 the name.
        return *window->findChildren<W*>().at(index);
    }

    void drag(QWidget* widget, int from, int to)
    {
        QTest::mousePress(widget, Qt::LeftButton, {}, {from, 5});
        // The stop halfway gives the header a movement to follow before the mouse reaches its
        // goal.
        for (int x : {(from + to) / 2, to})
            QTest::mouseMove(widget, {x, 5});
        QTest::mouseRelease(widget, Qt::LeftButton, {}, {to, 5});
        settle();
    }

    Desktop desktop;
    SlowForm form;
    WindowView opened;
    QWidget* window = nullptr;
};

// Traces three widths. With 750 the wanted 700 fit, and the spare 50 go to the second column,
// whose contents need 900. With 500 the first two give up 100 each. With 299 even the least
// widths, 300 together, do not fit; scrolling is needed anyway, so the columns take what their
// contents fill, within least and wanted: 180, 300, 100.
TEST(ColumnWidths, GiveWayOnlyWhenThatSavesScrolling)
{
    const std::vector<desktop::ColumnRoom> columns{{.wanted = 300, .least = 100, .filled = 180},
                                                   {.wanted = 300, .least = 100, .filled = 900},
                                                   {.wanted = 100, .least = 100, .filled = 20}};
    EXPECT_EQ(desktop::shareWidth(columns, 750, 1), (std::vector{300, 350, 100}));
    EXPECT_EQ(desktop::shareWidth(columns, 500, 1), (std::vector{200, 200, 100}));
    EXPECT_EQ(desktop::shareWidth(columns, 299, 1), (std::vector{180, 300, 100}));
}

TEST_F(Widgets, KeysAndClicksWaitForABusyWindowInOrder)
{
    // The tab after A1 leaves the code entry, whose handler waits for goOn, so all that follows is
    // typed ahead. Anna goes to the name, and the blank opens the size list.
    QTest::keyClicks(window, "A1\tAnna\t ");
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return); // belongs to the pop-up that the blank opened
    QTest::mouseClick(&widget<QLineEdit>(1), Qt::LeftButton);
    QTest::keyClicks(window, "bel\t");
    // The cursor proves that the window is still busy, and so that the input really had to wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->cursor().shape() == Qt::WaitCursor; }, Patience));

    form.goOn.release();
    settle();
    EXPECT_EQ(form.codeText, "A1");
    // The click brings the caret back behind Anna, so bel completes the name. Had the click
    // overtaken the keys, the text would differ.
    EXPECT_EQ(form.nameText, "Annabel");
    EXPECT_EQ(form.sizeValue, 2);
    // The Return chose Large in the pop-up; had it reached the form, it would have pressed OK.
    EXPECT_EQ(form.presses, 0);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Widgets, KeysTypedAheadDoNotAnswerAMessageNorDoClicksPassIt)
{
    // The code bad brings up a message, so Anna and the Return were typed before the person could
    // have seen it.
    QTest::keyClicks(window, "bad\tAnna");
    QTest::keyClick(window, Qt::Key_Return);
    form.goOn.release();
    settle();
    // The OK button lies in the form behind the message, so this click must neither press it nor
    // close the message.
    QTest::mouseClick(&widget<QPushButton>(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(desktop.views().back().isMessage);

    // A Return pressed once the message is there does answer it. Then only the form is left, and
    // neither the earlier keys nor the click have had an effect.
    QTest::keyClick(window, Qt::Key_Return);
    settle();
    EXPECT_EQ(desktop.views().size(), 1U);
    EXPECT_EQ(widget<QLineEdit>(1).text(), "");
    EXPECT_EQ(form.presses, 0);
}

TEST_F(Widgets, ARefreshLeavesTextAndCaretAlone)
{
    // Alt+N reaches the name entry through the ampersand in its prompt.
    QTest::keyClick(window, Qt::Key_N, Qt::AltModifier);
    QTest::keyClicks(window, "Aa ");
    QTest::keyClick(window, Qt::Key_Home);
    // The caret now stands behind the first letter. If the refresh moved it to the end, the result
    // would be "Aa nn"; if it rewrote the text trimmed, the last blank would be lost.
    QTest::keyClick(window, Qt::Key_Right);
    settle();
    desktop.refreshLists();
    settle();
    QTest::keyClicks(window, "nn");
    EXPECT_EQ(widget<QLineEdit>(1).text(), "Anna ");
}

TEST_F(Widgets, AWindowRegainsTheFocusWhenThePersonComesBackToIt)
{
    QWidget elsewhere;
    elsewhere.show();
    const auto activate = [](QWidget& widget) {
        widget.activateWindow();
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &widget; }, Patience);
    };
    const auto goAndComeBack = [&] { return activate(elsewhere) && activate(*window); };
    // The first round only gives a starting count, as the focus may have been gained already when
    // the window opened. The second must add exactly one.
    ASSERT_TRUE(goAndComeBack());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.focusGained > 0; }, Patience));
    settle();
    const int gained = form.focusGained;
    ASSERT_TRUE(goAndComeBack());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.focusGained == gained + 1; }, Patience));
}

TEST_F(Widgets, AListKeepsItsPlaceWhileRowsComeAndGo)
{
    auto& table = widget<QTableView>();
    // Reads the number in the topmost visible row, which tells the place in the list apart from
    // the row's index in the model.
    const auto topRow = [&] { return table.indexAt({1, 1}).data().toInt(); };
    const int bottom = table.verticalScrollBar()->maximum();
    table.verticalScrollBar()->setValue(bottom);
    settle();
    // At first the index and the number of a row are the same, so the top row shows the scroll
    // position. Reaching the end loads the rows from 50 on, yet the same number must stay on top.
    EXPECT_EQ(topRow(), bottom);
    EXPECT_EQ(table.model()->index(0, 0).data(), "50");

    table.verticalScrollBar()->setValue(0);
    settle();
    // Position 0 now holds row 50. The rows before it are loaded above, and 50 must not move from
    // the top.
    EXPECT_EQ(topRow(), 50);
    EXPECT_EQ(table.model()->index(0, 0).data(), "0");
}

TEST_F(Widgets, OnlyThePersonsChangesToColumnsAreReported)
{
    // Widening the window may change the columns too, but must not be reported: only the two drags
    // below are counted.
    window->resize(window->size() + QSize(200, 0));
    QHeaderView& header = *widget<QTableView>().horizontalHeader();
    const int width = header.sectionSize(0);
    // Grabs the right edge of the first column and pulls it 60 pixels; the next drag takes the
    // header by its middle part and moves the column behind the other.
    drag(header.viewport(), width - 1, width + 59);
    EXPECT_EQ(header.sectionSize(0), width + 60);
    drag(header.viewport(), 20, header.length() - 20);
    EXPECT_EQ(header.visualIndex(0), 1);

    ASSERT_EQ(form.numbers.dragged.size(), 2U);
    EXPECT_EQ(form.numbers.dragged[0].action, Input::ResizeColumn);
    EXPECT_GT(form.numbers.dragged[0].extent, 15);
    EXPECT_EQ(form.numbers.dragged[1].action, Input::MoveColumn);
    EXPECT_EQ(form.numbers.dragged[1].extent, 1);
}

TEST_F(Widgets, LeavingTheProgramEndsAPreviewUnprinted)
{
    // Stays empty until print returns, so the last check fails both when the preview never ends
    // and when it claims to have printed.
    std::optional<bool> printed;
    startWindowThread([&] { printed = desktop.print({.title = "Sheet", .html = "Text", .previewFirst = true}); });
    // The preview must be open before the windows are closed, or the test would not show that
    // closing ends it.
    EXPECT_TRUE(QTest::qWaitFor([] { return qobject_cast<QDialog*>(QApplication::activeWindow()); }, Patience));
    desktop.closeAllWindows();
    EXPECT_EQ(printed, false);
}

TEST(Pdf, RepeatsTheHeadingAndNumbersThePages)
{
    PrintJob job{.title = "Sheet", .html = "<table><thead><tr><th>Thickness</th></tr></thead>"};
    for (int line = 1; line <= 80; ++line)
        job.html += "<tr><td>Line " + std::to_string(line) + "</td></tr>";
    const TemporaryFolder folder;
    const QString file = QString::fromStdString(folder.path() / "sheet.pdf");
    ASSERT_TRUE(writePdf(job, file));
    // The path leads through sheet.pdf, which is a file and not a folder, so it cannot be written.
    EXPECT_FALSE(writePdf(job, file + "/no/such/folder.pdf"));

    QProcess reader;
    // Reads from page 2 on, so the heading found there is the repeated one. The tests of the PDF
    // need pdftotext on the machine.
    reader.start("pdftotext", {"-f", "2", file, "-"});
    reader.waitForFinished();
    EXPECT_THAT(reader.readAll().toStdString(),
                AllOf(HasSubstr("Thickness"), HasSubstr("Line 80"), HasSubstr("Page 2 of 2")));
}

/// The text of each page.
std::vector<std::string> pagesOf(const QString& pdf)
{
    QProcess reader;
    reader.start("pdftotext", {pdf, "-"});
    reader.waitForFinished();
    std::vector<std::string> pages;
    // pdftotext ends a page with a form feed, which leaves an empty part after the last; it must
    // not count as a page.
    for (const QString& page : QString::fromUtf8(reader.readAll()).split('\f', Qt::SkipEmptyParts))
        pages.push_back(page.toStdString());
    return pages;
}

/// The index of the first page that holds the text.
std::ptrdiff_t pageWith(const std::vector<std::string>& pages, const std::string& text)
{
    // A text that is on no page gives pages.size().
    return std::ranges::find_if(pages, [&](const std::string& page) { return page.find(text) != std::string::npos; })
           - pages.begin();
}

/// Where row `row` of a test report begins or ends. All are of one length, so that none is the start of another.
std::string rowTag(const char* what, int row)
{
    // Row 1 becomes begin1001 and row 10 begin1010; without the 1000, a search for begin1 would
    // also find begin10.
    return what + std::to_string(row + 1000);
}

/// Rows `first` to `last` of a test table: of one to four lines, every fifth a pair held together by a cell that spans
/// both, every seventh with a table inside where `nested`, and after row `tallAfter` one longer than a page.
std::string variedRows(int first, int last, int tallAfter, bool nested)
{
    std::string html;
    for (int row = first; row <= last; ++row) {
        const std::string lines =
            rowTag("begin", row) + "<br>" + std::string(row % 4, 'x') + "<br>" + rowTag("end", row);
        // Checked first, so row 35 is a pair and not a row with a table inside. The begin tag
        // stands in the spanning cell and again in the second row, next to the end tag, so a pair
        // that is torn apart shows it on two pages.
        if (row % 5 == 0)
            html +=
                "<tr><td rowspan=\"2\">" + rowTag("begin", row) + "</td><td>a</td></tr><tr><td>" + lines + "</td></tr>";
        else if (nested && row % 7 == 0)
            html +=
                "<tr><td><table><tr><td>" + rowTag("begin", row) + "</td></tr></table></td><td>" + lines + "</td></tr>";
        else
            html += "<tr><td>" + std::to_string(row) + "</td><td>" + lines + "</td></tr>";
        // The tall row has no tags, since it cannot fit on one page; the tests look for its last
        // words instead.
        if (row == tallAfter) {
            html += "<tr><td>tall</td><td>";
            for (int line = 0; line < 90; ++line)
                html += "tall<br>";
            html += "tall end</td></tr>";
        }
    }
    return html;
}

TEST(Pdf, KeepsEveryRowOnOnePage)
{
    // Rows of many lines, pairs of rows held together by a cell that spans both, one row longer than a page, and a
    // heading after the table.
    PrintJob job{.title = "Sheet", .html = "<table border=\"1\"><thead><tr><th>No</th><th>Thickness</th></tr></thead>"};
    job.html += variedRows(1, 45, 40, false);
    job.html += "</table><h2>Closing words</h2>";
    const TemporaryFolder folder;
    const QString file = QString::fromStdString(folder.path() / "sheet.pdf");
    ASSERT_TRUE(writePdf(job, file));

    const std::vector<std::string> pages = pagesOf(file);
    // With fewer pages there would be too few breaks for the rows to be tested against.
    ASSERT_GE(pages.size(), 3U);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        EXPECT_THAT(pages[page], HasSubstr("Thickness"));
        EXPECT_THAT(pages[page], HasSubstr("Page " + std::to_string(page + 1) + " of " + std::to_string(pages.size())));
    }
    for (int row = 1; row <= 45; ++row)
        EXPECT_EQ(pageWith(pages, rowTag("begin", row)), pageWith(pages, rowTag("end", row))) << "row " << row;
    // The tall row ends on the last page, and the heading that follows the table must not be
    // pushed to a page of its own.
    EXPECT_THAT(pages.back(), AllOf(HasSubstr("tall end"), HasSubstr("Closing words")));
}

TEST(Pdf, KeepsAHeadingWithTheFirstRowBelowIt)
{
    const TemporaryFolder folder;
    const QString file = QString::fromStdString(folder.path() / "sheet.pdf");
    // With more and more text above, the foot of the first page comes to cut the row, and then to pass it by.
    for (int above = 50; above < 75; ++above) {
        PrintJob job{.title = "Sheet", .html = "<p>"};
        for (int line = 0; line < above; ++line)
            job.html += "text<br>";
        job.html += "</p><h2>Results</h2><table border=\"1\"><thead><tr><th>Thickness</th></tr></thead>"
                    "<tr><td>first<br>of<br>four<br>lines</td></tr></table>";
        ASSERT_TRUE(writePdf(job, file));
        const std::vector<std::string> pages = pagesOf(file);
        // The word lines ends the row, so this holds the heading to the whole row, while the next
        // check holds the row together.
        EXPECT_EQ(pageWith(pages, "Results"), pageWith(pages, "lines")) << above;
        EXPECT_EQ(pageWith(pages, "first"), pageWith(pages, "lines")) << above;
    }
}

TEST(Pdf, KeepsRowsWholeAndPagesFullThroughALongReport)
{
    // Long enough to be laid out in many slices: rows of one to four lines, pairs of rows held together by a cell
    // that spans both, rows with a table inside, one row longer than a page, and a second table of even rows.
    PrintJob job{.title = "Sheet",
                 .html =
                     "<p>Opening words</p><table border=\"1\"><thead><tr><th>No</th><th>Thickness</th></tr></thead>"};
    job.html += variedRows(1, 400, 300, true);
    job.html += "</table><h2>Density</h2><table border=\"1\"><thead><tr><th>Density</th></tr></thead>";
    for (int row = 401; row <= 1000; ++row)
        job.html += "<tr><td>" + rowTag("begin", row) + " " + rowTag("end", row) + " even</td></tr>";
    job.html += "</table><p>Closing words</p>";
    const TemporaryFolder folder;
    const QString file = QString::fromStdString(folder.path() / "sheet.pdf");
    ASSERT_TRUE(writePdf(job, file));

    const std::vector<std::string> pages = pagesOf(file);
    // The count worked out without a file must agree with the pages really written.
    ASSERT_EQ(static_cast<int>(pages.size()), countPages(job));
    const std::ptrdiff_t density = pageWith(pages, "Density");
    // More than ten pages on either side of the second heading make sure that both tables run over
    // many pages.
    ASSERT_GT(density, 10);
    ASSERT_LT(density + 10, std::ssize(pages));
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // The first table ends on the page where Density first appears, so that page still carries
        // its heading; later pages carry the second.
        EXPECT_THAT(pages[page], HasSubstr(std::cmp_less_equal(page, density) ? "Thickness" : "Density"));
        EXPECT_THAT(pages[page], HasSubstr("Page " + std::to_string(page + 1) + " of " + std::to_string(pages.size())));
    }
    for (int row = 1; row <= 1000; ++row) {
        const std::string begin = rowTag("begin", row);
        // Counts pages and not finds, because a pair holds its begin tag twice.
        const auto shown = std::ranges::count_if(
            pages, [&](const std::string& page) { return page.find(begin) != std::string::npos; });
        EXPECT_EQ(shown, 1) << "row " << row;
        EXPECT_EQ(pageWith(pages, begin), pageWith(pages, rowTag("end", row))) << "row " << row;
    }
    // Each page between the first and the last of the even rows holds as many as the next.
    const auto evenRows = [&](std::ptrdiff_t page) {
        std::ptrdiff_t count = 0;
        // Each row of the second table holds the word once, so the finds are the rows on the page.
        for (std::size_t at = pages[page].find("even"); at != std::string::npos; at = pages[page].find("even", at + 1))
            ++count;
        return count;
    };
    // Leaves out the page where the table starts and the last page, which may be partly filled.
    // With 40 pages and density at 25, it compares 26 with 27 up to 37 with 38.
    for (std::ptrdiff_t page = density + 1; page + 2 < std::ssize(pages); ++page)
        EXPECT_EQ(evenRows(page), evenRows(page + 1)) << "page " << page + 1;
    EXPECT_THAT(pages.front(), HasSubstr("Opening words"));
    EXPECT_THAT(pages.back(), HasSubstr("Closing words"));
}

} // namespace

int main(int argc, char** argv)
{
    // Takes its own options out of argc and argv before Qt reads them. The QApplication must exist
    // before a test makes a widget.
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
