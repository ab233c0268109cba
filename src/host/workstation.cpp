#include "host/workstation.h"

#include "desktop/desktop.h"
#include "host/commands.h"
#include "host/main_window.h"
#include "library/exports.h"
#include "platform/database/connection.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QMessageBox>
#include <QShortcut>

#include <iostream>

namespace korva {
namespace {

/// Qt's only way to tell that it found no display is to abort.
void explainMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    static QString firstComplaint;
    if (firstComplaint.isEmpty() && type == QtWarningMsg)
        firstComplaint = text.trimmed();
    if (type != QtFatalMsg)
        return;
    std::cerr << "korva: There is no display to show the windows on (" << qPrintable(firstComplaint) << ").\n"
              << "Start it from a desktop or over \"ssh -X\", or set DISPLAY to a running X server.\n";
    std::_Exit(EXIT_FAILURE);
}

/// Calls `done` on the GUI thread, however the sign-in ends.
void startSignIn(Desktop& desktop, const std::function<void(const std::optional<Welcome>&)>& done)
{
    startWindowThread([&desktop, done] {
        std::optional<Welcome> welcome;
        try {
            welcome = askToSignIn();
        } catch (const DatabaseError& failure) {
            message(failure.what(), "Error", Icon::Stop);
        }
        desktop.post([done, welcome] { done(welcome); });
    });
}

/// What a failure to open the plant says in a sentence, and the engine's own words, if any, for the details.
/// "The database ... cannot be opened: connection to server ... failed: FATAL:  database "x" does not exist" is ours
/// up to the first colon, and then the engine's, whose last clause on its first line says why.
std::pair<std::string, std::string> reasonAndDetail(const std::string& told)
{
    const auto colon = told.find(": ");
    if (colon == std::string::npos)
        return {told, ""};
    const std::string engine = told.substr(colon + 2);
    const std::string firstLine = engine.substr(0, engine.find('\n'));
    const auto clause = firstLine.rfind(": ");
    std::string why = trimmed(clause == std::string::npos ? firstLine : firstLine.substr(clause + 2));
    if (!why.ends_with('.'))
        why += '.';
    return {told.substr(0, colon) + ": " + why, why == engine ? "" : engine};
}

/// Started from a desktop's menu, the program has no terminal to tell why it stops, so a box tells it as well.
void openOrTell(const Plant& plant)
{
    try {
        openPlant(plant);
    } catch (const std::exception& failure) {
        // Without a screen to show it on, nobody could answer the box.
        if (QGuiApplication::platformName() == "offscreen" || QGuiApplication::platformName() == "minimal")
            throw;
        const auto [reason, detail] = reasonAndDetail(withoutDatabaseName(plant, failure.what()));
        QMessageBox box(QMessageBox::Critical, "KORVA cannot start", QString::fromStdString(reason), QMessageBox::Ok);
        if (!detail.empty())
            box.setDetailedText(QString::fromStdString(detail));
        // Wide enough that a URL and a path wrap seldom.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(new QSpacerItem(box.fontMetrics().averageCharWidth() * 70, 0, QSizePolicy::Minimum),
                          grid->rowCount(), 0, 1, grid->columnCount());
        // The words can be passed on to whoever looks after the plant, as the command in them can be run.
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
        const QShortcut copy(QKeySequence::Copy, &box, [&box] {
            QString text = box.text();
            if (!box.detailedText().isEmpty())
                text += "\n\n" + box.detailedText();
            QGuiApplication::clipboard()->setText(text);
        });
        box.exec();
        throw;
    }
}

} // namespace

void runWorkstation(const Plant& plant, char* programName)
{
    int argc = 1;
    const QtMessageHandler usualHandler = qInstallMessageHandler(explainMissingDisplay);
    const QApplication application(argc, &programName);
    qInstallMessageHandler(usualHandler);
    QApplication::setQuitOnLastWindowClosed(false);

    openOrTell(plant);
    disconnect(); // from here on only window threads use the database

    Desktop desktop;
    setDisplay(desktop);
    KORVA_INIT(nullptr, nullptr);

    std::optional<MainWindow> mainWindow;
    startSignIn(desktop, [&](const std::optional<Welcome>& welcome) {
        if (!welcome)
            return QApplication::exit();
        mainWindow.emplace(*welcome, desktop).show();
        mainWindow->activateWindow();
    });
    QApplication::exec();

    desktop.closeAllWindows();
    KORVA_KILL();
}

} // namespace korva
