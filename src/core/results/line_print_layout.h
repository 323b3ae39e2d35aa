#pragma once
// Where the lines of a printed list of lines go (a concordance's Print): a text
// rectangle inside the margins, one line every 1/LinesPerInch inch from its top, and a
// new page when the next line's text would reach below the rectangle. All figures are
// in printer units (dots).

#include <QtGlobal>

struct TPrintMargins {
    double Left, Right, Top, Bottom;   // inches
};

struct TPrinterPage {
    int DpiX, DpiY;          // resolution
    int Width, Height;       // the printable page
};

struct TLinePrintLayout {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;   // the text rectangle
    int LinePitch = 0;
    int LinesPerPage = 0;

    // The page (from 0) and the baseline-free top y of line `line` (from 0).
    int PageOf(qsizetype line) const { return int(line / LinesPerPage); }
    int YOf(qsizetype line) const { return Top + int(line % LinesPerPage) * LinePitch; }
    // Pages needed for `lineCount` lines; an empty list still prints one (empty) page.
    int PageCount(qsizetype lineCount) const;
};

// The layout for a page, margins, lines per inch and the height of a line of text.
// A page too small for even one line still takes one line per page, so that printing
// always ends.
TLinePrintLayout LayOutPrintedLines(const TPrinterPage &page, const TPrintMargins &margins,
                                    int linesPerInch, int textHeight);
