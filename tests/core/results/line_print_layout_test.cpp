// Where printed lines go: the text rectangle, the line pitch and the page breaks.
#include "core/results/line_print_layout.h"

#include <gtest/gtest.h>

namespace {

// Inches, in the order left, right, top, bottom. At 600 dpi on a page of 6600 x 5100 dots they
// give left 450, right 6600 - 300, top 450 and bottom 5100 - 600.
constexpr TPrintMargins kConcordanceMargins{0.75, 0.5, 0.75, 1.0};

TEST(LinePrintLayout, TextRectangleAndPitchFollowTheResolution)
{
    struct Case {
        const char *name;
        TPrinterPage page;
        int textHeight;
        int left, top, right, bottom, pitch, linesPerPage;
    };
    const Case cases[] = {
        // Letter, landscape: 11 x 8.5 inches. Tops 450, 550, ..., 4450 leave room for
        // a 40-dot line above 4500; 4550 would not.
        {"600 dpi", {600, 600, 6600, 5100}, 40, 450, 450, 6300, 4500, 100, 41},
        {"72 dpi", {72, 72, 792, 612}, 9, 54, 54, 756, 540, 12, 40},
        {"line exactly filling the last place", {600, 600, 6600, 5100}, 50, 450, 450, 6300, 4500, 100, 41},
        {"line one dot too high for it", {600, 600, 6600, 5100}, 51, 450, 450, 6300, 4500, 100, 40},
        {"page too small for one line", {600, 600, 6600, 900}, 40, 450, 450, 6300, 300, 100, 1},
    };
    for (const Case &c : cases) {
        // The 6 is lines per inch, so the pitch is 600 / 6 = 100 or 72 / 6 = 12 dots whatever the
        // text height. The height only decides whether the last line fits: at 4450, 50 dots end
        // exactly at 4500 and 51 do not. Where the bottom lies above the top, one line per page
        // remains.
        const TLinePrintLayout layout = LayOutPrintedLines(c.page, kConcordanceMargins, 6, c.textHeight);
        EXPECT_EQ(layout.Left, c.left) << c.name;
        EXPECT_EQ(layout.Top, c.top) << c.name;
        EXPECT_EQ(layout.Right, c.right) << c.name;
        EXPECT_EQ(layout.Bottom, c.bottom) << c.name;
        EXPECT_EQ(layout.LinePitch, c.pitch) << c.name;
        EXPECT_EQ(layout.LinesPerPage, c.linesPerPage) << c.name;
    }
}

TEST(LinePrintLayout, LinesFlowOntoNewPages)
{
    const TLinePrintLayout layout = LayOutPrintedLines({600, 600, 6600, 5100}, kConcordanceMargins, 6, 40);
    // Line indexes are 0-based: 40 is the 41st and last line of the first page, at 450 + 40 * 100.
    EXPECT_EQ(layout.PageOf(40), 0);
    EXPECT_EQ(layout.YOf(40), 4450);
    EXPECT_EQ(layout.PageOf(41), 1);
    EXPECT_EQ(layout.YOf(41), 450);
    struct Case {
        qsizetype lines;
        int pages;
    };
    // No lines still make one page, and 83 = 41 + 41 + 1 lines need a third.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{41, 1}, Case{42, 2}, Case{83, 3}})
        EXPECT_EQ(layout.PageCount(c.lines), c.pages) << c.lines << " lines";
}

}  // namespace
