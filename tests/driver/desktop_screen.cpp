/*
 * Plays a script against real Qt widgets: each window shown becomes a widget of the Desktop,
 * inputs are synthesised on these widgets, and what a step looks at is read back from them. The
 * base Screen hears of a window being shown or closed before the Desktop does. Events are worked
 * off in becomesIdle, which runs the event loop by hand. The factory at the end sets up the
 * environment and the message handler first, as both must be in place when the application is
 * constructed.
 */
#include "desktop/desktop.h"
#include "driver/failure.h"
#include "driver/screen.h"
#include "driver/widget_input.h"
#include "driver/widget_reading.h"
#include "support/temporary_folder.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QWidget>

#include <iostream>

namespace korva::script {
namespace {

/// Scripts that share an X server take the keyboard from each other at random, which no window must notice.
class ActivationShield : public QObject {
    // Answering true ends the delivery, so the widget never gets the event. Every other event
    // passes.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::WindowActivate; }
};

class DesktopScreen : public Screen {
public:
    DesktopScreen()
    {
        application_.installEventFilter(&shield_);
        // The qualified call goes past the override of print below, which would hand the job to
        // the desktop again.
        desktop_.setPrintHook([this](const PrintJob& job) { return Screen::print(job); });
    }

    void show(WindowView view) override
    {
        // The view is needed twice, so only the second call may move from it.
        Screen::show(view);
        desktop_.show(std::move(view));
    }

    void close(int window) override
    {
        Screen::close(window);
        desktop_.close(window);
    }

    bool print(const PrintJob& job) override { return desktop_.print(job); }

    void saveShot(const std::filesystem::path& file) override
    {
        if (!desktop_.windowWidget(front().id)->grab().save(file.c_str()))
            throw Failure("cannot write " + file.string());
    }

    void savePdf(const PrintJob& job, const std::filesystem::path& file) override
    {
        if (!writePdf(job, file.c_str()))
            throw Failure("cannot write " + file.string());
    }

    std::optional<int> pagesOf(const PrintJob& job) const override { return countPages(job); }

    std::optional<std::vector<std::string>> pageTexts(const PrintJob& job) const override
    {
        const TemporaryFolder folder;
        const QString file = QString::fromStdString(folder.path() / "report.pdf");
        if (!writePdf(job, file))
            throw Failure("cannot write " + file.toStdString());
        QProcess reader;
        // The dash makes pdftotext write to its standard output.
        reader.start("pdftotext", {file, "-"});
        // waitForFinished is also false when the program could not be started, so a machine
        // without pdftotext fails here.
        if (!reader.waitForFinished() || reader.exitCode() != 0)
            throw Failure("pdftotext reads the report", reader.readAllStandardError().toStdString());
        std::vector<std::string> pages;
        // Each page ends in a form feed, which leaves an empty piece after the last one.
        // simplified turns line breaks and runs of blanks into single spaces, so steps compare
        // words and not layout.
        for (const QString& page : QString::fromUtf8(reader.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts))
            pages.push_back(page.simplified().toStdString());
        return pages;
    }

private:
    void deliver(const WindowView& window, const Input& input) override { synthesise(desktop_, window, input); }

    WindowView asSeen(WindowView window) const override { return readWidgets(desktop_, std::move(window)); }

    bool becomesIdle() override
    {
        // Drawing posts more events, such as those of the layouts, so one quiet round is not enough.
        constexpr int QuietRounds = 3;
        const QDeadlineTimer deadline(Patience);
        for (int quiet = 0; quiet < QuietRounds;) {
            if (deadline.hasExpired())
                return false;
            QApplication::processEvents();
            // Called outside exec, processEvents leaves objects given to deleteLater alive, so
            // their deletion is asked for here.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Any busy round starts the count again: quiet, quiet, busy counts 1, 2, 0, and three
            // more quiet rounds must follow.
            quiet = waitUntilIdle(2) && desktop_.isIdle() ? quiet + 1 : 0;
        }
        return true;
    }

    // QApplication keeps referring to argc and argv, so these three members must be declared
    // before it. The size is the 12 letters and the closing null.
    char name_[13] = "korva-script";
    char* argv_[2] = {name_, nullptr};
    int argc_ = 1;
    QApplication application_{argc_, argv_};
    // Declared after the application so that its widgets are destroyed before it.
    Desktop desktop_;
    ActivationShield shield_;
};

/// What Qt says about running off screen would bury a script's own failure.
void printUnlessNoise(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        std::cerr << text.toStdString() << '\n';
}

} // namespace

std::unique_ptr<Screen> makeDesktopScreen()
{
    // The platform is picked when the application is constructed, so this cannot come later. A
    // display or a platform that the environment names is left as it is.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(printUnlessNoise);
    return std::make_unique<DesktopScreen>();
}

} // namespace korva::script
