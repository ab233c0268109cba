#include "desktop/report_pages.h"

#include "desktop/appearance.h"
#include "desktop/desktop.h"
#include "desktop/report_pieces.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QTextTable>

#include <set>
#include <span>
#include <variant>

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
/// lose the lines of what comes after a table: the whole document is laid out again, once.
void layOutAnew(QTextDocument& document)
{
    document.markContentsDirty(0, document.characterCount());
}

/// Each move can cut a row further on, or a row of the table around, so this goes on until nothing moves. A row
/// moves once at most. One that would not fit on a page under its table's heading is cut all the same, and so is
/// the first row of a table inside another. `moved` holds the rows already moved.
void keepRowsWhole(QTextDocument& document, qreal pageHeight, const std::vector<QTextTable*>& tables,
                   std::set<std::pair<const QTextTable*, int>>& moved)
{
    const auto page = [pageHeight](qreal y) { return std::floor(y / pageHeight); };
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

/// Which tables a sheet keeps the rows of whole itself.
enum class Keep { AllRows, RowsOfInnerTables };

/// A document laid out on pages of the report's body.
class Sheet {
public:
    Sheet(const QString& html, QSizeF body, Keep keep)
    {
        const int perMetre = qRound(PixelsPerInch / 0.0254);
        yardstick_.setDotsPerMeterX(perMetre);
        yardstick_.setDotsPerMeterY(perMetre);
        document_.setUndoRedoEnabled(false);
        document_.documentLayout()->setPaintDevice(&yardstick_);
        document_.setUseDesignMetrics(true);
        document_.setDefaultFont(reportFont());
        document_.setDocumentMargin(0);
        // The page's size first, so that the text is laid out once, on the page it is printed on.
        document_.setPageSize(body);
        document_.setHtml(html);
        std::vector<QTextTable*> tables;
        tablesWithin(*document_.rootFrame(), tables);
        if (keep == Keep::RowsOfInnerTables)
            std::erase_if(tables,
                          [this](const QTextTable* table) { return table->parentFrame() == document_.rootFrame(); });
        keepRowsWhole(document_, body.height(), tables, moved_);
    }

    [[nodiscard]] QTextDocument& document() { return document_; }
    [[nodiscard]] const QTextDocument& document() const { return document_; }

    /// Moves the table, with a heading right above it, onto the next page, unless it was moved before.
    [[nodiscard]] bool startOnNextPage(QTextTable& table)
    {
        if (!moved_.insert({&table, table.format().headerRowCount()}).second)
            return false;
        startTableOnNextPage(table);
        layOutAnew(document_);
        return true;
    }

private:
    QImage yardstick_{1, 1, QImage::Format_RGB32};
    QTextDocument document_;
    std::set<std::pair<const QTextTable*, int>> moved_;
};

/// Where a piece is on a sheet of pieces alone.
struct Place {
    QRectF lines;                    ///< from the top of its first line to the foot of its last
    qreal top = 0;                   ///< of a piece of rows, the top of its cells, within their borders
    qreal room = 0;                  ///< of a piece of rows, the height of a page below its table's heading
    std::optional<qreal> introduced; ///< of the first rows of a table, the top of its heading, or of one right above
    bool headed = false;             ///< that heading is one right above the table
    QTextTable* table = nullptr;
    int at = 0;           ///< the position in the document where its rows begin
    int introducedAt = 0; ///< and where that heading does
};

/// Where each of the pieces [first, end) is on a sheet of them alone. Nothing when the sheet's tables are not those
/// of the pieces.
std::optional<std::vector<Place>> placesOf(const ReportPieces& all, std::size_t first, std::size_t end,
                                           const QTextDocument& document, qreal pageHeight)
{
    const std::span<const ReportPiece> pieces(all.pieces.begin() + first, all.pieces.begin() + end);
    std::vector<Place> places(pieces.size());
    std::size_t piece = 0;
    const auto atText = [&] { return piece < pieces.size() && pieces[piece].table < 0; };
    for (auto at = document.rootFrame()->begin(); !at.atEnd(); ++at) {
        if (at.currentFrame() == nullptr) {
            // Qt puts a block between two tables, which belongs to no piece.
            if (atText())
                places[piece].lines |= linesOf(at.currentBlock());
            continue;
        }
        auto* table = qobject_cast<QTextTable*>(at.currentFrame());
        if (atText())
            ++piece;
        if (table == nullptr || piece == pieces.size())
            return std::nullopt;
        const int heading = table->format().headerRowCount();
        const QRectF headingRows = heading > 0 ? extentOfRows(*table, 0, heading) : QRectF();
        int row = heading;
        for (const int which = pieces[piece].table; piece < pieces.size() && pieces[piece].table == which; ++piece) {
            const int rows = pieces[piece].rows;
            Place& place = places[piece];
            place.table = table;
            place.lines = extentOfRows(*table, rows > 0 ? row : 0, rows > 0 ? row + rows : heading);
            if (rows > 0) {
                qreal padding = 0;
                for (int column = 0; column < table->columns(); ++column)
                    padding = std::max(padding, table->cellAt(row, column).format().toTableCellFormat().topPadding());
                place.top = place.lines.top() - padding;
                place.at = table->cellAt(row, 0).firstPosition();
                place.room = pageHeight - headingRows.height();
                const std::size_t whole = first + piece; ///< the piece's index in the whole report
                if (row == heading && (whole == 0 || all.pieces[whole - 1].table != pieces[piece].table)) {
                    if (const auto above = headingAbove(*table)) {
                        place.introduced = document.documentLayout()->blockBoundingRect(*above).top();
                        place.introducedAt = above->position();
                        place.headed = true;
                    } else if (heading > 0) {
                        place.introduced = document.documentLayout()->frameBoundingRect(table).top();
                        place.introducedAt = table->firstPosition();
                    }
                }
            }
            row += rows;
        }
        if (row != table->rows())
            return std::nullopt;
    }
    if (atText())
        ++piece;
    if (piece != pieces.size())
        return std::nullopt;
    return places;
}

/// One page as it is drawn, kept in a file until the report has been laid out to its end and so knows how many pages
/// it has. Pages are drawn on a picture that replays the same painting later.
class Spool {
public:
    Spool()
    {
        if (!file_.open())
            throw std::runtime_error("No temporary file could be opened for the pages of a report.");
    }

    void add(const QPicture& page)
    {
        file_.seek(file_.size());
        pages_.push_back({file_.pos(), page.size()});
        if (file_.write(page.data(), page.size()) != page.size())
            throw std::runtime_error("The pages of a report could not be written to a temporary file.");
    }

    [[nodiscard]] int count() const { return static_cast<int>(pages_.size()); }

    /// From 0.
    [[nodiscard]] QPicture page(int which) const
    {
        const auto [at, size] = pages_.at(which);
        file_.seek(at);
        const QByteArray data = file_.read(size);
        QPicture picture;
        picture.setData(data.constData(), static_cast<uint>(data.size()));
        return picture;
    }

private:
    mutable QTemporaryFile file_;
    std::vector<std::pair<qint64, uint>> pages_;
};

/// The report is laid out a few pages at a time, so that a long one takes no longer per page than a short one and
/// holds no more than a few pages in memory; each page is drawn once laid out, and kept as a picture until the
/// number of pages is known. A slice of pieces begins where a page does: a table row at the top of a page, under
/// the table's heading, with all that comes before it on the pages before. From such a row on, the pages look the
/// same in a document of their own, which begins with the table's heading. A slice ends before the first of its
/// rows that the foot of a page cuts, whose page is drawn without it; the next slice begins with that row, whole on
/// a page of its own.
class Pages {
public:
    /// Without `drawn`, the pages are only counted.
    Pages(const PrintJob& job, QSizeF paper, bool drawn)
        : title_(toQt(job.title)), body_(paper.width(), paper.height() - FooterHeight), pieces_(piecesOf(job.html))
    {
        for (const std::string& stamp : job.stamps)
            stamps_ << toQt(stamp);
        if (drawn)
            spool_.emplace();
        layOut();
    }

    [[nodiscard]] int count() const { return count_; }

    /// Pages count from 1.
    void paint(QPainter& painter, int first, int last, const std::function<bool()>& newPage) const
    {
        for (int page = first; page <= last; ++page) {
            if (page > first && !newPage())
                return;
            painter.save();
            painter.drawPicture(0, 0, spool_->page(page - 1));
            painter.restore();
            painter.save();
            paintFooter(painter, page);
            painter.restore();
        }
    }

private:
    [[nodiscard]] std::unique_ptr<Sheet> sheetOf(std::size_t first, std::size_t end, Keep keep) const
    {
        return std::make_unique<Sheet>(QString::fromStdString(pieces_.html(first, end)), body_, keep);
    }

    /// How a slice ends: the pages of its sheet that are final, down to a foot, and the piece that the next begins
    /// with.
    struct End {
        int pages;        ///< of which the last ends at `foot`
        qreal foot;       ///< on the sheet
        std::size_t next; ///< piece
        int hidden = 0;   ///< the position in the document from which nothing is drawn on the last page
    };

    void layOut()
    {
        constexpr std::size_t FewestPieces = 24;
        const std::size_t all = pieces_.pieces.size();
        std::size_t size = 3 * FewestPieces;
        qreal length = 3; ///< of the next slice, in pages
        for (std::size_t first = 0; first < all;) {
            const std::size_t end = std::min(all, first + size);
            std::unique_ptr<Sheet> sheet = sheetOf(first, end, Keep::RowsOfInnerTables);
            std::optional<std::vector<Place>> places;
            std::optional<End> ends;
            for (bool again = true; again;) {
                again = false;
                places = placesOf(pieces_, first, end, sheet->document(), body_.height());
                if (!places) { // the pieces are not the tables that Qt sees
                    if (spool_)
                        spool_.emplace();
                    count_ = 0;
                    const std::unique_ptr<Sheet> whole = sheetOf(0, all, Keep::AllRows);
                    const int pages = whole->document().pageCount();
                    draw(*whole, pages, pages * body_.height());
                    return;
                }
                if (const auto cut = firstCut(first, *places)) {
                    if (std::holds_alternative<End>(*cut))
                        ends = std::get<End>(*cut);
                    else
                        again = sheet->startOnNextPage(*std::get<QTextTable*>(*cut));
                }
            }
            if (!ends && end == all) {
                const int pages = sheet->document().pageCount();
                draw(*sheet, pages, pages * body_.height());
                return;
            }
            if (!ends)
                ends = lastPageBegun(first, end, *places);
            if (!ends) {
                size *= 2;
                continue;
            }
            draw(*sheet, ends->pages, ends->foot, ends->hidden);
            // A slice cut short is followed by a short one, since rows that are cut may come on every page.
            const bool cutShort = ends->foot < ends->pages * body_.height();
            length = cutShort ? 1.2 : std::min(2 * length, 6.0);
            const double perPage = double(ends->next - first) / std::max(1, ends->pages);
            size = std::max<std::size_t>(FewestPieces / 4, static_cast<std::size_t>(perPage * length) + 2);
            first = ends->next;
        }
    }

    /// Of the rows in the slice that begins with piece `first`, the first that the foot of a page cuts although they
    /// fit on a page, or the first rows of a table that the foot leaves behind its heading. The slice then ends above
    /// them, or else the table with the heading right above it must move onto the next page, since that heading is not
    /// a piece of its own.
    [[nodiscard]] std::optional<std::variant<End, QTextTable*>> firstCut(std::size_t first,
                                                                         const std::vector<Place>& places) const
    {
        for (std::size_t at = 1; at < places.size(); ++at) {
            const Place& place = places[at];
            if (pieces_.pieces[first + at].rows == 0 || place.lines.isNull())
                continue;
            const bool cut = pageOf(place.lines.top()) < pageOf(place.lines.bottom());
            const bool leftBehind = place.introduced && pageOf(*place.introduced) < pageOf(place.lines.top());
            if (!(cut || leftBehind) || place.lines.height() >= place.room)
                continue;
            if (!place.introduced) // the first rows of a table go with its heading
                return endAbove(place.top, first + at, place.at);
            if (!place.headed)
                return endAbove(*place.introduced, first + at, place.introducedAt);
            // The heading begins the text before the table, and can begin the next slice with it.
            const Place& text = places[at - 1];
            if (pieces_.pieces[first + at - 1].table < 0 && !text.lines.isNull()
                && text.lines.top() >= *place.introduced) {
                if (at == 1) // the slice begins with it already
                    continue;
                return endAbove(*place.introduced, first + at - 1, place.introducedAt);
            }
            return place.table;
        }
        return std::nullopt;
    }

    /// When no row is cut: the pages before the last that begins with a table row, with nothing of the pieces before
    /// it on that page.
    [[nodiscard]] std::optional<End> lastPageBegun(std::size_t first, std::size_t end,
                                                   const std::vector<Place>& places) const
    {
        std::optional<End> next;
        qreal before = places.front().lines.bottom();
        for (std::size_t piece = first + 1; piece < end; ++piece) {
            const QRectF& extent = places[piece - first].lines;
            const int page = pageOf(extent.top());
            if (pieces_.pieces[piece].rows > 0 && !extent.isNull() && page > 0 && pageOf(before) < page)
                next = End{page, page * body_.height(), piece};
            before = std::max(before, extent.bottom());
        }
        return next;
    }

    [[nodiscard]] int pageOf(qreal y) const { return static_cast<int>(std::floor(y / body_.height())); }

    /// The slice ends at `foot`, and the next begins with the piece `next`.
    [[nodiscard]] End endAbove(qreal foot, std::size_t next, int hidden) const
    {
        const int page = pageOf(foot);
        if (foot - page * body_.height() < 1) // nothing above it on its page
            return {page, page * body_.height(), next};
        return {page + 1, foot, next, hidden};
    }

    /// The sheet's first pages, the last of them down to `foot` alone.
    /// The sheet's first pages, the last of them down to `foot`, and without what begins at the position `hidden`
    /// or after it; cells that a page cuts would otherwise carry on beyond the foot.
    void draw(Sheet& sheet, int pages, qreal foot, int hidden = 0)
    {
        count_ += pages;
        if (!spool_)
            return;
        for (int own = 0; own < pages; ++own) {
            if (own == pages - 1 && hidden > 0)
                for (QTextBlock block = sheet.document().findBlock(hidden); block.isValid(); block = block.next())
                    block.setVisible(false);
            QPicture picture;
            QPainter painter(&picture);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip =
                QRectF(0, own * body_.height(), body_.width(), std::min(body_.height(), foot - own * body_.height()));
            context.palette.setColor(QPalette::Text, Qt::black);
            painter.translate(-context.clip.topLeft());
            painter.setClipRect(context.clip);
            sheet.document().documentLayout()->draw(&painter, context);
            painter.end();
            spool_->add(picture);
        }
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
    std::optional<Spool> spool_;
    int count_ = 0;
};

/// The job laid out within the margins of the printer's paper.
Pages pagesOn(const QPrinter& printer, const PrintJob& job, bool drawn)
{
    return Pages(job, printer.pageLayout().paintRect(QPageLayout::Inch).size() * PixelsPerInch, drawn);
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
    const Pages pages = pagesOn(printer, job, true);
    const int first = std::max(1, printer.fromPage());
    const int last = printer.toPage() > 0 ? std::min(printer.toPage(), pages.count()) : pages.count();
    // The pictures of the pages replay their text in fonts of the printer's resolution.
    printer.setResolution(PixelsPerInch);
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
    return desktop::pagesOn(paper, job, false).count();
}

bool korva::writePdf(const PrintJob& job, const QString& file)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    desktop::setUpPrinter(printer, job);
    return desktop::printPages(printer, job);
}
