#include "desktop/report_pages.h"

#include "desktop/appearance.h"
#include "desktop/desktop.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextTable>

#include <set>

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

// Qt cuts a table row at the foot of a page and carries on with the lines that do not fit, so that a long row
// continues on the next page without its first cells. These push such a row onto the next page instead.

/// The end of the rows that begin at `first` and that no cell spans beyond.
int endOfRowGroup(const QTextTable& table, int first)
{
    int end = first + 1;
    for (int row = first; row < end; ++row)
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            end = std::max(end, cell.row() + cell.rowSpan());
        }
    return end;
}

/// Where the lines of a block are on the pages; a cell's padding may lengthen the block itself.
QRectF linesOf(const QTextBlock& block)
{
    const QTextLayout& layout = *block.layout();
    const QRectF whole = block.document()->documentLayout()->blockBoundingRect(block);
    QRectF lines;
    for (int line = 0; line < layout.lineCount(); ++line)
        lines |= layout.lineAt(line).rect();
    return lines.translated(whole.topLeft() - layout.boundingRect().topLeft());
}

/// From the top of the first line to the foot of the last, in all cells of the rows [first, end).
QRectF extentOfRows(const QTextTable& table, int first, int end)
{
    const QTextDocument& document = *table.document();
    QRectF extent;
    for (int row = first; row < end; ++row)
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            for (QTextBlock block = document.findBlock(cell.firstPosition());
                 block.isValid() && block.position() <= cell.lastPosition(); block = block.next())
                extent |= linesOf(block);
        }
    return extent;
}

/// A heading right above the table.
std::optional<QTextBlock> headingAbove(const QTextTable& table)
{
    const QTextBlock above = table.document()->findBlock(table.firstPosition() - 1);
    if (above.isValid() && above.blockFormat().headingLevel() > 0)
        return above;
    return std::nullopt;
}

/// Starts the table on a new page, together with a heading right above it.
void startTableOnNextPage(QTextTable& table)
{
    if (const auto heading = headingAbove(table)) {
        QTextCursor above(*heading);
        QTextBlockFormat format = above.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        above.setBlockFormat(format);
        return;
    }
    QTextTableFormat format = table.format();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    table.setFormat(format);
}

/// Moves the row onto the next page, or the whole table when the row is its first. The row above grows by a padding
/// at its foot: Qt moves a row as a whole only when none of its first lines fits above the foot of the page, and it
/// would push the row above ahead too if the padding reached into that row's own lines.
void startOnNextPage(QTextTable& table, int row, qreal linesTop, qreal pageFoot)
{
    if (row == table.format().headerRowCount())
        return startTableOnNextPage(table);
    qreal padding = 0;
    for (int column = 0; column < table.columns(); ++column)
        padding = std::max(padding, table.cellAt(row, column).format().toTableCellFormat().topPadding());
    constexpr qreal Clearance = 4; ///< less than a line
    const qreal rowTop = linesTop - padding - table.format().border();
    QTextCursor edit(table.document());
    edit.beginEditBlock(); // one layout for all the cells
    for (int column = 0; column < table.columns(); ++column) {
        QTextTableCell cell = table.cellAt(row - 1, column);
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        format.setBottomPadding(format.bottomPadding() + pageFoot - rowTop - Clearance);
        cell.setFormat(format);
    }
    edit.endEditBlock();
}

void tablesWithin(QTextFrame& frame, std::vector<QTextTable*>& tables)
{
    for (QTextFrame* child : frame.childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            tables.push_back(table);
        tablesWithin(*child, tables);
    }
}

/// After a change of format, Qt lays out anew only the part of the document that it thinks was changed, and may
/// lose the lines of what comes after a table.
void layOutAnew(QTextDocument& document)
{
    const QSizeF page = document.pageSize();
    document.setPageSize({});
    document.setPageSize(page);
}

/// Each move can cut a row further on, or a row of the table around, so this goes on until nothing moves. A row
/// moves once at most. One that would not fit on a page under its table's heading is cut all the same, and so is
/// the first row of a table inside another.
void keepRowsWhole(QTextDocument& document, qreal pageHeight)
{
    std::vector<QTextTable*> tables;
    tablesWithin(*document.rootFrame(), tables);
    const auto page = [pageHeight](qreal y) { return std::floor(y / pageHeight); };
    std::set<std::pair<const QTextTable*, int>> moved;
    for (bool again = true; again;) {
        again = false;
        for (QTextTable* table : tables) {
            const int heading = table->format().headerRowCount();
            const QRectF headingRows = heading > 0 ? extentOfRows(*table, 0, heading) : QRectF();
            const qreal room = pageHeight - headingRows.height();
            const bool nested = table->parentFrame() != document.rootFrame();
            // Where the table begins for the reader, whom a table's first row must not leave behind.
            std::optional<qreal> introduced;
            if (const auto above = headingAbove(*table))
                introduced = linesOf(*above).top();
            else if (heading > 0)
                introduced = headingRows.top();
            for (int row = heading; row < table->rows();) {
                const int end = endOfRowGroup(*table, row);
                const QRectF rows = extentOfRows(*table, row, end);
                const bool cut = page(rows.top()) < page(rows.bottom());
                const bool first = row == heading;
                const bool leftBehind = first && introduced && page(*introduced) < page(rows.top());
                if ((cut || leftBehind) && rows.height() < room && !(nested && first)
                    && moved.insert({table, row}).second) {
                    startOnNextPage(*table, row, rows.top(), (page(rows.top()) + 1) * pageHeight);
                    again = true;
                }
                row = end;
            }
        }
        if (again)
            layOutAnew(document);
    }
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
        keepRowsWhole(document_, body_.height());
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

/// The job laid out within the margins of the printer's paper.
Pages pagesOn(const QPrinter& printer, const PrintJob& job)
{
    return Pages(job, printer.pageLayout().paintRect(QPageLayout::Inch).size() * PixelsPerInch);
}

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
    const Pages pages = pagesOn(printer, job);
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

int korva::countPages(const PrintJob& job)
{
    QPrinter paper(QPrinter::HighResolution);
    paper.setOutputFormat(QPrinter::PdfFormat);
    desktop::setUpPrinter(paper, job);
    return desktop::pagesOn(paper, job).count();
}

bool korva::writePdf(const PrintJob& job, const QString& file)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    desktop::setUpPrinter(printer, job);
    return desktop::printPages(printer, job);
}
