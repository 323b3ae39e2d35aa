// The histogram's axes at different sizes: bin labels are never cut short, and the
// value marks appear only while they stand clear of each other and of the expected
// counts' markers.
#include "core/results/bin_set_builder.h"
#include "core/results/results_document.h"
#include "gui/results/histogram_chart.h"

#include <QCategoryAxis>
#include <QBarSeries>
#include <QCoreApplication>
#include <QScatterSeries>
#include <QValueAxis>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds a document without a search. A positive `percentageBins` picks percentage bins and
// `positions` is then ignored; otherwise the position string defines the bins.
std::unique_ptr<TResultsDocument> documentOf(const QString &positions, int percentageBins = 0)
{
    TBinSet set;
    if (percentageBins > 0)
        set.PreparePercentageBins(percentageBins);
    else
        set.PrepareBinsFromString(positions);
    for (int i = 0; i < set.Count(); ++i) {
        // The counts vary from bar to bar but stay between 10 and 32, so no bin is empty and each
        // value mark has two digits. Bins 0 to 4 get 10, 17, 24, 31 and 15.
        for (int m = 0; m < 10 + (i * 7) % 23; ++m)
            set.GetBin(i).AddMatch(TMatch());
    }
    set.Pattern = QStringLiteral("the");
    return TResultsDocument::CreateFromBinSet(set);
}

// Position bins holding `counts` matches, over `baseline` words per bin.
std::unique_ptr<TResultsDocument> documentOf(const std::vector<int> &counts, const std::vector<qint64> &baseline)
{
    // `baseline` needs one entry per entry of `counts`, in the same order, because the expected
    // counts share out the matches in proportion to these words.
    TBinSet set = binSetWithCounts(counts);
    set.Baseline.binWords = baseline;
    set.Pattern = QStringLiteral("the");
    auto document = TResultsDocument::CreateFromBinSet(set);
    document->ShowExpectedCounts = true;
    return document;
}

// Shows `chart` at `size` and lets it lay out its axes.
void showAt(THistogramChart &chart, QSize size)
{
    // gtest's ASSERT macros need a function returning void, and a failure here leaves only this
    // helper, not the test that called it. The events are processed after exposure so that the
    // axes are laid out before they are read.
    chart.resize(size);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    QCoreApplication::processEvents();
}

// Goes from a value on the axes to chart coordinates and then to scene coordinates. The series
// decides which axes the value is read against.
QPointF scenePoint(const THistogramChart &chart, QPointF value, QAbstractSeries *series)
{
    return chart.chart()->mapToScene(chart.chart()->mapToPosition(value, series));
}

QString numbersUpTo(int last)
{
    QStringList positions;
    for (int i = 1; i <= last; ++i)
        positions.append(QString::number(i));
    return positions.join(u' ');
}

TEST(HistogramChart, BinLabelsAreNeverCutShort)
{
    // `marks` turns on the room per bin: sixty bins have about 6 pixels each at a width of 390 and
    // show no marks, but about 23 pixels each at 1400 and show them.
    const struct {
        const char *row;
        QString positions;
        int percentageBins;
        QSize size;
        bool marks;
    } cases[] = {
        {"five positions", QStringLiteral("1 2 Other 1# #"), 0, {450, 260}, true},
        {"ten ranges, low", QString(), 10, {390, 260}, true},
        {"ten ranges, tall", QString(), 10, {390, 480}, true},
        {"ten ranges, wide", QString(), 10, {900, 300}, true},
        {"sixty positions", numbersUpTo(60), 0, {390, 260}, false},
        {"sixty positions, wide", numbersUpTo(60), 0, {1400, 400}, true},
        {"a thousand positions", numbersUpTo(1000), 0, {800, 600}, false},
        {"a hundred ranges", QString(), 100, {700, 500}, false},
    };
    for (const auto &c : cases) {
        const auto document = documentOf(c.positions, c.percentageBins);
        THistogramChart chart(*document);
        chart.resize(c.size);
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart)) << c.row;
        QCoreApplication::processEvents();
        // Truncation is known only after the axis has been laid out, hence the showing and event
        // processing above. The label step and direction go into the message because they are what
        // the layout chose for this size.
        EXPECT_FALSE(chart.binAxis()->labelsTruncated())
            << c.row << ": step " << chart.binAxisLayout().LabelStep << ", upright " << chart.binAxisLayout().Upright;
        EXPECT_EQ(chart.valueMarksVisible(), c.marks) << c.row;
    }
}

// The axis must follow the switch both ways: above 19.8 while the markers show, then back between
// 10 and 19.8 once only the bars need room.
TEST(HistogramChart, FrequencyAxisReachesAboveTheExpectedCounts)
{
    // 20 matches over 99 and 1 words: E = 19.8 and 0.2, far above the bars of 10.
    const auto document = documentOf({10, 10}, {99, 1});
    THistogramChart chart(*document);
    showAt(chart, {450, 300});
    ASSERT_TRUE(chart.expectedCountsShown());
    EXPECT_GT(chart.frequencyAxis()->max(), 19.8);
    chart.showExpectedCounts(false);
    QCoreApplication::processEvents();
    EXPECT_GT(chart.frequencyAxis()->max(), 10);
    EXPECT_LT(chart.frequencyAxis()->max(), 19.8);
}

// Expected counts are all matches times the bin's share of the words. In the third row 90 matches
// over 1, 8 and 1 words give 9, 72 and 9, so the middle marker stands far above its bar of 30. In
// the last row 2 matches over three equal bins give 0.67 each, inside the outer bars and above the
// empty one.
TEST(HistogramChart, CountsStandAboveTheirBarsAndClearOfTheExpectedMarkers)
{
    const struct {
        const char *row;
        std::vector<int> counts;
        std::vector<qint64> baseline;
    } cases[] = {
        {"markers on the bars' tops", {10, 20, 30}, {10, 20, 30}},
        {"markers just above", {10, 20, 30}, {11, 21, 28}},
        {"markers inside the bars", {30, 30, 30}, {1, 8, 1}},
        {"markers far above", {1, 0, 1}, {1, 1, 1}},
    };
    for (const auto &c : cases) {
        const auto document = documentOf(c.counts, c.baseline);
        THistogramChart chart(*document);
        showAt(chart, {450, 300});
        ASSERT_TRUE(chart.valueMarksVisible()) << c.row;
        const QList<QRectF> marks = chart.valueMarkRects();
        ASSERT_EQ(marks.size(), qsizetype(c.counts.size())) << c.row;
        // The marker size is a full width, so half of it on either side of the centre gives the
        // square the marker fills.
        const qreal half = chart.expectedSeries()->markerSize() / 2;
        for (int bin = 0; bin < int(c.counts.size()); ++bin) {
            const QPointF barTop = scenePoint(chart, QPointF(bin, c.counts[size_t(bin)]), chart.series());
            const QPointF marker = scenePoint(chart, chart.expectedSeries()->at(bin), chart.expectedSeries());
            const QRectF markerRect(marker - QPointF(half, half), marker + QPointF(half, half));
            // Scene y grows downwards, so a mark above its bar has a bottom no greater than the
            // bar's top. Touching is allowed.
            EXPECT_LE(marks[bin].bottom(), barTop.y()) << c.row << ", bin " << bin;
            EXPECT_NEAR(marks[bin].center().x(), barTop.x(), 0.5) << c.row << ", bin " << bin;
            EXPECT_FALSE(marks[bin].intersects(markerRect)) << c.row << ", bin " << bin;
            // A mark over the tallest bar must still fit below the upper edge of the scene.
            EXPECT_GE(marks[bin].top(), 0) << c.row << ", bin " << bin;
        }
    }
}

} // namespace
