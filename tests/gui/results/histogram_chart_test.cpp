// The histogram's axes at different sizes: bin labels are never cut short, and the
// value marks appear only while they stand clear of each other.
#include "core/results/results_document.h"
#include "gui/results/histogram_chart.h"

#include <QCategoryAxis>
#include <QBarSeries>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TResultsDocument> documentOf(const QString &positions, int percentageBins = 0)
{
    TBinSet set;
    if (percentageBins > 0)
        set.PreparePercentageBins(percentageBins);
    else
        set.PrepareBinsFromString(positions);
    for (int i = 0; i < set.Count(); ++i) {
        for (int m = 0; m < 10 + (i * 7) % 23; ++m)
            set.GetBin(i).AddMatch(TMatch());
    }
    set.Pattern = QStringLiteral("the");
    return TResultsDocument::CreateFromBinSet(set);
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
        EXPECT_FALSE(chart.binAxis()->labelsTruncated())
            << c.row << ": step " << chart.binAxisLayout().LabelStep << ", upright " << chart.binAxisLayout().Upright;
        EXPECT_EQ(chart.series()->isLabelsVisible(), c.marks) << c.row;
    }
}

} // namespace
