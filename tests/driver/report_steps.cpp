// Steps on what the windows print.
#include "driver/failure.h"
#include "driver/stage.h"
#include "platform/routines/reports.h"
#include "platform/runtime/text.h"

#include <QRegularExpression>
#include <QString>

#include <fstream>

namespace korva::script {
namespace {

/// With one blank wherever there was space, a line break or the edge of a cell.
QString readableText(const std::string& html)
{
    // A head or style element goes with all its content, other tags alone. The \b keeps a tag such
    // as header from being taken for head.
    static const QRegularExpression markup("<(head|style)\\b.*?</\\1>|<[^>]*>",
                                           QRegularExpression::DotMatchesEverythingOption);
    QString text = QString::fromStdString(html).replace(markup, " ");
    // &amp; comes last, so that &amp;lt; ends as the text &lt; and is not decoded twice.
    for (const auto& [entity, character] :
         {std::pair{"&nbsp;", " "}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
        text.replace(entity, character);
    return text.simplified();
}

// Marks the reports made so far as checked, which expectNoReport builds on. Any step that comes
// through here, even one that then fails, has this effect.
Report lastReport(Stage& stage)
{
    const std::vector<Report> reports = stage.screen.reports();
    if (reports.empty())
        throw Failure("a report", "none");
    stage.reportsChecked = reports.size();
    return reports.back();
}

/// A plant's own report, whose lines are the words after its name.
void reportFile(Stage& stage, const Words& arguments)
{
    // The folder is made once and kept for later reports. The variable holds for the whole
    // process, and with it the configuration folder of all code that reads it.
    if (!stage.plantReports) {
        stage.plantReports.emplace();
        setenv("XDG_CONFIG_HOME", stage.plantReports->path().c_str(), 1);
    }
    const std::filesystem::path folder = stage.plantReports->path() / "korva" / "reports";
    std::filesystem::create_directories(folder);
    // Opening the file empties it, so a second report of the same name replaces the first.
    std::ofstream(folder / arguments[0]) << joined(wordsFrom(arguments, 1), "\n") << '\n';
}

void printer(Stage& stage, const Words& arguments)
{
    if (arguments[0] != "finish" && arguments[0] != "cancel")
        throw Failure("finish or cancel", inQuotes(arguments[0]));
    // Applies to the reports printed from now on; those already made keep their outcome.
    stage.screen.finishReports(arguments[0] == "finish");
}

void expectReport(Stage& stage, const Words& arguments)
{
    const QString text = readableText(lastReport(stage).job.html);
    // The wanted texts may stand in any order, and their blanks are evened out as those of the
    // report were. Without arguments the step just asks for a report.
    for (const std::string& wanted : arguments)
        if (!text.contains(QString::fromStdString(wanted).simplified()))
            throw Failure("a report that holds " + inQuotes(wanted), inQuotes(text.toStdString()));
}

void expectNoReport(Stage& stage, const Words&)
{
    // Looks only at reports that came after the last check. If two were checked, a third makes the
    // step fail. The count is left as it is, so repeating the step gives the same answer.
    if (const std::vector<Report> reports = stage.screen.reports(); reports.size() > stage.reportsChecked)
        throw Failure("no report", inQuotes(reports.back().job.title));
}

void expectPreview(Stage& stage, const Words&)
{
    if (!lastReport(stage).job.previewFirst)
        throw Failure("a preview", "the report went straight to the printer");
}

void expectPrinted(Stage& stage, const Words&)
{
    // A report that went straight to the printer but was cancelled there fails too.
    if (const Report report = lastReport(stage); report.job.previewFirst || !report.finished)
        throw Failure("the report went straight to the printer", report.finished ? "a preview" : "it was cancelled");
}

void expectDocument(Stage& stage, const Words& arguments)
{
    const PrintedDocument document = lastReport(stage).job.document;
    // The key is compared as decimal text, and exactly three words can match.
    const Words seen{document.type, document.number, std::to_string(document.key)};
    if (seen != arguments)
        throw Failure(inQuotes(arguments), inQuotes(seen));
}

void expectMadeFrom(Stage& stage, const Words& arguments)
{
    if (const std::string report = lastReport(stage).job.report; report != arguments[0])
        throw Failure(inQuotes(arguments), inQuotes({report}));
}

void expectStandardError(Stage& stage, const Words& arguments)
{
    // Taken once before the loop, so that all wanted texts are looked for in the same output.
    const std::string written = stage.errors.take();
    for (const std::string& wanted : arguments)
        if (written.find(wanted) == std::string::npos)
            throw Failure("standard error that holds " + inQuotes(wanted), inQuotes(written));
}

void expectPages(Stage& stage, const Words& arguments)
{
    const Report report = lastReport(stage);
    // A screen that puts nothing on pages gives no number, and the step then passes whatever it
    // expects, so that one script suits both kinds of screen.
    if (const auto pages = stage.screen.pagesOf(report.job); pages && std::to_string(*pages) != arguments[0])
        throw Failure(arguments[0] + " pages", std::to_string(*pages));
}

/// Headless, what the display puts at the foot of every page.
void expectEveryPage(Stage& stage, const Words& arguments)
{
    const PrintJob job = lastReport(stage).job;
    const std::vector<std::string> pages =
        stage.screen.pageTexts(job).value_or(std::vector{job.title + " " + joined(job.stamps, " ")});
    for (std::size_t page = 0; page < pages.size(); ++page)
        for (const std::string& wanted : arguments)
            if (pages[page].find(wanted) == std::string::npos)
                throw Failure("page " + std::to_string(page + 1) + " of " + std::to_string(pages.size())
                                  + " that holds " + inQuotes(wanted),
                              inQuotes(pages[page]));
}

void pdf(Stage& stage, const Words& arguments)
{
    // The report is fetched before the folder is looked at, so the step needs one, and marks it as
    // checked, even when nothing is written.
    if (const Report report = lastReport(stage); !stage.shots.empty())
        stage.screen.savePdf(report.job, stage.shots / (arguments[0] + ".pdf"));
}

} // namespace

StepKinds reportSteps()
{
    return {
        {"report file", "NAME [LINE...]", reportFile},
        {"printer", "finish|cancel", printer},
        {"expect report", "[TEXT...]", expectReport},
        {"expect no report", "", expectNoReport},
        {"expect preview", "", expectPreview},
        {"expect printed", "", expectPrinted},
        {"expect document", "TYPE NUMBER KEY", expectDocument},
        {"expect made from", "REPORT", expectMadeFrom},
        {"expect stderr", "TEXT...", expectStandardError},
        {"expect pages", "N", expectPages},
        {"expect every page", "TEXT...", expectEveryPage},
        {"pdf", "NAME", pdf},
    };
}

} // namespace korva::script
