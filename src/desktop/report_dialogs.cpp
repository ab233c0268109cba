/*
 * Puts a report in front of the user, either straight in a print dialog or in a preview that can
 * print it or save it as a PDF. Nothing here blocks: each dialog returns at once, deletes itself
 * when finished and reports through the `done` callback, which must therefore hold a callable.
 * Both ways lead to the same page layout, so preview, paper and PDF differ only in the QPrinter
 * they are given.
 */
#include "desktop/report_dialogs.h"

#include "desktop/appearance.h"
#include "desktop/desktop.h"
#include "desktop/report_pages.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

namespace korva::desktop {
namespace {

// Dialogs are opened with open(), never exec(): that holds up only the windows of the report's own thread.

QString suggestedFile(const PrintJob& job)
{
    // Each run of unfit characters becomes one space: "Sales 3/4: May" gives "Sales 3 4 May.pdf".
    // A title of nothing else ends up empty and falls back to "Report.pdf".
    static const QRegularExpression unfit(R"([/\\:*?"<>|\s]+)");
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString name = toQt(job.title).replace(unfit, " ").trimmed();
    return (documents.exists() ? documents : QDir::home()).filePath((name.isEmpty() ? "Report" : name) + ".pdf");
}

void reportFailure(QWidget* parent, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, "Print", text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The text may contain a file name, which must not be read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(parent ? Qt::WindowModal : Qt::NonModal);
    box->show();
}

QDialog* openPrintDialog(const PrintJob& job, QWidget* parent, std::function<void(bool)> done)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    setUpPrinter(*printer, job);
    if (printer->outputFormat() == QPrinter::PdfFormat) // there is no printer
        printer->setOutputFileName(suggestedFile(job));
    auto* dialog = new QPrintDialog(printer.get(), parent);
    // The closure copies the job and shares the printer, which keeps both alive after this
    // function has returned.
    QObject::connect(dialog, &QDialog::finished, dialog, [=](int result) {
        // Pages are laid out and printed only on acceptance. `done` gets false for a cancelled
        // dialog as well as for a failed print, but only the failure shows a message.
        const bool printed = result == QDialog::Accepted && printPages(*printer, job);
        if (result == QDialog::Accepted && !printed)
            reportFailure(parent, "The report could not be printed.");
        dialog->deleteLater();
        done(printed);
    });
    dialog->QDialog::open();
    return dialog;
}

class Preview : public QDialog {
public:
    Preview(PrintJob job, QWidget* parent, std::function<void(bool)> done)
        : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint), job_(std::move(job))
    {
        setWindowTitle(toQt(job_.title) + " - Preview");
        paper_.setOutputFormat(QPrinter::PdfFormat);
        setUpPrinter(paper_, job_);
        pages_ = std::make_unique<QPrintPreviewWidget>(&paper_);
        connect(pages_.get(), &QPrintPreviewWidget::paintRequested, this,
                [this](QPrinter* printer) { std::ignore = printPages(*printer, job_); });
        // `deleteLater` waits for the event loop, so `putOut_` can still be read here.
        connect(this, &QDialog::finished, this, [this, done = std::move(done)] {
            deleteLater();
            done(putOut_);
        });
        layOut();
    }

private:
    void layOut()
    {
        auto* buttons = new QHBoxLayout;
        addButton(*buttons, "Zoom &In", QIcon::fromTheme("zoom-in"), [this] { pages_->zoomIn(1.25); });
        addButton(*buttons, "Zoom &Out", QIcon::fromTheme("zoom-out"), [this] { pages_->zoomOut(1.25); });
        buttons->addWidget(outcome_, 1, Qt::AlignCenter);
        addButton(*buttons, "&Print", iconOf(Icon::Print), [this] { print(); });
        addButton(*buttons, "&Save as PDF", QIcon::fromTheme("document-save-as"), [this] { askForFile(); });
        addButton(*buttons, "&Close", iconOf(Icon::Exit), [this] { reject(); });

        auto* parts = new QVBoxLayout(this);
        // The layout makes the dialog its parent too. The unique_ptr deletes it first, which takes
        // it off the dialog's children, so it is not deleted twice.
        parts->addWidget(pages_.get(), 1);
        parts->addLayout(buttons);
        pages_->fitToWidth();
        resize(QSize(job_.landscape ? 1180 : 900, 720).boundedTo(largestWindow(*this)));
    }

    void addButton(QBoxLayout& bar, const QString& caption, const QIcon& icon, std::function<void()> action)
    {
        auto* button = new QPushButton(icon, caption);
        // Otherwise Enter could press a button, as push buttons in a QDialog are auto-default.
        button->setAutoDefault(false);
        button->setMinimumSize(button->sizeHint().width() + Margin, lineHeight() + 3);
        connect(button, &QPushButton::clicked, this, std::move(action));
        bar.addWidget(button);
    }

    void print()
    {
        openPrintDialog(job_, this, [this](bool printed) {
            if (printed)
                notePutOut("Printed.");
        });
    }

    void askForFile()
    {
        auto* dialog = new QFileDialog(this, "Save as PDF", suggestedFile(job_), "PDF files (*.pdf)");
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix("pdf");
        // Emitted only when a file is accepted, so cancelling leaves `putOut_` and the label
        // alone.
        connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& file) {
            if (writePdf(job_, file))
                notePutOut("Saved.");
            else
                reportFailure(this, "The file " + file + " could not be written.");
        });
        dialog->open();
    }

    void notePutOut(const QString& outcome)
    {
        // Never reset: one success counts for `done`, even if a later attempt fails.
        putOut_ = true;
        outcome_->setText(outcome);
    }

    PrintJob job_;
    // Declared ahead of `pages_`, since members are destroyed in reverse order.
    QPrinter paper_{QPrinter::HighResolution};
    std::unique_ptr<QPrintPreviewWidget> pages_; ///< must go before `paper_`
    QLabel* outcome_ = new QLabel;
    bool putOut_ = false;
};

} // namespace

// The returned dialog deletes itself once finished, so the pointer must not be kept beyond that.
QDialog* openReport(const PrintJob& job, QWidget* parent, std::function<void(bool)> done)
{
    if (!job.previewFirst)
        return openPrintDialog(job, parent, std::move(done));
    auto* preview = new Preview(job, parent, std::move(done));
    preview->show();
    return preview;
}

} // namespace korva::desktop
