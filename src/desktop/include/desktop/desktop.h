// The display that people see: it draws the windows of every window thread with Qt Widgets.
#pragma once

#include "platform/runtime/display.h"

#include <QString>

#include <memory>

class QWidget;

namespace korva {

/// Made on the GUI thread, after the QApplication, to which it gives the program's look. The functions of Display
/// are for window threads; all others are for the GUI thread.
class Desktop : public Display {
public:
    Desktop();
    ~Desktop() override;

    void show(WindowView view) override;
    void close(int window) override;
    [[nodiscard]] bool print(const PrintJob& job) override;
    /// For window threads too: has the GUI thread do `work`, after what they have sent so far.
    void post(std::function<void()> work);

    /// Asks the front window of every thread to reload its lists.
    void refreshLists();
    /// Cancels all windows and reports, keeps the event loop turning until their threads have ended, and joins them.
    void closeAllWindows();

    // For programs that work the widgets as a person would.

    /// Whether everything that window threads have sent is drawn. Keys and clicks that wait for a busy window are
    /// replayed as part of drawing its answer, so all is at rest when waitUntilIdle() and then this hold.
    [[nodiscard]] bool isIdle() const;
    /// The latest view of each open window, in the order they opened.
    [[nodiscard]] std::vector<WindowView> views() const;
    /// Null unless it is open. Keys sent to any of its widgets reach the control that has the focus.
    [[nodiscard]] QWidget* windowWidget(int window) const;
    /// A QLineEdit, QPlainTextEdit, QAbstractButton, QComboBox, QTabWidget, QLabel, a QTableView with the list's
    /// indexes as logical ones, or the parent of an Option's QRadioButtons. Null for what only arranges others.
    [[nodiscard]] QWidget* controlWidget(int window, int control) const;
    /// Takes the place of the preview and the print dialog, and runs on the GUI thread.
    void setPrintHook(std::function<bool(const PrintJob&)> hook);

private:
    class Screen;
    std::unique_ptr<Screen> screen_;
};

/// Needs a QApplication. False when the file cannot be written.
[[nodiscard]] bool writePdf(const PrintJob& job, const QString& file);
/// How many pages the report takes on paper. Needs a QApplication.
[[nodiscard]] int countPages(const PrintJob& job);

} // namespace korva
