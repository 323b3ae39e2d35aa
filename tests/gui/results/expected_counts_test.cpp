// The expected counts in the distribution window: the Result menu's "Expected Counts"
// over the bars with a legend, the statistics line, and a distribution restored from a
// workspace, which has no baseline to compute them from.
//
// The fixture's four sentences have 3, 3, 5 and 2 words. With the bins 1, 2, Other, 1#
// and # every word goes where a one-word match would: 4, 4, 1, 1 and 3 words (13).
// "cat" stands 1, 2, 0, 0 and 1 times there (4 matches), so
//   E = 4 * (4, 4, 1, 1, 3) / 13 = 1.23077, 1.23077, 0.307692, 0.307692, 0.923077
//   chi-square = 0.0433 + 0.4808 + 0.3077 + 0.3077 + 0.0064 = 1.14583 on df 4,
//   p = exp(-x / 2) (1 + x / 2) = 0.887; G-square = 2 (ln 0.8125 + 2 ln 1.625 + ln 1.0833)
//   = 1.68684, p 0.793; w = sqrt(1.14583 / 4) = 0.535. Every E is below 5.
#include "results_window_fixture.h"

#include "core/search/file_name_cache.h"
#include "core/settings/xml_document.h"
#include "gui/results/histogram_area.h"
#include "gui/results/histogram_chart.h"
#include "support/unnamed_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QLegend>
#include <QLegendMarker>
#include <QScatterSeries>
#include <QTest>

namespace {

QStringList legendLabels(const THistogramChart &chart)
{
    QStringList labels;
    for (QLegendMarker *marker : chart.chart()->legend()->markers())
        labels.append(marker->label());
    return labels;
}

// The workspace element of a window, with the file-name cache saved beside it first.
QByteArray workspaceElement(TfrmResults &window)
{
    XmlDocument workspace;
    SaveFileNamesCacheToXml(workspace.appendTop(QStringLiteral("FNCache")));
    window.resultsDocument().SaveSettingsToXML(workspace.appendTop(QStringLiteral("ResultsForm")));
    return workspace.toBytes();
}

TEST_F(ResultsWindowTest, ExpectedCountsAreOffAtFirstAndShowOverTheBarsWithALegend)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    THistogramChart *chart = window->pnlHystogram->crtMain;
    EXPECT_EQ(window->miExpectedCounts->text().remove(u'&'), QStringLiteral("Expected Counts"));
    EXPECT_TRUE(window->miExpectedCounts->isEnabled());
    EXPECT_FALSE(window->miExpectedCounts->isChecked());
    ASSERT_TRUE(chart->expectedSeries());
    EXPECT_FALSE(chart->expectedCountsShown());
    EXPECT_FALSE(chart->chart()->legend()->isVisible());

    window->miExpectedCounts->trigger();
    EXPECT_TRUE(window->miExpectedCounts->isChecked());
    EXPECT_TRUE(window->document().ShowExpectedCounts);
    EXPECT_TRUE(chart->expectedSeries()->isVisible());
    const double expected[] = {16.0 / 13, 16.0 / 13, 4.0 / 13, 4.0 / 13, 12.0 / 13};
    ASSERT_EQ(chart->expectedSeries()->count(), 5);
    for (int bin = 0; bin < 5; ++bin) {
        EXPECT_DOUBLE_EQ(chart->expectedSeries()->at(bin).x(), bin) << "bin " << bin;
        EXPECT_NEAR(chart->expectedSeries()->at(bin).y(), expected[bin], 1e-12) << "bin " << bin;
    }
    EXPECT_TRUE(chart->chart()->legend()->isVisible());
    EXPECT_EQ(legendLabels(*chart), QStringList({"Observed", "Expected"}));

    window->miExpectedCounts->trigger();
    EXPECT_FALSE(chart->expectedCountsShown());
    EXPECT_FALSE(chart->chart()->legend()->isVisible());
    EXPECT_FALSE(window->document().ShowExpectedCounts);
}

TEST_F(ResultsWindowTest, ClickOnAnExpectedCountMarkerOpensTheConcordanceOfItsBin)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    window->resize(700, 450);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->miExpectedCounts->trigger();
    QCoreApplication::processEvents();
    // Bin P has no bar to click (no match), only its marker at E = 0.31.
    THistogramChart *chart = window->pnlHystogram->crtMain;
    const QPointF position = chart->chart()->mapToPosition(chart->expectedSeries()->at(2), chart->expectedSeries());
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, chart->mapFromScene(chart->chart()->mapToScene(position)));
    ASSERT_EQ(concordances.size(), 1u);
    EXPECT_EQ(concordances[0].caption, QStringLiteral("\"cat\" distribution in sentences, position: P"));
    EXPECT_EQ(concordances[0].matches, 0);
}

TEST_F(ResultsWindowTest, StatisticsLineStandsUnderTheInformationLines)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const THistogramArea &area = *window->pnlHystogram;
    EXPECT_EQ(area.lblStatistics->text(),
              QStringLiteral("chi-square: 1.15; df 4; p 0.887 \u00B7 G-square: 1.69; df 4; p 0.793 \u00B7 effect size w: "
                             "0.535 \u00B7 dispersion: not defined (fewer than two texts); texts 1 \u00B7 warning: "
                             "expected count below 5 in 5 of 5 bins: the p-values are approximate"));
    EXPECT_GT(area.lblStatistics->y(), area.lblTotal2->y());
    EXPECT_LT(area.lblStatistics->y(), area.crtMain->y());
    EXPECT_EQ(unnamedControls(*window), QStringList());
}

TEST_F(ResultsWindowTest, RestoredDistributionHasNoExpectedCountsAndSaysSo)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    const QByteArray hidden = workspaceElement(*window);
    window->miExpectedCounts->trigger();
    // The workspace file stays as it was: the choice and the baseline are not stored.
    const QByteArray shown = workspaceElement(*window);
    EXPECT_EQ(shown, hidden);

    XmlDocument workspace = XmlDocument::fromBytes(shown, QStringLiteral("workspace"));
    LoadFileNamesCacheFromXml(workspace.needTop(QStringLiteral("FNCache")));
    auto restored = std::make_unique<TResultsDocument>();
    restored->LoadSettingsFromXML(workspace.needTop(QStringLiteral("ResultsForm")));
    auto *reopened = qobject_cast<TfrmResults *>(OpenResultsWindow(main.get(), std::move(restored)));
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->miExpectedCounts->isEnabled());
    EXPECT_FALSE(reopened->miExpectedCounts->isChecked());
    EXPECT_FALSE(reopened->pnlHystogram->crtMain->expectedSeries());
    reopened->miExpectedCountsClick(true);
    EXPECT_FALSE(reopened->pnlHystogram->crtMain->expectedCountsShown());
    EXPECT_FALSE(reopened->pnlHystogram->crtMain->chart()->legend()->isVisible());
    EXPECT_EQ(reopened->pnlHystogram->lblStatistics->text(),
              QStringLiteral("statistics: not defined (no baseline: the distribution was not made by a search)"));
}

} // namespace
