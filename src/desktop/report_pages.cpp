#include "desktop/report_pages.h"

#include "desktop/appearance.h"
#include "desktop/desktop.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

namespace korva::desktop {
namespace {

/// Reports are laid out in the pixels of a web page, so they break alike on every screen and printer.
constexpr int PixelsPerInch = 96;
constexpr int FooterHeight = 28;

QFont reportFont()
{
    QFont font("Liberation Sans", 9);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

class Pages {
public:
    Pages(const PrintJob& job, QSizeF paper)
        : title_(toQt(job.title)), body_(paper.width(), paper.height() - FooterHeight)
    {
        const int perMetre = qRound(PixelsPerInch / 0.0254);
        yardstick_.setDotsPerMeterX(perMetre);
        yardstick_.setDotsPerMeterY(perMetre);
        document_.documentLayout()->setPaintDevice(&yardstick_);
        document_.setUseDesignMetrics(true);
        document_.setDefaultFont(reportFont());
        document_.setDocumentMargin(0);
        document_.setHtml(toQt(job.html));
        document_.setPageSize(body_);
    }

    [[nodiscard]] int count() const { return document_.pageCount(); }

    /// Pages count from 1.
    void paint(QPainter& painter, int page) const
    {
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF({0, (page - 1) * body_.height()}, body_);
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.save();
        painter.translate(-context.clip.topLeft());
        painter.setClipRect(context.clip);
        document_.documentLayout()->draw(&painter, context);
        painter.restore();
        paintFooter(painter, page);
    }

private:
    void paintFooter(QPainter& painter, int page) const
    {
        const QRectF footer(0, body_.height() + Gap, body_.width(), FooterHeight - Gap);
        QFont font = reportFont();
        font.setPixelSize(11);
        painter.setFont(font);
        painter.setPen(QPen(colour::Muted, 0.5));
        painter.drawLine(footer.topLeft(), footer.topRight());
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, title_);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, QString("Page %1 of %2").arg(page).arg(count()));
    }

    QString title_;
    QSizeF body_;
    QImage yardstick_{1, 1, QImage::Format_RGB32};
    QTextDocument document_;
};

} // namespace

void setUpPrinter(QPrinter& printer, const PrintJob& job)
{
    printer.setDocName(toQt(job.title));
    printer.setCreator("KORVA");
    printer.setPageOrientation(job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins({15, 15, 15, 12}, QPageLayout::Millimeter);
}

bool printPages(QPrinter& printer, const PrintJob& job)
{
    const Pages pages(job, printer.pageLayout().paintRect(QPageLayout::Inch).size() * PixelsPerInch);
    const int first = std::max(1, printer.fromPage());
    const int last = printer.toPage() > 0 ? std::min(printer.toPage(), pages.count()) : pages.count();
    QPainter painter;
    if (first > last || !painter.begin(&printer))
        return false;
    const double scale = double(printer.resolution()) / PixelsPerInch;
    painter.scale(scale, scale);
    for (int page = first; page <= last; ++page) {
        if (page > first && !printer.newPage())
            return false;
        pages.paint(painter, page);
    }
    return painter.end() && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

} // namespace korva::desktop

bool korva::writePdf(const PrintJob& job, const QString& file)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    desktop::setUpPrinter(printer, job);
    return desktop::printPages(printer, job);
}
