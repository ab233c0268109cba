/*
 * Tests reports from the file to the print job: reading a layout with its includes and images,
 * running its queries, filling its sections and handing the result to the display. Most tests
 * write small files to a temporary folder, load them directly or through a registration under the
 * ID R, and compare the filled HTML, title or stamps. Others provoke a failure and check that the
 * message names the report, its file and the query or line. The fixture stands in as the display,
 * so tests that print can look at the job received and decide whether it counts as finished.
 */
#include "platform/reports/registered_report.h"
#include "platform/runtime/globals.h"
#include "platform/schema/itemspec.h"
#include "platform/schema/reports.h"
#include "platform/siblings.h"
#include "support/database_test.h"

#include <gmock/gmock.h>

#include <latch>
#include <thread>

namespace korva {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Being the display itself, the fixture receives print jobs in the test's own members and opens no
// window.
class ReportDb : public DatabaseTest, protected Display {
protected:
    ReportDb() { setDisplay(*this); }

    // Loads the layout without any registration. Its queries run later, when filled is called, so
    // parameters can still be set on the returned report.
    CRYSTALRPT reportOf(const std::string& text)
    {
        folder.write("report.html", text);
        CRYSTALRPT report;
        EXPECT_TRUE(report.ReportLoad("report.html", folder.path()));
        return report;
    }

    // The parameters are raw SQL: one or more bracketed rows in the order ReportID, ParamName,
    // ParamType, ParamSource, ParamValue. They must use the ID R, as the report is registered
    // under it.
    void registerReport(const std::string& text, const std::string& parameters)
    {
        folder.write("report.html", text);
        insertInto(VQPBR, {{VQPBR.ReportID, "R"}, {VQPBR.ReportFile, "report.html"}});
        executeScript("INSERT INTO VQ_PrintButtonParameter (ReportID, ParamName, ParamType, ParamSource, ParamValue) "
                      "VALUES "
                      + parameters);
    }

    void show(WindowView) override {}
    void close(int) override {}
    // The return value tells the caller whether the print was finished. A test sets finishes to
    // false to play a print that was given up; the job is counted all the same.
    bool print(const PrintJob& job) override
    {
        last = job;
        ++jobs;
        return finishes;
    }

    PrintJob last;
    int jobs = 0;
    bool finishes = true;
};

TEST_F(ReportDb, BindsParametersAndEscapesValues)
{
    // The quotes in this ItemID would turn the condition into one that is true for both rows if
    // the value were pasted into the SQL. As a bound value it matches its own row, and one line is
    // printed.
    insertInto(INISP,
               {{INISP.ItemID, "x' OR ''='"}, {INISP.Remarks, "<b>{{Title}}\n&"}, {INISP.Date_, Date(2024, 3, 5)}});
    insertInto(INISP, {{INISP.ItemID, "other"}});
    // Names match whatever their case: :item finds Item, and DAY finds the column Day. The part of
    // an alias after the blank is a picture, so 1234.5 under @n12.2 prints as 1,234.50. A colon
    // inside a quoted text or an SQL comment starts no parameter, and :Unset, which has no value,
    // matches no row.
    CRYSTALRPT report =
        reportOf(R"(<query name="Rows">
        SELECT Remarks, Date_ AS "Day @d6-", 1234.5 AS "Qty @n12.2", Blocked, ':Item' AS Plain -- it's :Item
        FROM INItemSpec WHERE ItemID = :item OR ItemID = :Unset</query><title>{{Title}} & {{Item}}</title>)"
                 "{{#rows}}{{Remarks}}|{{DAY}}|{{Qty}}|{{^Blocked}}free{{/Blocked}}|{{Plain}}{{/rows}}");
    report.ReportSetText("Item", "x' OR ''='");

    const PrintJob job = report.filled("Sheet");
    // The braces in Remarks come from data and are printed as they are, not filled a second time.
    // Its markup is escaped, and its line feed becomes a br tag.
    EXPECT_EQ(job.html, "&lt;b&gt;{{Title}}<br>&amp;|05-03-2024|1,234.50|free|:Item");
    // The title is plain text, so neither the ampersand nor the quotes are escaped.
    EXPECT_EQ(job.title, "Sheet & x' OR ''='");
}

/// Whatever a report puts in an element of the class "stamp", each page repeats at its foot, once.
TEST_F(ReportDb, TakesTheStampsOfTheDocumentForEveryPage)
{
    // A class list counts if stamp is one of its words, so "label stamp" does and "stamps" does
    // not. The style rule and the word in running text are passed over.
    const CRYSTALRPT report = reportOf(
        R"(<style>.stamp { color: red; }</style><table><tr><td class="label stamp">{{Status}}</td></tr></table>)"
        R"(<p class='stamp'>NOT<br>APPROVED</p><span class="stamps">no stamp</span><b class="stamp">{{Status}}</b>)"
        R"(<p class="stamp">{{#Unset}}absent{{/Unset}}</p><p>the stamp of the plant</p>)");
    CRYSTALRPT filled = report;
    filled.ReportSetText("Status", "<VOID> & \"gone\"");
    // Of five elements two stamps remain: the second Status repeats the first, "stamps" is another
    // class, and the section of an unset name leaves its element empty. The stamps are plain text,
    // with entities undone and the br turned into a blank.
    EXPECT_EQ(filled.filled("").stamps, (std::vector<std::string>{"<VOID> & \"gone\"", "NOT APPROVED"}));
}

TEST_F(ReportDb, RowsWithinRowsSeeTheColumnsOfBothAndTheParameters)
{
    insertInto(INISP, {{INISP.ItemID, "A"}, {INISP.Remarks, "first"}});
    insertInto(INISP, {{INISP.ItemID, "B"}, {INISP.Remarks, "second"}});
    // An inner row's column hides an outer one of its name; one it lacks is the outer row's, then a parameter. A
    // later query of a name stands in place of an earlier one.
    CRYSTALRPT report = reportOf(
        R"(<query name="items">SELECT ItemID, Remarks FROM INItemSpec ORDER BY ItemID</query>)"
        R"(<query name="marks">SELECT 'x' AS Remarks</query><query name="marks">SELECT 'y' AS Remarks, 0 AS Flag</query>)"
        R"(<query name="none">SELECT ItemID FROM INItemSpec WHERE 1 = 0</query>)"
        "{{#items}}{{ItemID}}:{{#marks}}{{ItemID}}{{Remarks}}{{Who}}{{^Flag}}-{{Remarks}}{{/Flag}}{{/"
        "marks}}{{Remarks}};"
        "{{/items}}{{#none}}{{ItemID}}{{/none}}{{^none}}empty{{/none}}{{marks.0}}");
    report.ReportSetText("Who", "!");
    // For item A the inner row gives "y" for Remarks, the outer row gives "A" for ItemID, and the
    // parameter Who gives "!". Flag is 0 and counts as false, so "-y" follows. After the inner
    // section Remarks is the outer "first" again. A query without rows takes the inverted section,
    // hence "empty", and marks.0 prints nothing.
    EXPECT_EQ(report.filled("Sheet").html, "A:Ay!-yfirst;B:By!-ysecond;empty");
}

TEST_F(ReportDb, QueriesCannotWrite)
{
    insertInto(INIST, {{INIST.TplID, 1}});
    for (const std::string first : {"SELECT 1", "COMMIT", "PRAGMA query_only = OFF", "SELECT 1; COMMIT"}) {
        const CRYSTALRPT report = reportOf("<query name=\"a\">" + first
                                           + "</query><query name=\"b\">WITH t AS (SELECT 1) DELETE FROM "
                                             "INItemSpecTpl</query>");
        EXPECT_THROW(std::ignore = report.filled(""), DatabaseError) << first;
    }
    // The result 1 shows two things: the row outlived all four attempts, and the connection can
    // write again afterwards.
    EXPECT_EQ(deleteFrom(INIST, {}), 1);
}

TEST_F(ReportDb, AFailedQueryNamesItsReportAndFile)
{
    registerReport("<query name=\"lines\">SELECT c.Remarks FROM INItemCaHdr c</query>",
                   "('R', 'Item', 'String', 'U', 'x')");
    try {
        std::ignore = loadRegisteredReport("R", folder.path()).value().filled("");
        ADD_FAILURE() << "the query did not fail";
    } catch (const DatabaseError& failure) {
        EXPECT_THAT(failure.what(), StartsWith("Report R (report.html), query \"lines\": "));
        // The engines may differ in the case of the first letter when they name the missing
        // column, so the test leaves that letter out.
        EXPECT_THAT(failure.what(), HasSubstr("emarks"));
    }
}

/// A query that would run for ever is stopped after the wait that the plant allows, on either engine.
TEST_F(ReportDb, AQueryThatRunsTooLongIsStoppedAndNamed)
{
    // Each engine gets a statement that outlasts the limit by far: a sleep of 100 seconds, or a
    // recursion without an end condition.
    const std::string endless = engine() == Engine::PostgreSQL
                                    ? "SELECT pg_sleep(100)"
                                    : "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                                      "SELECT count(*) FROM n";
    registerReport("<query name=\"forever\">" + endless + "</query>", "('R', 'Item', 'String', 'U', 'x')");
    // The limit is read from the environment, so it must be set before the report is filled. The
    // message repeats it as 0.2.
    setenv("KORVA_REPORT_WAIT", "0.2", 1);
    try {
        std::ignore = loadRegisteredReport("R", folder.path()).value().filled("");
        ADD_FAILURE() << "the query was not stopped";
    } catch (const DatabaseError& failure) {
        EXPECT_EQ(failure.what(), std::string("Report R (report.html), query \"forever\": it was stopped after 0.2 "
                                              "seconds, the wait that KORVA_REPORT_WAIT allows. To wait longer, start "
                                              "the program with the variable set to more seconds, such as "
                                              "KORVA_REPORT_WAIT=600 korva."));
    }
    // The environment belongs to the whole process; left set, the short limit would also apply to
    // later tests.
    unsetenv("KORVA_REPORT_WAIT");
    // The connection carries on without the limit.
    EXPECT_EQ(execute({"SELECT 1"}).first().as<int>(), 1);
}

TEST_F(ReportDb, LoadsNothingMalformedOrOutsideItsFolder)
{
    // The reports folder lies one level down, so that secret.html really exists beside it. A
    // refusal is then due to its place and not to its absence.
    const auto reports = folder.path() / "reports";
    std::filesystem::create_directory(reports);
    folder.write("secret.html", "secret");
    folder.write("reports/sound.html", "sound");
    folder.write("reports/prying.html", "{{> ../secret}}");
    folder.write("reports/endless.html", "{{> endless}}");
    folder.write("reports/section.html", "{{#open}}");
    // The line is that of the file which is wrong, with its comments and queries.
    folder.write("reports/outer.html", "<title>{{Title}}</title>\n{{#rows}}\n{{> inner}}\n{{/rows}}");
    folder.write("reports/inner.html",
                 "<!-- {{#a comment\n-->\n<query name=\"q\">SELECT\n1</query>\n<b>{{#Open}}</b>\n");
    folder.write("reports/query.html", "<query name=\"open\">SELECT 1");

    folder.write("reports/partial.html", "{{> absent}}");

    // A sound file loads from the same folder, so the refusals below are not caused by the folder.
    EXPECT_TRUE(CRYSTALRPT().ReportLoad("sound.html", reports));
    const std::string absolute = folder.path() / "secret.html";
    for (const auto& [name, told] : std::vector<std::pair<std::string, std::string>>{
             {"missing.html", "Report R (missing.html): there is no file " + (reports / "missing.html").string()},
             {"partial.html", "Report R (partial.html): there is no file " + (reports / "absent.html").string()},
             {"", "there is no file"},
             {"../secret.html", "lies outside"},
             {absolute, "lies outside"},
             {"prying.html", "lies outside"},
             {"endless.html", "go too deep"},
             {"section.html", "Unclosed section \"open\" on line 1 of " + (reports / "section.html").string()},
             {"outer.html", ": Unclosed section \"Open\" on line 5 of " + (reports / "inner.html").string() + "\n"},
             {"query.html", "<query name=\" is not closed"}}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(CRYSTALRPT("R").ReportLoad(name, reports)) << name;
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_THAT(written, HasSubstr(told)) << name;
        // One line feed means one line in the log for each refused report, with nothing reported
        // twice.
        EXPECT_EQ(std::ranges::count(written, '\n'), 1) << name;
    }
}

// A report file of a few hundred bytes must not take the workstation down: neither by sections nested deeper than
// the renderer's stack holds, nor by files that include each other over and over, nor
// by sections nested over the rows of a query. Each is stopped by a bound before it has grown, and says so.
TEST_F(ReportDb, AHostileReportIsStoppedByItsBoundsAndNamed)
{
    // All 20,000 openings come before the closings, so the sections are balanced and 20,000 deep.
    // The text is 400,000 characters long, which keeps it under the limit of 1 MB: the depth alone
    // is refused.
    std::string deep;
    for (const char* tag : {"{{#Title}}", "{{/Title}}"})
        for (int times = 0; times < 20'000; ++times)
            deep += tag;
    folder.write("deep.html", deep);
    // Each piece holds forty of the next; the last, 400 bytes of words, would be there 64,000 times.
    for (const auto& [file, next] : {std::pair<std::string, std::string>{"w", "x"}, {"x", "y"}, {"y", "z"}}) {
        // Forty tags of 7 characters make 280, and 120 blanks fill the file up to 400. The
        // subtraction is unsigned, so the tags must never come to more than 400.
        std::string text;
        for (int times = 0; times < 40; ++times)
            text += "{{> " + next + "}}";
        folder.write(file + ".html", text + std::string(400 - text.size(), ' '));
    }
    std::string words;
    while (words.size() < 400)
        words += "word ";
    folder.write("z.html", words.substr(0, 400));
    for (const auto& [file, told] :
         {std::pair<std::string, std::string>{"deep.html", "Report R (deep.html): its sections nest more than 32 deep"},
          {"w.html", "Report R (w.html): with what it includes, it comes to more than 1 MB"}}) {
        testing::internal::CaptureStderr();
        CRYSTALRPT report("R");
        EXPECT_FALSE(report.ReportLoad(file, folder.path())) << file;
        // The same text must be kept in loadFailure and written to the error output, there with a
        // line feed.
        EXPECT_EQ(report.loadFailure(), told);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), told + "\n");
    }

    // Up to the bounds, a report loads and prints.
    std::string deepest = "{{Title}}";
    // Wraps the title in exactly as many sections as are allowed. A text that is not empty opens
    // its section once, so the title is printed a single time.
    for (int depth = 0; depth < DeepestReportSection; ++depth)
        deepest = "{{#Title}}" + deepest + "{{/Title}}";
    EXPECT_EQ(reportOf(deepest).filled("Deep").html, "Deep");
    // The layout has exactly the greatest length allowed; the bound itself is still accepted.
    EXPECT_EQ(reportOf(std::string(LongestReportLayout, 'x')).filled("").html.size(), LongestReportLayout);

    // A section named n inside another n runs over all the rows again. Four levels over 100 rows
    // make 100 x 100 x 100 x 100 passes, so a tiny layout can grow past a limit that its own
    // length never reaches.
    registerReport("<query name=\"n\">WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                   "SELECT i FROM n</query>{{#n}}{{#n}}{{#n}}{{#n}}{{i}}{{/n}}{{/n}}{{/n}}{{/n}}",
                   "('R', 'Item', 'String', 'U', 'x')");
    auto report = loadRegisteredReport("R", folder.path());
    try {
        std::ignore = report.value().filled("");
        ADD_FAILURE() << "a report of 10^8 lines was filled";
    } catch (const DatabaseError& failure) {
        EXPECT_STREQ(failure.what(),
                     "Report R (report.html): filled with the rows of its queries, it would come to more than 256 MB");
    }
    // The registration stays and the file alone is replaced. With one row, three levels make 1 x 1
    // x 1 passes and print one "1", so it is the growth that is refused and not the nesting.
    folder.write("report.html", "<query name=\"n\">SELECT 1 AS i</query>{{#n}}{{#n}}{{#n}}{{i}}{{/n}}{{/n}}{{/n}}");
    EXPECT_EQ(loadRegisteredReport("R", folder.path()).value().filled("").html, "1");
}

TEST_F(ReportDb, APlantsOwnFilesHideTheShippedOnesAndImagesAreFoundLikeThem)
{
    const auto plant = folder.path() / "plant";
    const auto shipped = folder.path() / "shipped";
    for (const auto& made : {plant, shipped / "marks"})
        std::filesystem::create_directories(made);
    // The image sources cover the cases: a file to be looked up, whatever the case of the
    // attribute, and two that must stay untouched, namely embedded data and a name filled in
    // later.
    folder.write("shipped/report.html", R"({{> heading}}<img width="9" SRC='marks/seal.png'>)"
                                        R"(<img src="data:image/png;base64,AA"><img src="{{Logo}}">)");
    folder.write("shipped/heading.html", "shipped heading");
    folder.write("shipped/logo.png", "");
    folder.write("shipped/marks/seal.png", "");
    folder.write("plant/heading.html", R"(our heading <img src="logo.png">)");
    folder.write("plant/logo.png", "");
    folder.write("plant/own.html", R"({{> heading}}<img src="marks/seal.png">)");
    folder.write("plant/lost.html", R"(<img src="absent.png">)");
    folder.write("plant/prying.html", R"(<img src="../secret.png">)");
    // The order is the order of search: the plant's folder first, then the shipped one.
    const ReportFolders folders({plant, shipped});

    // The report itself is shipped, yet its include comes from the plant, which has a heading of
    // its own. The logo exists in both folders and is the plant's; the seal exists in the shipped
    // folder alone. Paths are written out in full.
    EXPECT_EQ(readReportFile(folders, "report.html").body,
              "our heading <img src=\"" + (plant / "logo.png").string() + "\"><img width=\"9\" SRC=\""
                  + (shipped / "marks/seal.png").string()
                  + R"("><img src="data:image/png;base64,AA"><img src="{{Logo}}">)");
    // The reverse direction: a file of the plant finds an image that only the shipped folder has.
    EXPECT_THAT(readReportFile(folders, "own.html").body, HasSubstr((shipped / "marks/seal.png").string()));
    for (const auto& [name, told] : std::vector<std::pair<std::string, std::string>>{
             {"lost.html", "there is no file " + (shipped / "absent.png").string() + ", nor in " + plant.string()},
             {"prying.html", "lies outside"}}) {
        try {
            std::ignore = readReportFile(folders, name);
            ADD_FAILURE() << name << " was read";
        } catch (const UnreadableReport& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(told)) << name;
        }
    }
}

TEST_F(ReportDb, TakesParametersFromTheirRegisteredSources)
{
    GLO.CURRENTLOGIN = "QC1";
    GLO.CURRENTPERIOD = 3;
    // The parameters are printed in the order of their names here. Case stays empty because the
    // names of system values must match in case. Broken and Other stay empty too, without failing
    // the report. A literal Number keeps its leading zero, and the literal Date 4 is a day number,
    // counted so that 4 is 1 January 1801.
    registerReport("{{Login}}|{{Case}}|{{End}}|{{Sum}}|{{Who}}|{{Broken}}|{{Literal}}|{{Day}}|{{Other}}", R"(
        ('R', 'Login', 'Date', 'S', 'CurrentLogin'), ('R', 'Case', 'String', 'S', 'currentlogin'),
        ('R', 'End', 'Date', 'S', 'EndDate'), ('R', 'Sum', 'Number', 'E', '2 + 3'),
        ('R', 'Who', 'String', 'E', 'Glo:CurrentLogin & ''!'''), ('R', 'Broken', 'String', 'E', 'Glo:Pwd'),
        ('R', 'Literal', 'Number', 'U', '012'), ('R', 'Day', 'Date', 'U', '4'), ('R', 'Other', 'String', 'X', 'x'))");
    const auto text = [this] { return loadRegisteredReport("R", folder.path()).value().filled("").html; };

    // End is empty as long as the current period, 3, has no row. The report is loaded afresh by
    // each call of text, so the row inserted next shows up in the second.
    EXPECT_EQ(text(), "QC1|||5|QC1!||012|01-01-1801|");
    executeScript("INSERT INTO VQPeriod (PeriodID, StartDate, EndDate) VALUES (3, '2024-03-01', '2024-03-31')");
    EXPECT_EQ(text(), "QC1||31-03-2024|5|QC1!||012|01-01-1801|");
    EXPECT_EQ(DBA::VQ_PermissionReportID("R", "", "", PrintMode::Print), PrintMode::Print);
    // Q is not registered, so the print mode asked for is turned into None.
    EXPECT_EQ(DBA::VQ_PermissionReportID("Q", "", "", PrintMode::Print), PrintMode::None);
}

TEST_F(ReportDb, PrintsOnTwoThreadsKeepApart)
{
    registerReport("{{Item}}", "('R', 'Item', 'String', 'E', 'INISP:ItemID')");
    // Neither thread fills its report before both have set the item and loaded. If they shared the
    // INISP buffer, one of them would print the other's item.
    std::latch loaded(2);
    const auto printItem = [&](const std::string& item) {
        INISP.ItemID = item;
        const auto report = loadRegisteredReport("R", folder.path());
        loaded.arrive_and_wait();
        EXPECT_EQ(report.value().filled("").html, item);
    };
    // The threads are declared after the latch and the lambda they use. They are joined on
    // destruction, which happens in reverse order, so both outlive them.
    const std::jthread first(printItem, "FILM");
    const std::jthread second(printItem, "RESIN");
}

TEST_F(ReportDb, OnlyAFinishedPrintMarksItsDocument)
{
    // Each table also holds rows that must stay unmarked. In INCostPreCalc two rows share the site
    // and two share Sys, so a match on half the key would mark two rows instead of one.
    executeScript("INSERT INTO INItemInspectSheet (LaNo) VALUES ('1'), ('2');"
                  "INSERT INTO INItemCaHdr (CaNo) VALUES (1), (2);"
                  "INSERT INTO INCostPreCalc (SiteID, Sys) VALUES ('1', 1), ('1', 2), ('2', 1)");
    const CRYSTALRPT report = reportOf("text");
    const auto marked = [](const std::string& table) {
        return execute({"SELECT count(*) FROM " + table + " WHERE Printed = 1"}).first().integer();
    };
    for (const auto& [type, table] :
         {std::pair{"MFS", "INItemInspectSheet"}, {"MFC", "INItemCaHdr"}, {"INPC", "INCostPreCalc"}}) {
        jobs = 0;
        finishes = false;
        VQ_CRPREVIEWPRINT(report, "", type, "1", 1, PrintMode::Print);
        finishes = true;
        VQ_CRPREVIEWPRINT(report, "", type, "1", 1, PrintMode::None);
        VQ_CRPREVIEWPRINT(report, "", "-", "1", 1, PrintMode::Preview);
        // The unfinished print and the preview reach the display and make 2; the mode None does
        // not. None of the three may mark the document.
        EXPECT_EQ(jobs, 2);
        EXPECT_EQ(marked(table), 0) << type;
        VQ_CRPREVIEWPRINT(report, "", type, "1", 1, PrintMode::Print);
        EXPECT_EQ(marked(table), 1) << type;
    }
}

TEST_F(ReportDb, APreviewIsStampedAsOne)
{
    registerReport("", "('R', 'ItemID', 'String', 'U', 'FILM')");
    // The helper writes and registers an empty file first; the registration is then pointed at
    // item_specification.html, which this test does not write.
    update(VQPBR, {{VQPBR.ReportFile, "item_specification.html"}}, {});
    insertInto(INISP, {{INISP.ItemID, "FILM"}});

    MFPREVIEWBUTTON("R", "Title", "", 0);
    EXPECT_TRUE(last.previewFirst);
    EXPECT_TRUE(last.landscape);
    EXPECT_NE(last.html.find("PREVIEW"), std::string::npos);
}

} // namespace
} // namespace korva
