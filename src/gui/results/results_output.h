#pragma once
// A distribution on paper and in image files. Both lay out the histogram area (title,
// the three information lines and the histogram) afresh at the size of the page or the
// image, so that the output fills it with sharp text instead of a stretched copy of the
// window.

#include <functional>

class QPainter;
class QPrinter;
class QString;
class QWidget;
class TResultsDocument;

// Paints an output of `width` x `height` device pixels.
using TImagePainter = std::function<void(QPainter &painter, int width, int height)>;
// Paints the pages of a print on a printer that has begun its document.
using TPagePainter = std::function<void(QPrinter &printer, QPainter &painter)>;

// Paints the histogram area of `document` into the rectangle (0, 0)-(PageWidth,
// PageHeight) of the painter's device; with Fields a margin is kept free around it.
void DrawHistogram(QPainter &painter, const TResultsDocument &document, int PageWidth, int PageHeight,
                   bool Fields);

// "Save" > "Histogram...": the histogram area as a 1200 x 900 image, a bitmap unless the
// name ends in .png or .svg. The file is written whole or not at all; throws FileError.
void SaveHistogramImage(const TResultsDocument &document, const QString &fileName);

// "Print" > "Histogram...", "Table...", "Histogram and Table...": the printer dialog on
// the program's printer, then the histogram area on one page and/or the whole table on
// as many pages as it needs. Cancelling the dialog prints nothing. A printer that cannot
// be started throws Error; a document once begun is always ended.
void Print(QWidget *parent, const TResultsDocument &document, bool Hystogram, bool Table);

// The area drawn as DrawHistogram draws a distribution's: laid out afresh at the size of
// the rectangle (0, 0)-(PageWidth, PageHeight), less the margin with Fields. The area
// must not be on the screen; it is shown off-screen to lay it out.
void DrawOutputArea(QPainter &painter, QWidget &area, int PageWidth, int PageHeight, bool Fields);
// What `draw` paints, as SaveHistogramImage writes a histogram (size, formats, failure).
void SaveOutputImage(const QString &fileName, const QString &title, const TImagePainter &draw);
// What `print` paints, as Print prints (the dialog, cancelling, failure).
void PrintOutput(QWidget *parent, const TPagePainter &print);
