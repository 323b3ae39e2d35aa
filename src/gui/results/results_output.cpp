#include "gui/results/results_output.h"

#include "core/common/errors.h"
#include "core/common/text_lines_file.h"
#include "core/results/results_document.h"
#include "core/results/results_view_rules.h"
#include "gui/results/histogram_area.h"
#include "gui/results/table_printout.h"
#include "gui/shell/app_printer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

namespace {

// The histogram area is laid out this many logical pixels wide, whatever the size of
// the output, so that text keeps the same share of the picture on a page as in an image.
constexpr int kLayoutWidth = 800;
// With Fields: the free margin, as a share of the page width.
constexpr double kFieldShare = 1.0 / 40;
// Layout passes before an area laid out for output is drawn.
constexpr int kLayoutRounds = 4;
// The table is printed in this size, in points.
constexpr int kTablePointSize = 10;

QByteArray encodeImage(const QString &title, THistogramImageFormat format, const TImagePainter &draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == THistogramImageFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(HistogramImageWidth, HistogramImageHeight));
        svg.setViewBox(QRect(0, 0, HistogramImageWidth, HistogramImageHeight));
        svg.setTitle(title);
        QPainter painter(&svg);
        draw(painter, HistogramImageWidth, HistogramImageHeight);
        return painter.end() ? bytes : QByteArray();
    }
    QImage image(HistogramImageWidth, HistogramImageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, HistogramImageWidth, HistogramImageHeight);
    painter.end();
    const char *kind = format == THistogramImageFormat::Png ? "PNG" : "BMP";
    return image.save(&buffer, kind) ? bytes : QByteArray();
}

// Lays out what was just shown: the chart fits its axes to the plot once its layout
// runs, and that asks for another layout.
void settleLayout()
{
    for (int round = 0; round < kLayoutRounds; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void printTable(QPrinter &printer, QPainter &painter, const TResultsDocument &document, bool newPageFirst)
{
    QFont font = painter.font();
    font.setPointSize(kTablePointSize);
    const qreal field = printer.width() * kFieldShare;
    const QRectF area(field, field, printer.width() - 2 * field, printer.height() - 2 * field);
    const TTablePrintout table(document, area, font, &printer);
    for (int page = 0; page < table.pageCount(); ++page) {
        if (page > 0 || newPageFirst)
            printer.newPage();
        table.drawPage(painter, page);
    }
}

} // namespace

void DrawHistogram(QPainter &painter, const TResultsDocument &document, int PageWidth, int PageHeight,
                   bool Fields)
{
    THistogramArea area(document);
    DrawOutputArea(painter, area, PageWidth, PageHeight, Fields);
}

void DrawOutputArea(QPainter &painter, QWidget &area, int PageWidth, int PageHeight, bool Fields)
{
    const qreal field = Fields ? PageWidth * kFieldShare : 0;
    const QRectF target = QRectF(0, 0, PageWidth, PageHeight).adjusted(field, field, -field, -field);
    const qreal scale = target.width() / kLayoutWidth;

    area.setAttribute(Qt::WA_DontShowOnScreen);
    area.resize(kLayoutWidth, qRound(target.height() / scale));
    area.show();
    settleLayout();

    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    area.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
}

void SaveHistogramImage(const TResultsDocument &document, const QString &fileName)
{
    SaveOutputImage(fileName, document.Title, [&document](QPainter &painter, int width, int height) {
        DrawHistogram(painter, document, width, height, false);
    });
}

void SaveOutputImage(const QString &fileName, const QString &title, const TImagePainter &draw)
{
    const QByteArray bytes = encodeImage(title, HistogramImageFormat(fileName), draw);
    if (bytes.isEmpty())
        throw FileError::cannot(QStringLiteral("write"), fileName, QStringLiteral("the image could not be made"));
    writeWholeFile(fileName, bytes);
}

void Print(QWidget *parent, const TResultsDocument &document, bool Hystogram, bool Table)
{
    PrintOutput(parent, [&](QPrinter &printer, QPainter &painter) {
        if (Hystogram)
            DrawHistogram(painter, document, printer.width(), printer.height(), true);
        if (Table)
            printTable(printer, painter, document, Hystogram);
    });
}

void PrintOutput(QWidget *parent, const TPagePainter &print)
{
    QPrinter &printer = appPrinter();
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The painter ends the document when it goes, also when drawing throws.
    QPainter painter;
    if (!painter.begin(&printer)) {
        const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        throw Error(QStringLiteral("cannot print to %1: the printer could not be started").arg(target));
    }
    print(printer, painter);
}
