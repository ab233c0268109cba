#include "host/workstation.h"

#include "desktop/desktop.h"
#include "host/commands.h"
#include "host/main_window.h"
#include "library/exports.h"
#include "platform/database/connection.h"
#include "platform/runtime/message.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>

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

/// Started from a desktop's menu, the program has no terminal to tell why it stops, so a box tells it as well.
void openOrTell(const Plant& plant)
{
    try {
        openPlant(plant);
    } catch (const std::exception& failure) {
        // Without a screen to show it on, nobody could answer the box.
        if (QGuiApplication::platformName() == "offscreen" || QGuiApplication::platformName() == "minimal")
            throw;
        // "The database ... cannot be opened: connection to server ... failed: ..." is ours up to the first colon,
        // and then the engine's.
        const std::string told = withoutDatabaseName(plant, failure.what());
        const auto colon = told.find(": ");
        QMessageBox box(QMessageBox::Critical, "KORVA cannot start", "The plant cannot be opened.", QMessageBox::Ok);
        box.setInformativeText(QString::fromStdString(colon == std::string::npos ? told : told.substr(0, colon) + "."));
        if (colon != std::string::npos)
            box.setDetailedText(QString::fromStdString(told.substr(colon + 2)));
        // Wide enough that a URL and a path wrap seldom.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(new QSpacerItem(box.fontMetrics().averageCharWidth() * 70, 0, QSizePolicy::Minimum),
                          grid->rowCount(), 0, 1, grid->columnCount());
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
