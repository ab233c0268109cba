// The window that stays open while a person is signed in: menus, the launcher, and who works where.
#pragma once

#include "host/sign_in_window.h"

#include <QMainWindow>

#include <future>

class QLabel;

namespace korva {

class Desktop;

/// Closing it ends the application's event loop.
class MainWindow : public QMainWindow {
public:
    MainWindow(const Welcome& welcome, Desktop& desktop);

private:
    void closeEvent(QCloseEvent* event) override;
    void addMenus(Desktop& desktop);
    void addStatusBar();
    void showGlobals();
    void followPeriod();

    QLabel* globals_ = nullptr;
    int period_ = 0;
    std::string periodName_;
    std::future<std::string> nextPeriodName_;
};

} // namespace korva
