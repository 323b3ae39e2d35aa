/*
 * Prints a comparison's cells as a plain text table, without grid lines. PrintComparisonTable
 * measures the columns over the whole document first, so they stand at the same place on every
 * page, then cuts the rows into pages and has drawRow place each line. The painter must already be
 * active on the printer, and it keeps the table's font afterwards.
 */
#include "gui/results/comparison_printout.h"

#include "core/comparison/comparison_document.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

constexpr int kTablePointSize = 10;
// The free margin, as a share of the page width, as a distribution's table has it.
constexpr double kFieldShare = 1.0 / 40;

// The widest text of each column, header included, plus a gap.
std::vector<qreal> columnWidths(const TComparisonDocument &document, const QFontMetricsF &metrics)
{
    const QStringList headers = TComparisonDocument::TableHeaders();
    std::vector<qreal> widths;
    for (int column = 0; column < int(headers.size()); ++column) {
        qreal width = metrics.horizontalAdvance(headers[column]);
        for (int row = 0; row < document.RowCount(); ++row)
            width = std::max(width, metrics.horizontalAdvance(document.Cell(row, column)));
        widths.push_back(width + metrics.averageCharWidth() * 2);
    }
    return widths;
}

// `at` is a copy that moves right column by column, so the caller's left edge is unchanged for the
// next row.
void drawRow(QPainter &painter, QPointF at, const std::vector<qreal> &widths, qreal height, const QStringList &cells)
{
    for (size_t column = 0; column < widths.size(); ++column) {
        painter.drawText(QRectF(at, QSizeF(widths[column], height)), Qt::AlignLeft | Qt::AlignVCenter,
                         cells.value(qsizetype(column)));
        at.rx() += widths[column];
    }
}

} // namespace

void PrintComparisonTable(QPrinter &printer, QPainter &painter, const TComparisonDocument &document,
                          bool newPageFirst)
{
    QFont font = painter.font();
    font.setPointSize(kTablePointSize);
    painter.setFont(font);
    // Measured for the printer, not the screen, so that widths and heights are in the units the
    // painter draws in.
    const QFontMetricsF metrics(font, &printer);
    const qreal field = printer.width() * kFieldShare;
    const QRectF area(field, field, printer.width() - 2 * field, printer.height() - 2 * field);
    const qreal height = metrics.height() * 1.4;
    const std::vector<qreal> widths = columnWidths(document, metrics);
    // One line is set aside for the header. An area 1000 high with lines of 30 holds 33, so 32
    // rows. At least 1 keeps the loop below moving forward on a very small page.
    const int rowsPerPage = std::max(1, int(area.height() / height) - 1);
    const QStringList headers = TComparisonDocument::TableHeaders();
    // The upper bound of at least 1 gives a comparison without rows one page with its header.
    for (int first = 0; first < std::max(1, document.RowCount()); first += rowsPerPage) {
        if (first > 0 || newPageFirst)
            printer.newPage();
        QPointF at = area.topLeft();
        drawRow(painter, at, widths, height, headers);
        for (int row = first; row < std::min(document.RowCount(), first + rowsPerPage); ++row) {
            at.ry() += height;
            QStringList cells;
            for (int column = 0; column < int(headers.size()); ++column)
                cells.append(document.Cell(row, column));
            drawRow(painter, at, widths, height, cells);
        }
    }
}
