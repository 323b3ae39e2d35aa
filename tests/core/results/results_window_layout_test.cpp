// How a small or tiled distribution window shares its room: the histogram first.
#include "core/results/results_window_layout.h"

#include <gtest/gtest.h>

namespace {

// Checks the arithmetic that divides a distribution window between chart, table and information
// lines, using plain numbers and no window. Widths are first split between chart and table, then
// the table's share between its two columns; heights are split between the information lines and
// the chart.
constexpr int kDesign = 190;

TEST(ResultsWindowLayout, TheTableTakesWhatItsColumnsNeedAndTheChartTheRest)
{
    const struct {
        const char *name;
        int width, columns, chartMinimum;
        int chart, table;
    } cases[] = {
        {"a roomy window: the design width", 700, 140, 80, 510, 190},
        {"a third of the window, between columns and design", 500, 140, 80, 334, 166},
        {"400 wide: the columns, not half", 400, 140, 80, 260, 140},
        {"a tile: the chart keeps its minimum", 200, 140, 80, 80, 120},
        {"smaller still: the table keeps a sliver", 90, 140, 80, 70, 20},
        {"columns wider than the design: the design", 700, 260, 80, 510, 190},
    };
    // The table gets a third of the width, held between its columns and the design width: 500 / 3
    // = 166, but 400 / 3 = 133 is raised to 140. At 200 the chart's 80 comes first and leaves 120.
    // In every case the two add up to the window.
    for (const auto &c : cases) {
        const TResultsPaneWidths widths = ResultsPaneWidths(c.width, c.columns, kDesign, c.chartMinimum);
        EXPECT_EQ(widths.Chart, c.chart) << c.name;
        EXPECT_EQ(widths.Table, c.table) << c.name;
    }
}

TEST(ResultsWindowLayout, ColumnsKeepTheirSharesAtTheDesignWidthAndTheirTextBelowIt)
{
    const TTableColumnWidths design = ResultsTableColumnWidths(kDesign, kDesign, 60, 70);
    EXPECT_EQ(design.Position, 112);
    EXPECT_EQ(design.Frequency, 74);
    // The texts need 60 + 70 = 130, and the 6 pixels shared out beyond that go half to each
    // column: 63 and 73.
    const TTableColumnWidths narrow = ResultsTableColumnWidths(140, kDesign, 60, 70);
    EXPECT_EQ(narrow.Position, 63);
    EXPECT_EQ(narrow.Frequency, 73);
    const TTableColumnWidths cut = ResultsTableColumnWidths(100, kDesign, 60, 70);
    EXPECT_EQ(cut.Position, 60);
    EXPECT_EQ(cut.Frequency, 70) << "too narrow: the table scrolls rather than cut a header";
}

TEST(ResultsWindowLayout, InformationLinesScrollSoThatTheChartKeepsItsMinimum)
{
    EXPECT_EQ(InformationLinesHeight(400, 120, 86, 18), 120) << "room for all";
    EXPECT_EQ(InformationLinesHeight(150, 120, 86, 18), 60) << "two fifths";
    // Two fifths of 110 would be 44, but the chart's 86 leaves just 24.
    EXPECT_EQ(InformationLinesHeight(110, 120, 86, 18), 24) << "what the chart leaves";
    EXPECT_EQ(InformationLinesHeight(90, 120, 86, 18), 18) << "one line at least";
    // Lines that need 10 get 10: the minimum of one line, 18, does not stretch them.
    EXPECT_EQ(InformationLinesHeight(90, 10, 86, 18), 10);
}

TEST(ResultsWindowLayout, TheChartsMinimumGrowsWithItsBarsUpToALimit)
{
    const TChartMinimum five = HistogramMinimumSize(5);
    EXPECT_GE(five.Width - 48, 5 * 3) << "every bar a few pixels wide";
    EXPECT_LE(five.Width, 100);
    // The limit is reached by 1000 bars at the latest, so ten times as many ask for no more width.
    EXPECT_EQ(HistogramMinimumSize(10000).Width, HistogramMinimumSize(1000).Width);
    EXPECT_GT(five.Height, 56);
}

}  // namespace
