/*
 * Measures the table once and draws its pages from those measurements. The constructor fixes the
 * row height, the cell widths and how many rows and columns fit; pageCount and drawPage both work
 * from these, so the document's rows must stay the same in between. A page's first row is computed
 * from its number, so pages can be drawn in any order, and starting a new sheet is left to the
 * caller.
 */
#include "gui/results/table_printout.h"

#include "core/results/results_document.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {
const QString kPosition = QStringLiteral("Position");
const QString kFrequency = QStringLiteral("Frequency");

QFont headerFont(QFont font)
{
    font.setBold(true);
    return font;
}
} // namespace

TTablePrintout::TTablePrintout(const TResultsDocument &document, const QRectF &area, const QFont &font,
                               QPaintDevice *device)
    : FDocument(document), FArea(area), FFont(font)
{
    const QFontMetricsF metrics(font, device);
    const QFontMetricsF headerMetrics(headerFont(font), device);
    FPadding = metrics.averageCharWidth();
    FRowHeight = metrics.height() * 1.4;
    // Both widths start from the bold heading and grow to the widest entry, so the padded cell has
    // room for the heading and the data.
    qreal positionText = headerMetrics.horizontalAdvance(kPosition);
    qreal frequencyText = headerMetrics.horizontalAdvance(kFrequency);
    for (int row = 0; row < document.RowCount(); ++row) {
        positionText = std::max(positionText, metrics.horizontalAdvance(document.RowLabel(row)));
        frequencyText =
            std::max(frequencyText, metrics.horizontalAdvance(QString::number(document.RowFrequency(row))));
    }
    FPositionWidth = positionText + 2 * FPadding;
    FFrequencyWidth = frequencyText + 2 * FPadding;
    FGap = 3 * FPadding;
    // Every column holds its header and at least one row, even on a tiny page.
    FRowsPerColumn = std::max(1, int(area.height() / FRowHeight) - 1);
    const qreal columnWidth = FPositionWidth + FFrequencyWidth;
    // Columns have one gap fewer than their number, so a gap is added to the area before dividing.
    // With an area 500 wide, columns of 150 and a gap of 20, 520 / 170 gives 3 columns, which take
    // 490.
    FColumnsPerPage = std::max(1, int((area.width() + FGap) / (columnWidth + FGap)));
}

int TTablePrintout::pageCount() const
{
    const int rowsPerPage = FRowsPerColumn * FColumnsPerPage;
    // The division rounds up: 101 rows at 50 a page make 3 pages. An empty table still counts as
    // one page.
    return std::max(1, (FDocument.RowCount() + rowsPerPage - 1) / rowsPerPage);
}

void TTablePrintout::drawPage(QPainter &painter, int page) const
{
    painter.save();
    // A pen of width 0 is cosmetic: it draws one device pixel wide under any scaling.
    painter.setPen(QPen(Qt::black, 0));
    const QFont header = headerFont(FFont);
    const int first = page * FRowsPerColumn * FColumnsPerPage;
    for (int column = 0; column < FColumnsPerPage; ++column) {
        // Rows run down a column before the next one starts. With 40 rows per column and 2
        // columns, page 1 begins at row 80 and its second column at row 120.
        const int begin = first + column * FRowsPerColumn;
        // Columns without rows get no heading, except the first on page 0, so that an empty table
        // still prints its headings.
        if (begin >= FDocument.RowCount() && !(page == 0 && column == 0))
            break;
        QPointF at(FArea.left() + column * (FPositionWidth + FFrequencyWidth + FGap), FArea.top());
        painter.setFont(header);
        drawRow(painter, at, kPosition, kFrequency);
        painter.setFont(FFont);
        const int end = std::min(FDocument.RowCount(), begin + FRowsPerColumn);
        for (int row = begin; row < end; ++row) {
            at.ry() += FRowHeight;
            drawRow(painter, at, FDocument.RowLabel(row), QString::number(FDocument.RowFrequency(row)));
        }
    }
    painter.restore();
}

void TTablePrintout::drawRow(QPainter &painter, QPointF at, const QString &position,
                             const QString &frequency) const
{
    // The two cells share an edge. Only their sides are padded, using up the room the constructor
    // added to the widths.
    const QRectF positionCell(at, QSizeF(FPositionWidth, FRowHeight));
    const QRectF frequencyCell(positionCell.topRight(), QSizeF(FFrequencyWidth, FRowHeight));
    painter.drawRect(positionCell);
    painter.drawRect(frequencyCell);
    const QMarginsF inside(FPadding, 0, FPadding, 0);
    painter.drawText(positionCell.marginsRemoved(inside), Qt::AlignLeft | Qt::AlignVCenter, position);
    painter.drawText(frequencyCell.marginsRemoved(inside), Qt::AlignRight | Qt::AlignVCenter, frequency);
}
