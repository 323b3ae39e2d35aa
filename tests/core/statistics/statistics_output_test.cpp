// The statistics lines after a distribution table and the JSON object of a
// distribution, over one hand-computed distribution: bins 1, 2 and Other holding 30,
// 10 and 10 matches; 100, 100 and 200 baseline words; three texts of 200, 120 and 80
// words holding 25, 25 and 0 matches.
//   E = 50 * (100, 100, 200) / 400 = 12.5, 12.5, 25; O/E = 2.4, 0.8, 0.4
//   residuals 17.5 / sqrt 12.5 = 4.94975, -2.5 / sqrt 12.5 = -0.707107, -15 / 5 = -3
//   chi-square 24.5 + 0.5 + 9 = 34, df 2, p = exp(-34 / 2) = 4.13994e-08
//   G-square 2 (30 ln 2.4 + 10 ln 0.8 + 10 ln 0.4) = 29.7394, p = exp(-29.7394 / 2)
//   w = sqrt(34 / 50) = 0.824621
//   shares of words .5 .3 .2, of matches .5 .5 0: DP = .4 / 2 = .2, DPnorm = .2 / .8

#include "core/statistics/statistics_json.h"
#include "core/statistics/statistics_text.h"

#include "core/results/bin_set_builder.h"
#include "core/results/results_document.h"
#include "support/qt_print.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <cmath>

namespace {

std::unique_ptr<TResultsDocument> handComputedDistribution()
{
    TBinSet set = makeBinSet({{btPosFromBegin, 1, -1, 30}, {btPosFromBegin, 2, -1, 10}, {btOther, -1, -1, 10}});
    set.Pattern = QStringLiteral("however");
    set.TotalMatches = 50;
    set.TotalWords = 400;
    set.Baseline.binWords = {100, 100, 200};
    set.Baseline.parts = {{QStringLiteral("a.txt"), 200, 25},
                          {QStringLiteral("b.txt"), 120, 25},
                          {QStringLiteral("c.txt"), 80, 0}};
    return TResultsDocument::CreateFromBinSet(set, QStringLiteral("."));
}

TEST(StatisticsOutput, LinesShowTheHandComputedNumbers)
{
    const QStringList expected{
        "statistics: 50 matches in the bins, 400 words of the searched units in the bins",
        "position,observed,expected,observed/expected,residual",
        "1,30,12.5,2.4,4.94975",
        "2,10,12.5,0.8,-0.707107",
        "P,10,25,0.4,-3",
        "chi-square: 34; df 2; p 4.13994e-08",
        "G-square: 29.7394; df 2; p 3.48468e-07",
        "effect size w: 0.824621",
        "dispersion: DP 0.2; DPnorm 0.25; texts 3",
    };
    EXPECT_EQ(StatisticsLines(*handComputedDistribution()), expected);
}

TEST(StatisticsOutput, LinesSayWhatIsNotDefined)
{
    // Without a baseline (a distribution restored from a workspace) nothing is computed.
    TBinSet set = makeBinSet({{btPosFromBegin, 1, -1, 2}, {btOther, -1, -1, 0}});
    const QString reason = QStringLiteral("not defined (no baseline: the distribution was not made by a search)");
    const QStringList expected{
        "statistics: 2 matches in the bins, 0 words of the searched units in the bins",
        "expected counts: " + reason,
        "chi-square: " + reason,
        "G-square: " + reason,
        "effect size w: " + reason,
        "dispersion: " + reason + "; texts 0",
    };
    EXPECT_EQ(StatisticsLines(*TResultsDocument::CreateFromBinSet(set, QStringLiteral("."))), expected);
}

TEST(StatisticsOutput, LinesWarnOfSmallExpectedCountsAndMarkBinsWithoutWords)
{
    // n = 6, B = 6: E = 4, 2, 0; the last bin has no O/E and no residual.
    TBinSet set = makeBinSet({{btPosFromBegin, 1, -1, 6}, {btPosFromBegin, 2, -1, 0}, {btOther, -1, -1, 0}});
    set.Baseline.binWords = {4, 2, 0};
    const QStringList lines = StatisticsLines(*TResultsDocument::CreateFromBinSet(set, QStringLiteral(".")));
    EXPECT_TRUE(lines.contains(QStringLiteral("P,0,0,not defined,not defined"))) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.constLast(), QStringLiteral("warning: expected count below 5 in 2 of 3 bins: the p-values are "
                                                "approximate"));
}

TEST(StatisticsOutput, PValuesBeyondDoublePrecisionAreNotShownAsZero)
{
    EXPECT_EQ(FormatPValue(0), QStringLiteral("< 1e-300"));
    EXPECT_EQ(FormatPValue(1e-301), QStringLiteral("< 1e-300"));
    EXPECT_EQ(FormatPValue(2.5e-7), QStringLiteral("2.5e-07"));
}

TEST(StatisticsOutput, JsonCarriesTheHandComputedNumbers)
{
    const QJsonObject json = DistributionJson(*handComputedDistribution());
    // Through text and back, as a reader of the output gets it.
    const QJsonObject distribution = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();

    EXPECT_EQ(distribution["title"].toString(), QStringLiteral("\"however\" distribution in sentences"));
    EXPECT_EQ(distribution["labels"].toArray(), (QJsonArray{"1", "2", "P"}));
    EXPECT_EQ(distribution["observed"].toArray(), (QJsonArray{30, 10, 10}));
    EXPECT_EQ(distribution["baseline"].toArray(), (QJsonArray{100, 100, 200}));
    EXPECT_EQ(distribution["expected"].toArray(), (QJsonArray{12.5, 12.5, 25}));
    EXPECT_EQ(distribution["ratios"].toArray(), (QJsonArray{2.4, 0.8, 0.4}));
    EXPECT_DOUBLE_EQ(distribution["residuals"].toArray().at(2).toDouble(), -3);
    EXPECT_DOUBLE_EQ(distribution["mean"].toDouble(), 50.0 / 3);
    EXPECT_DOUBLE_EQ(distribution["median"].toDouble(), 10);
    EXPECT_EQ(distribution["totals"].toObject()["matches"].toInt(), 50);

    const QJsonObject statistics = distribution["statistics"].toObject();
    const QJsonObject chiSquare = statistics["chiSquare"].toObject();
    EXPECT_NEAR(chiSquare["value"].toDouble(), 34, 1e-12);
    EXPECT_EQ(chiSquare["df"].toInt(), 2);
    EXPECT_NEAR(chiSquare["p"].toDouble() / std::exp(-17), 1, 1e-9);
    EXPECT_NEAR(statistics["effectSizeW"].toDouble(), std::sqrt(0.68), 1e-12);
    EXPECT_TRUE(statistics["testNotDefined"].isNull());
    EXPECT_TRUE(statistics["warning"].isNull());
    const QJsonObject dispersion = statistics["dispersion"].toObject();
    EXPECT_NEAR(dispersion["dp"].toDouble(), 0.2, 1e-12);
    EXPECT_NEAR(dispersion["dpNorm"].toDouble(), 0.25, 1e-12);
    EXPECT_EQ(dispersion["parts"].toArray().at(1).toObject()["words"].toInt(), 120);
}

TEST(StatisticsOutput, JsonGivesNullAndTheReasonForWhatIsNotDefined)
{
    TBinSet set = makeBinSet({{btPosFromBegin, 1, -1, 0}, {btOther, -1, -1, 0}});
    set.Baseline.binWords = {3, 4};
    const QJsonObject distribution = DistributionJson(*TResultsDocument::CreateFromBinSet(set, QStringLiteral(".")));
    EXPECT_EQ(distribution["expected"].toArray(), (QJsonArray{QJsonValue::Null, QJsonValue::Null}));
    const QJsonObject statistics = distribution["statistics"].toObject();
    EXPECT_EQ(statistics["expectedNotDefined"].toString(), QStringLiteral("no matches in the bins"));
    EXPECT_TRUE(statistics["chiSquare"].toObject()["value"].isNull());
    EXPECT_TRUE(statistics["chiSquare"].toObject()["p"].isNull());
    EXPECT_TRUE(statistics["effectSizeW"].isNull());
    EXPECT_EQ(statistics["dispersion"].toObject()["notDefined"].toString(), QStringLiteral("no matches"));
}

} // namespace
