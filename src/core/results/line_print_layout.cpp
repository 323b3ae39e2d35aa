/*
 * Converts inch margins to dots and derives the line pitch and the lines per page, by which the
 * page and position lookups then divide.
 */
#include "core/results/line_print_layout.h"

#include <cmath>

int TLinePrintLayout::PageCount(qsizetype lineCount) const
{
    if (lineCount <= 0)
        return 1;
    // With 3 lines per page, 7 lines end at index 6 on page 2, hence 3 pages.
    return PageOf(lineCount - 1) + 1;
}

TLinePrintLayout LayOutPrintedLines(const TPrinterPage &page, const TPrintMargins &margins,
                                    int linesPerInch, int textHeight)
{
    TLinePrintLayout layout;
    layout.Left = int(std::lround(margins.Left * page.DpiX));
    layout.Top = int(std::lround(margins.Top * page.DpiY));
    layout.Right = page.Width - int(std::lround(margins.Right * page.DpiX));
    layout.Bottom = page.Height - int(std::lround(margins.Bottom * page.DpiY));
    layout.LinePitch = qMax(1, int(std::lround(double(page.DpiY) / qMax(1, linesPerInch))));
    // A line is drawn while its top is at most Bottom - textHeight.
    const int room = layout.Bottom - textHeight - layout.Top;
    // Room 100 and pitch 40 put tops at 0, 40 and 80: 3 lines.
    layout.LinesPerPage = room < 0 ? 1 : room / layout.LinePitch + 1;
    return layout;
}
