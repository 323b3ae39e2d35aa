#pragma once
// The table of a distribution on paper: every row, not only those a window shows. Each
// column of the printout repeats the header ("Position", "Frequency"); columns fill the
// page from left to right, and the rows that do not fit go on to further pages.

#include <QFont>
#include <QRectF>

class QPaintDevice;
class QPainter;
class TResultsDocument;

class TTablePrintout {
public:
    // Lays out `document` in `area` of `device` (for the font's size there) with `font`.
    // The document must outlive the printout.
    TTablePrintout(const TResultsDocument &document, const QRectF &area, const QFont &font,
                   QPaintDevice *device);

    int pageCount() const;
    void drawPage(QPainter &painter, int page) const;

private:
    void drawRow(QPainter &painter, QPointF at, const QString &position, const QString &frequency) const;

    const TResultsDocument &FDocument;
    QRectF FArea;
    QFont FFont;
    qreal FRowHeight = 0;
    qreal FPadding = 0;
    qreal FPositionWidth = 0;
    qreal FFrequencyWidth = 0;
    qreal FGap = 0;
    int FRowsPerColumn = 1;
    int FColumnsPerPage = 1;
};
