#pragma once
// A distribution on paper and in image files. Both lay out the histogram area (title,
// the three information lines and the histogram) afresh at the size of the page or the
// image, so that the output fills it with sharp text instead of a stretched copy of the
// window.

class QPainter;
class QString;
class QWidget;
class TResultsDocument;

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
