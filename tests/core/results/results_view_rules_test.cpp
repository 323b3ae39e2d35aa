// The distribution window's layout rules that need no drawing.
#include "core/results/results_view_rules.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// The steps are 1, 2 or 5 times a power of ten, the smallest that needs no more than ten marks.
// For 37 a step of 2 would need 19 marks, so 5 is used and the axis ends at 40. For 123456 a step
// of 10000 would need 13, so it becomes 20000.
TEST(FrequencyAxis, WholeStepsWithRoomAboveTheTallestBar)
{
    const struct {
        int highest;
        int max;
        int step;
    } cases[] = {
        {0, 1, 1},          // an empty distribution still has an axis
        {1, 2, 1},
        {9, 10, 1},         // ten marks of one
        {10, 12, 2},        // the tallest bar would touch the top at 10
        {37, 40, 5},
        {100, 120, 20},
        {278, 350, 50},     // 300 leaves too little room for the mark of 278
        {1000, 1200, 200},
        {123456, 140000, 20000},
    };
    // Besides the exact figures, each case checks the rules that hold for all of them: the top
    // lies strictly above the tallest bar, it is a whole number of steps, and there are at most
    // ten steps.
    for (const auto &c : cases) {
        const TFrequencyAxis axis = FrequencyAxisFor(c.highest);
        EXPECT_EQ(axis.Max, c.max) << "highest " << c.highest;
        EXPECT_EQ(axis.Step, c.step) << "highest " << c.highest;
        EXPECT_GT(axis.Max, c.highest) << "highest " << c.highest;
        EXPECT_EQ(axis.Max % axis.Step, 0) << "highest " << c.highest;
        EXPECT_LE(axis.Max / axis.Step, 10) << "highest " << c.highest;
    }
}

TEST(FrequencyAxis, FewerMarksOnAShortAxis)
{
    // The first argument is the axis length, the second the label height. The results fit one mark
    // per two label heights, 140 / 28 = 5, kept within 1 and 10: a length of 10 still gets one
    // mark and 1100 no more than ten.
    EXPECT_EQ(FrequencyMarksFor(140, 14), 5);
    EXPECT_EQ(FrequencyMarksFor(10, 14), 1);
    EXPECT_EQ(FrequencyMarksFor(1100, 14), 10);
    // Zero height must not end in a division by zero.
    EXPECT_EQ(FrequencyMarksFor(0, 0), 1);
    // With five marks allowed, a step of 5 is out, as passing 44 would take nine of them; a step
    // of 10 reaches 50 with exactly five.
    const TFrequencyAxis axis = FrequencyAxisFor(44, FrequencyMarksFor(140, 14));
    EXPECT_EQ(axis.Max, 50);
    EXPECT_EQ(axis.Step, 10);
}

TEST(FrequencyAxis, NegativeCountIsTreatedAsEmpty)
{
    EXPECT_EQ(FrequencyAxisFor(-5).Max, 1);
}

// Bins share the plot width evenly. Ten ranges in 380 have 38 each, too little for labels 60 wide:
// a tall chart turns them upright, a low one has no height for that and leaves labels out. Turning
// and thinning out combine when even upright labels stand too close, as for sixty ranges.
TEST(BinAxis, LabelsSideBySideUprightOrThinnedOut)
{
    const struct {
        const char *row;
        int bins;
        double plotWidth;
        double widest;
        double chartHeight;
        TBinAxisLayout layout;
    } cases[] = {
        {"five short labels", 5, 400, 20, 250, {false, 1}},
        {"ten ranges, low chart: every third", 10, 380, 60, 250, {false, 3}},
        {"ten ranges, tall chart: upright", 10, 380, 60, 400, {true, 1}},
        {"ten ranges, wide plot", 10, 900, 60, 250, {false, 1}},
        {"sixty numbers, 20 px each: every other", 60, 1200, 14, 400, {false, 2}},
        {"sixty numbers, 10 px each: every third", 60, 600, 14, 400, {false, 3}},
        {"sixty ranges, 20 px each: upright, every other", 60, 1200, 60, 400, {true, 2}},
        {"a thousand numbers: upright, every fiftieth", 1000, 800, 30, 400, {true, 50}},
        {"six hundred ranges, low chart: every hundredth", 600, 500, 60, 250, {false, 100}},
        {"one bin wider than the plot", 1, 50, 60, 250, {false, 1}},
        {"no bins", 0, 400, 20, 250, {false, 1}},
        {"no room at all", 5, 0, 20, 250, {false, 1}},
    };
    for (const auto &c : cases) {
        // The 14 is the height of a label, which is what an upright one takes up across the axis.
        // With no bins or no width the step must still be 1, so that it can be used to count
        // through labels.
        const TBinAxisLayout layout = BinAxisLayoutFor(c.bins, c.plotWidth, c.widest, 14, c.chartHeight);
        EXPECT_EQ(layout.Upright, c.layout.Upright) << c.row;
        EXPECT_EQ(layout.LabelStep, c.layout.LabelStep) << c.row;
    }
}

TEST(BinAxis, RepeatedLabelsAreMadeDistinctWithoutChangingTheirLook)
{
    // U+200B has no width, so the labels differ as strings but look alike. The first occurrence
    // stays as it is, the second gets one such character and the third two, which keeps repeats
    // distinct from each other as well.
    const QString zeroWidth(QChar(0x200B));
    EXPECT_EQ(DistinctAxisLabels({"P", "1", "P", "P", "1"}),
              QStringList({"P", "1", "P" + zeroWidth, "P" + zeroWidth + zeroWidth, "1" + zeroWidth}));
    EXPECT_EQ(DistinctAxisLabels({"1", "2"}), QStringList({"1", "2"}));
}

// The limit itself still fits: 270 / 10 = 27 is a mark of 20 plus a gap of 7. No bins count as
// fitting, without dividing by their number.
TEST(ValueMarks, ShownWhileTheyStandClearOfEachOther)
{
    EXPECT_TRUE(ValueMarksFit(5, 400, 20, 14));     // 80 px a bar
    EXPECT_TRUE(ValueMarksFit(10, 270, 20, 14));    // 27 px: exactly mark and gap
    EXPECT_FALSE(ValueMarksFit(60, 380, 14, 14));   // 6 px a bar
    EXPECT_TRUE(ValueMarksFit(0, 0, 20, 14));
}

// The first column takes 60 percent and the second 40. Fractions are cut off before the 2 for the
// line is subtracted: 74.8 becomes 74, then 72, where rounding would give 73.
TEST(ResultsTable, ColumnWidthsAreSharesLessTheColumnLines)
{
    EXPECT_EQ(ResultsTableColumnWidth(190, 0), 112);  // 114 - 2
    EXPECT_EQ(ResultsTableColumnWidth(190, 1), 74);   // 76 - 2
    EXPECT_EQ(ResultsTableColumnWidth(187, 0), 110);  // 112.2 truncated
    EXPECT_EQ(ResultsTableColumnWidth(187, 1), 72);   // 74.8 truncated
}

// Only the last extension decides, in either case of letters. Anything else falls back to Bmp,
// including a name that is "png" with no dot.
TEST(HistogramImage, FormatFollowsTheFileName)
{
    const struct {
        const char *name;
        THistogramImageFormat format;
    } cases[] = {
        {"/tmp/chart.bmp", THistogramImageFormat::Bmp},
        {"/tmp/chart.PNG", THistogramImageFormat::Png},
        {"/tmp/chart.svg", THistogramImageFormat::Svg},
        {"/tmp/chart.svg.jpg", THistogramImageFormat::Bmp},
        {"/tmp/png", THistogramImageFormat::Bmp},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HistogramImageFormat(QString::fromUtf8(c.name)), c.format) << c.name;
}

TEST(ValueMarks, StandAboveTheBarOrAboveAnExpectedMarkerThatWouldCoverThem)
{
    // A bar whose top is at y 100 and a mark 12 high with a gap of 2: 86 to 98.
    const struct {
        const char *row;
        std::optional<TVerticalSpan> marker;
        double top;
        double bottom;
    } cases[] = {
        {"no marker", std::nullopt, 86, 98},
        {"marker inside the bar", TVerticalSpan{120, 130}, 86, 98},
        {"marker at the bar's top", TVerticalSpan{95, 105}, 81, 93},
        {"marker over the mark", TVerticalSpan{85, 95}, 71, 83},
        {"marker touching the mark's top", TVerticalSpan{80, 87}, 66, 78},
        {"marker just clear above", TVerticalSpan{70, 86}, 86, 98},
        {"marker in the gap below the mark", TVerticalSpan{98, 100}, 86, 98},
    };
    for (const auto &c : cases) {
        // A marker overlapping the mark pushes it to the marker's top less the gap: for 95 to 105
        // the bottom is 95 - 2 = 93 and the top 93 - 12 = 81. Sharing just an edge is no overlap,
        // so markers ending at 86 or starting at 98 change nothing.
        const TVerticalSpan mark = ValueMarkSpan(100, 12, c.marker, 2);
        EXPECT_DOUBLE_EQ(mark.Top, c.top) << c.row;
        EXPECT_DOUBLE_EQ(mark.Bottom, c.bottom) << c.row;
    }
}

// The size is 80 percent of the width per bin, kept between 4 and 11: 450 / 5 = 90 is cut to 11,
// and 3.6 is raised to 4. No bins or no width give the full size, not a division by zero or the
// minimum.
TEST(ExpectedMarkers, SmallerWhereTheBarsStandClose)
{
    const struct {
        int bins;
        double plotWidth;
        double size;
    } cases[] = {
        {5, 450, 11},       // room enough
        {40, 450, 9},       // 80 % of 11.25
        {100, 450, 4},      // 3.6 would not be seen
        {0, 450, 11},
        {10, 0, 11},        // not laid out yet
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(ExpectedMarkerSize(c.bins, c.plotWidth), c.size) << c.bins << " bins in " << c.plotWidth;
}

} // namespace
