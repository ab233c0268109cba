#include "desktop/report_pages.h"

#include "desktop/appearance.h"
#include "desktop/desktop.h"
#include "desktop/report_pieces.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextTable>

#include <set>
#include <span>

namespace korva::desktop {
namespace {

/// Reports are laid out in the pixels of a web page, so they break alike on every screen and printer.
constexpr int PixelsPerInch = 96;
constexpr int FooterHeight = 28;
constexpr QColor StampColour{0xb0, 0x2a, 0x1e}; ///< that of the class "stamp" of the shipped reports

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

/// A document laid out on pages of the report's body.
class Sheet {
public:
    Sheet(const QString& html, QSizeF body)
    {
        const int perMetre = qRound(PixelsPerInch / 0.0254);
        yardstick_.setDotsPerMeterX(perMetre);
        yardstick_.setDotsPerMeterY(perMetre);
        document_.setUndoRedoEnabled(false);
        document_.documentLayout()->setPaintDevice(&yardstick_);
        document_.setUseDesignMetrics(true);
        document_.setDefaultFont(reportFont());
        document_.setDocumentMargin(0);
        document_.setHtml(html);
        document_.setPageSize(body);
        keepRowsWhole(document_, body.height());
    }

    [[nodiscard]] QTextDocument& document() { return document_; }
    [[nodiscard]] const QTextDocument& document() const { return document_; }

private:
    QImage yardstick_{1, 1, QImage::Format_RGB32};
    QTextDocument document_;
};

/// Where each of the pieces [first, end) is on a sheet of them alone, from the top of its first line to the foot of
/// its last. Nothing when the sheet's tables are not those of the pieces.
std::optional<std::vector<QRectF>> extentsOf(const ReportPieces& all, std::size_t first, std::size_t end,
                                             const QTextDocument& document)
{
    const std::span<const ReportPiece> pieces(all.pieces.begin() + first, all.pieces.begin() + end);
    std::vector<QRectF> extents(pieces.size());
    std::size_t piece = 0;
    const auto atText = [&] { return piece < pieces.size() && pieces[piece].table < 0; };
    for (auto at = document.rootFrame()->begin(); !at.atEnd(); ++at) {
        if (at.currentFrame() == nullptr) {
            // Qt puts a block between two tables, which belongs to no piece.
            if (atText())
                extents[piece] |= linesOf(at.currentBlock());
            continue;
        }
        auto* table = qobject_cast<QTextTable*>(at.currentFrame());
        if (atText())
            ++piece;
        if (table == nullptr || piece == pieces.size())
            return std::nullopt;
        const int heading = table->format().headerRowCount();
        int row = heading;
        for (const int which = pieces[piece].table; piece < pieces.size() && pieces[piece].table == which; ++piece) {
            const int rows = pieces[piece].rows;
            extents[piece] = extentOfRows(*table, rows > 0 ? row : 0, rows > 0 ? row + rows : heading);
            row += rows;
        }
        if (row != table->rows())
            return std::nullopt;
    }
    if (atText())
        ++piece;
    if (piece != pieces.size())
        return std::nullopt;
    return extents;
}

/// The report is laid out a few pages at a time, so that a long one takes no longer per page than a short one and
/// holds no more than a few pages in memory. A slice of pieces begins where a page does: a table row at the top of
/// a page, under the table's heading, with all that comes before it on the pages before. From such a row on, the
/// pages look the same in a document of their own, which begins with the table's heading.
class Pages {
public:
    Pages(const PrintJob& job, QSizeF paper)
        : title_(toQt(job.title)), body_(paper.width(), paper.height() - FooterHeight), pieces_(piecesOf(job.html))
    {
        for (const std::string& stamp : job.stamps)
            stamps_ << toQt(stamp);
        plan();
    }

    [[nodiscard]] int count() const { return count_; }

    /// Pages count from 1; those of a slice come after those of the slice before.
    void paint(QPainter& painter, int first, int last, const std::function<bool()>& newPage) const
    {
        int page = 1;
        for (const Slice& slice : slices_) {
            if (page + slice.pages > first && page <= last) {
                const std::unique_ptr<Sheet> sheet = slice.sheet ? nullptr : sheetOf(slice.first, slice.end);
                const Sheet& laidOut = slice.sheet ? *slice.sheet : *sheet;
                for (int own = 0; own < slice.pages; ++own, ++page)
                    if (page >= first && page <= last) {
                        if (page > first && !newPage())
                            return;
                        paint(painter, laidOut, own, page);
                    }
            } else
                page += slice.pages;
        }
    }

private:
    struct Slice {
        std::size_t first;
        std::size_t end;
        int pages;
        std::unique_ptr<Sheet> sheet; ///< kept when it holds the whole report
    };

    [[nodiscard]] std::unique_ptr<Sheet> sheetOf(std::size_t first, std::size_t end) const
    {
        return std::make_unique<Sheet>(QString::fromStdString(pieces_.html(first, end)), body_);
    }

    /// Slices of about three pages, of which the last is laid out again with the slice after, since what comes
    /// after may change it.
    void plan()
    {
        constexpr std::size_t FewestPieces = 24;
        const std::size_t all = pieces_.pieces.size();
        std::size_t size = 3 * FewestPieces;
        for (std::size_t first = 0; first < all;) {
            const std::size_t end = std::min(all, first + size);
            std::unique_ptr<Sheet> sheet = sheetOf(first, end);
            const int pages = sheet->document().pageCount();
            if (end == all) {
                const bool whole = first == 0;
                slices_.push_back({first, end, pages, whole ? std::move(sheet) : nullptr});
                count_ += pages;
                return;
            }
            const auto extents = extentsOf(pieces_, first, end, sheet->document());
            if (!extents) { // the pieces are not the tables that Qt sees
                slices_.clear();
                slices_.push_back({0, all, 0, sheetOf(0, all)});
                count_ = slices_.back().pages = slices_.back().sheet->document().pageCount();
                return;
            }
            const std::optional<std::size_t> next = nextSlice(first, end, *extents);
            if (!next) {
                size *= 2;
                continue;
            }
            const int done = pageOf(extents->at(*next - first).top());
            slices_.push_back({first, *next, done, nullptr});
            count_ += done;
            size = std::max(FewestPieces, 3 * (*next - first) / done + 1);
            first = *next;
        }
    }

    /// The last row of a table in the pieces [first, end) that begins a page, with all before it on earlier pages.
    [[nodiscard]] std::optional<std::size_t> nextSlice(std::size_t first, std::size_t end,
                                                       const std::vector<QRectF>& extents) const
    {
        std::optional<std::size_t> next;
        qreal before = extents.front().bottom();
        for (std::size_t piece = first + 1; piece < end; ++piece) {
            const QRectF& extent = extents[piece - first];
            const int page = pageOf(extent.top());
            if (pieces_.pieces[piece].rows > 0 && !extent.isNull() && page > 0 && pageOf(before) < page)
                next = piece;
            before = std::max(before, extent.bottom());
        }
        return next;
    }

    [[nodiscard]] int pageOf(qreal y) const { return static_cast<int>(std::floor(y / body_.height())); }

    /// The sheet's page `own`, from 0, as the report's `page`.
    void paint(QPainter& painter, const Sheet& sheet, int own, int page) const
    {
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF({0, own * body_.height()}, body_);
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.save();
        painter.translate(-context.clip.topLeft());
        painter.setClipRect(context.clip);
        sheet.document().documentLayout()->draw(&painter, context);
        painter.restore();
        paintFooter(painter, page);
    }

    /// The title, and the document's stamps beside the page number, so that no page passes for another document.
    void paintFooter(QPainter& painter, int page) const
    {
        const QRectF footer(0, body_.height() + Gap, body_.width(), FooterHeight - Gap);
        QFont font = reportFont();
        font.setPixelSize(11);
        painter.setFont(font);
        painter.setPen(QPen(colour::Muted, 0.5));
        painter.drawLine(footer.topLeft(), footer.topRight());
        const QString number = QString("Page %1 of %2").arg(page).arg(count_);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, number);
        qreal right = footer.width() - painter.fontMetrics().horizontalAdvance(number);
        if (!stamps_.isEmpty()) {
            QFont bold = font;
            bold.setBold(true);
            painter.setFont(bold);
            painter.setPen(StampColour);
            const QString stamps = stamps_.join("  ");
            right -= 2 * Gap;
            painter.drawText(QRectF(0, footer.top(), right, footer.height()), Qt::AlignRight | Qt::AlignVCenter,
                             stamps);
            right -= painter.fontMetrics().horizontalAdvance(stamps);
            painter.setFont(font);
            painter.setPen(colour::Muted);
        }
        const QString title = painter.fontMetrics().elidedText(title_, Qt::ElideRight, int(right - 2 * Gap));
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, title);
    }

    QString title_;
    QStringList stamps_;
    QSizeF body_;
    ReportPieces pieces_;
    std::vector<Slice> slices_;
    int count_ = 0;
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
    bool turned = true;
    pages.paint(painter, first, last, [&] { return turned = printer.newPage(); });
    return turned && painter.end() && printer.printerState() != QPrinter::Error
           && printer.printerState() != QPrinter::Aborted;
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
