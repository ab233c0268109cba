/*
 * Lays out the main window as a banner, the scrolling launcher and a status bar, and keeps that
 * bar in step with the suite's globals. Since other threads change the globals unannounced, a
 * timer polls them through showGlobals. That calls followPeriod first, which fetches a changed
 * period's name on a worker thread and picks it up on a later tick. The period members are touched
 * by the window's own thread only; the worker hands its result over through the future.
 */
#include "host/main_window.h"

#include "desktop/appearance.h"
#include "desktop/desktop.h"
#include "desktop/labels.h"
#include "host/launcher.h"
#include "platform/database/query.h"
#include "platform/runtime/globals.h"
#include "platform/schema/system.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>

namespace korva {
namespace {

using namespace desktop;
using namespace std::chrono_literals;

// Runs on the worker thread that followPeriod starts. A failed read yields the number as text,
// such as "291", so the future never carries a DatabaseError into the timer's call.
std::string nameOfPeriod(int period)
{
    try {
        return from(VQP).where(VQP.PeriodID == period).value(VQP.Description);
    } catch (const DatabaseError&) {
        return std::to_string(period); // whichever window next needs the database will report the failure
    }
}

QWidget* makeBanner(const Welcome& welcome)
{
    // The label shows rich text, so a name such as "Smith & Sons <East>" must be escaped to appear
    // as written.
    const auto words = [](const std::string& text) { return toQt(text).toHtmlEscaped(); };
    auto* banner = new QFrame;
    banner->setStyleSheet("background: " + colour::Accent.darker(125).name() + "; color: white;");
    auto* parts = new QHBoxLayout(banner);
    parts->setContentsMargins(2 * Margin, Margin, 2 * Margin, Margin);
    parts->addWidget(new QLabel("<b style='font-size: 20pt'>KORVA</b><br>Production set-up, quality and costing"));
    parts->addStretch();
    // All three go into one call of arg, which replaces them in a single pass. In a chain of
    // calls, a "%2" within the entity's name would be taken for a place to fill.
    parts->addWidget(new QLabel(QString("<p align=right><b style='font-size: 12pt'>%1</b><br>%2<br>%3</p>")
                                    .arg(words(welcome.entity), words(welcome.site), words(welcome.user))));
    return banner;
}

} // namespace

MainWindow::MainWindow(const Welcome& welcome, Desktop& desktop)
{
    setWindowTitle(welcome.demo ? "KORVA - Demo plant" : "KORVA");
    addMenus(desktop);
    addStatusBar();

    QWidget* launcher = makeLauncher(subjects());
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(launcher);

    setCentralWidget(new QWidget);
    auto* parts = new QVBoxLayout(centralWidget());
    parts->setContentsMargins({});
    parts->setSpacing(0);
    parts->addWidget(makeBanner(welcome));
    parts->addWidget(scroller, 1);
    parts->addWidget(makeRule());

    // The height that banner, menus, rule and status bar need besides the scroller, whose own hint
    // does not grow to the whole launcher. With 150 around it, a launcher of 1000 x 700 asks for
    // 1000 x 850, while one of 800 x 300 is raised to 960 x 560. The bound by largestWindow comes
    // last, so on a small screen it wins over that minimum.
    const QSize around(0, sizeHint().height() - scroller->sizeHint().height());
    resize((launcher->sizeHint() + around).expandedTo({960, 560}).boundedTo(largestWindow(*this)));
    // Follows the resize, because rect() must already have the final size for the window to be
    // centred.
    move(screen()->availableGeometry().center() - rect().center());
}

void MainWindow::addMenus(Desktop& desktop)
{
    QMenu* file = menuBar()->addMenu("&File");
    // Holds the desktop by reference, so the desktop must outlive this window.
    file->addAction(iconOf(Icon::Refresh), "&Refresh Open Lists", Qt::Key_F5, [&desktop] { desktop.refreshLists(); });
    file->addSeparator();
    file->addAction(QIcon::fromTheme("application-exit"), "E&xit", Qt::CTRL | Qt::Key_Q, [this] { close(); });
    for (const Subject& subject : subjects()) {
        QMenu* menu = menuBar()->addMenu(toQt(subject.caption));
        for (const MenuEntry& entry : subject.entries)
            menu->addAction(toQt(entry.caption), [entry] { entry.open(); });
    }
}

void MainWindow::addStatusBar()
{
    globals_ = new QLabel;
    globals_->setTextFormat(Qt::PlainText);
    auto* database = new ElidedLabel;
    database->setText(toQt(databaseName()));
    database->setAlignment(alignmentOf(Alignment::Right));
    setTextColour(*database, colour::Muted);
    statusBar()->setContentsMargins(Margin, 0, 0, 0);
    statusBar()->addPermanentWidget(globals_);
    statusBar()->addPermanentWidget(database, 1);

    // Any window thread may change the globals, and they tell nobody.
    auto* watch = new QTimer(this);
    watch->callOnTimeout(this, &MainWindow::showGlobals);
    watch->start(300ms);
    // Fills the bar at once rather than after the first 300 ms.
    showGlobals();
}

// Period 0 shows as "none". While the name of a new period is still being read, the previous name
// stays, or nothing the first time.
void MainWindow::showGlobals()
{
    followPeriod();
    globals_->setText(QStringList{"Login: " + toQt(GLO.CURRENTLOGIN()), "Site: " + toQt(GLO.CURRENTSITEID()),
                                  "Entity: " + toQt(GLO.CURRENTENTITYID()),
                                  "Period: " + (period_ == 0 ? "none" : toQt(periodName_))}
                          .join("    |    "));
}

/// The name is read on another thread, because this one never waits for the database.
void MainWindow::followPeriod()
{
    // The future is valid from the start of a read until get() empties it, so at most one read
    // runs at a time. A period that changes meanwhile is noticed on the tick after the result is
    // taken: going from 291 to 292 and, during that read, to 293 first shows the name of 292, then
    // starts the read for 293. Assigning over an unfinished future from std::async would make this
    // thread wait.
    if (nextPeriodName_.valid()) {
        if (nextPeriodName_.wait_for(0s) == std::future_status::ready)
            periodName_ = nextPeriodName_.get();
    } else if (const int current = GLO.CURRENTPERIOD(); current != period_) {
        period_ = current;
        nextPeriodName_ = std::async(std::launch::async, nameOfPeriod, current);
    }
}

void MainWindow::closeEvent(QCloseEvent*)
{
    QApplication::exit();
}

} // namespace korva
