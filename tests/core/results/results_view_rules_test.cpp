// The distribution window's layout rules that need no drawing.
#include "core/results/results_view_rules.h"

#include <gtest/gtest.h>

namespace {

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
        {1000, 1200, 200},
        {123456, 140000, 20000},
    };
    for (const auto &c : cases) {
        const TFrequencyAxis axis = FrequencyAxisFor(c.highest);
        EXPECT_EQ(axis.Max, c.max) << "highest " << c.highest;
        EXPECT_EQ(axis.Step, c.step) << "highest " << c.highest;
        EXPECT_GT(axis.Max, c.highest) << "highest " << c.highest;
        EXPECT_EQ(axis.Max % axis.Step, 0) << "highest " << c.highest;
        EXPECT_LE(axis.Max / axis.Step, 10) << "highest " << c.highest;
    }
}

TEST(FrequencyAxis, NegativeCountIsTreatedAsEmpty)
{
    EXPECT_EQ(FrequencyAxisFor(-5).Max, 1);
}

TEST(ResultsTable, ColumnWidthsAreSharesLessTheColumnLines)
{
    EXPECT_EQ(ResultsTableColumnWidth(190, 0), 112);  // 114 - 2
    EXPECT_EQ(ResultsTableColumnWidth(190, 1), 74);   // 76 - 2
    EXPECT_EQ(ResultsTableColumnWidth(187, 0), 110);  // 112.2 truncated
    EXPECT_EQ(ResultsTableColumnWidth(187, 1), 72);   // 74.8 truncated
}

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

} // namespace
