#include "gui/results/print_strings.h"

#include "core/common/errors.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace {

QString printerName(const QPrinter &printer)
{
    return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

}  // namespace

int PrintStrings(QPrinter &printer, const QStringList &lines, const QFont &font, const TPrintMargins &margins,
                 int linesPerInch)
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw FileError::cannot(QStringLiteral("print to"), printerName(printer),
                                QStringLiteral("the printer did not start"));
    // The painter's destructor ends the document, also when drawing throws.
    painter.setFont(font);
    // The height of a capital Cyrillic De followed by a small Latin y: the tallest
    // part above the line and the deepest below it.
    const int textHeight = QFontMetrics(font, &printer).boundingRect(QStringLiteral("\u0414y")).height();
    const TPrinterPage page{printer.logicalDpiX(), printer.logicalDpiY(), printer.width(), printer.height()};
    const TLinePrintLayout layout = LayOutPrintedLines(page, margins, linesPerInch, textHeight);
    const int width = layout.Right - layout.Left;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0 && layout.PageOf(i) != layout.PageOf(i - 1))
            printer.newPage();
        painter.drawText(QRect(layout.Left, layout.YOf(i), width, layout.LinePitch),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, lines[i]);
    }
    painter.end();
    return layout.PageCount(lines.size());
}
