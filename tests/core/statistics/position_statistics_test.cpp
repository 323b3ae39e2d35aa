// Expected counts, residuals, chi-square, G-square and w, computed by hand. The
// p-values come from the closed forms of the chi-square survival function, so they
// check the distribution without using it: df 1: erfc(sqrt(x/2)); df 2: exp(-x/2);
// df 3: erfc(sqrt(x/2)) + sqrt(2x/pi) exp(-x/2).

#include "core/statistics/position_statistics.h"

#include "core/search/bin_set.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// With one degree of freedom chi-square is the square of a standard normal value, so exceeding x
// means |Z| > sqrt(x), which is erfc(sqrt(x / 2)). At x = 0 it gives 1, as the perfect fit needs.
double survivalDf1(double x)
{
    return std::erfc(std::sqrt(x / 2));
}

// For two degrees of freedom the tail is a plain exponential: x = 34 gives exp(-17), about 4.1e-8.
double survivalDf2(double x)
{
    return std::exp(-x / 2);
}

// The form for one degree of freedom plus the term that two more degrees add. At x = 24 the parts
// are about 1e-6 and 2.4e-5, together 2.5e-5.
double survivalDf3(double x)
{
    return std::erfc(std::sqrt(x / 2)) + std::sqrt(2 * x / std::numbers::pi) * std::exp(-x / 2);
}

// One row of hand-worked input and results. The four vectors run in parallel, one entry per bin,
// and must have the same length because the test indexes them all by the bins of observed.
struct FitCase {
    const char *name;
    std::vector<qint64> observed;
    std::vector<qint64> baseline;
    std::vector<double> expected;
    // (observed - expected) / sqrt(expected). Where the expected count is 0 the entry only fills
    // the place and is not compared.
    std::vector<double> residuals;
    double chiSquare;
    double gSquare;
    int df;
    // Must be the closed form for the df above; nothing links the two, so a row that changes df
    // has to change this as well.
    double (*survival)(double);
    // Bins with an expected count below 5 but above 0: for 4, 2, 0 the row expects 2, not 3.
    int lowExpectedBins;
};

const FitCase FitCases[] = {
    // n = 50, B = 400: E = 50 * (100, 100, 200) / 400 = 12.5, 12.5, 25.
    // Residuals 17.5 / sqrt 12.5, -2.5 / sqrt 12.5, -15 / 5.
    // Chi-square 17.5^2 / 12.5 + 2.5^2 / 12.5 + 15^2 / 25 = 24.5 + 0.5 + 9 = 34.
    // G-square 2 (30 ln 2.4 + 10 ln 0.8 + 10 ln 0.4).
    {"a preference for the first bin", {30, 10, 10}, {100, 100, 200}, {12.5, 12.5, 25},
     {17.5 / std::sqrt(12.5), -2.5 / std::sqrt(12.5), -3}, 34,
     2 * (30 * std::log(2.4) + 10 * std::log(0.8) + 10 * std::log(0.4)), 2, survivalDf2, 0},
    // Every match in one bin. n = 8, B = 100: E = 2 in each bin, all below 5.
    // Chi-square 6^2 / 2 + 3 * 2^2 / 2 = 18 + 6 = 24; G-square 2 * 8 ln(8 / 2), the
    // empty bins adding nothing.
    {"every match in one bin", {8, 0, 0, 0}, {25, 25, 25, 25}, {2, 2, 2, 2},
     {6 / std::sqrt(2), -std::sqrt(2), -std::sqrt(2), -std::sqrt(2)}, 24, 16 * std::log(4), 3, survivalDf3, 4},
    // Observed as expected: E = 30 * (1, 2) / 3 = 10, 20; both statistics 0, p 1.
    {"a perfect fit", {10, 20}, {1, 2}, {10, 20}, {0, 0}, 0, 0, 1, survivalDf1, 0},
    // A bin without words (E = 0) takes no part: df = 2 - 1. n = 6, B = 4 + 2:
    // E = 4, 2, 0 (two below 5). Chi-square 2^2 / 4 + 2^2 / 2 = 3; G-square
    // 2 (6 ln 1.5 + 0).
    {"a bin no word falls into", {6, 0, 0}, {4, 2, 0}, {4, 2, 0}, {1, -std::sqrt(2), 0}, 3, 12 * std::log(1.5), 1,
     survivalDf1, 2},
};

TEST(PositionStatistics, ComputesExpectedCountsAndTestsByHand)
{
    for (const FitCase &c : FitCases) {
        SCOPED_TRACE(c.name);
        const PositionStatistics statistics = ComputePositionStatistics(c.observed, c.baseline);
        // Everything checked below comes from this one call, so each row tests the expected
        // counts, both statistics and the effect size on the same input.
        ASSERT_TRUE(statistics.testNotDefined.isEmpty()) << statistics.testNotDefined.toStdString();
        ASSERT_EQ(statistics.bins.size(), c.observed.size());
        for (size_t i = 0; i < c.observed.size(); ++i) {
            const BinStatistics &bin = statistics.bins[i];
            // The expected count is there even when it is 0; only the values that divide by it are
            // missing.
            EXPECT_NEAR(*bin.expected, c.expected[i], 1e-12) << "bin " << i;
            if (c.expected[i] > 0) {
                EXPECT_NEAR(*bin.ratio, double(c.observed[i]) / c.expected[i], 1e-12) << "bin " << i;
                EXPECT_NEAR(*bin.residual, c.residuals[i], 1e-12) << "bin " << i;
            } else {
                // Both would divide by an expected count of 0, so they have to be empty rather
                // than infinite or NaN.
                EXPECT_FALSE(bin.ratio.has_value()) << "bin " << i;
                EXPECT_FALSE(bin.residual.has_value()) << "bin " << i;
            }
        }
        EXPECT_NEAR(*statistics.chiSquare.statistic, c.chiSquare, 1e-9);
        EXPECT_NEAR(*statistics.gSquare.statistic, c.gSquare, 1e-9);
        EXPECT_EQ(statistics.chiSquare.df, c.df);
        EXPECT_EQ(statistics.gSquare.df, c.df);
        // Relative: the p-values run down to 1e-8.
        EXPECT_NEAR(*statistics.chiSquare.p / c.survival(c.chiSquare), 1, 1e-9);
        // G-square has its own p-value from the same df. For the perfect fit the logarithms are ln
        // 1 = 0, so the statistic is 0 and the ratio compares 1 with 1.
        EXPECT_NEAR(*statistics.gSquare.p / c.survival(c.gSquare), 1, 1e-9);
        // w = sqrt(chi-square / n), where n is the number of matches and not of baseline words:
        // sqrt(24 / 8) = 1.732 for the row with every match in one bin.
        EXPECT_NEAR(*statistics.effectSize, std::sqrt(c.chiSquare / double(statistics.matches)), 1e-12);
        EXPECT_EQ(statistics.lowExpectedBins, c.lowExpectedBins);
    }
}

TEST(PositionStatistics, WarnsWhenExpectedCountsAreSmall)
{
    // E = 8 * 25 / 100 = 2 in each of the four bins. In the call after it the smallest expected
    // count is 12.5, so the warning is empty.
    EXPECT_EQ(ComputePositionStatistics({8, 0, 0, 0}, {25, 25, 25, 25}).warning(),
              QStringLiteral("expected count below 5 in 4 of 4 bins: the p-values are approximate"));
    EXPECT_EQ(ComputePositionStatistics({30, 10, 10}, {100, 100, 200}).warning(), QString());
}

// The two reasons are separate because expected counts need only matches and a baseline, while the
// tests also need at least two bins with words and no match in a bin without words.
struct UndefinedCase {
    const char *name;
    std::vector<qint64> observed;
    std::vector<qint64> baseline;
    const char *expectedReason;   // null: expected counts are defined
    const char *testReason;
};

// Rows that meet two conditions fix which is reported: an empty baseline comes before missing
// matches. In the last row only one bin has words, but the match in the wordless bin is the reason
// given, since its chi-square term would divide by E = 0.
const UndefinedCase UndefinedCases[] = {
    {"no baseline counted", {1, 2}, {}, NoBaselineReason, NoBaselineReason},
    {"baseline of other bins", {1, 2}, {5}, NoBaselineReason, NoBaselineReason},
    {"no matches", {0, 0}, {3, 4}, NoMatchesReason, NoMatchesReason},
    {"empty baseline", {1, 2}, {0, 0}, EmptyBaselineReason, EmptyBaselineReason},
    {"empty baseline and no matches", {0, 0}, {0, 0}, EmptyBaselineReason, EmptyBaselineReason},
    {"one bin", {5}, {10}, nullptr, OneBinReason},
    {"words in one bin only", {4, 0}, {10, 0}, nullptr, OneBinWithWordsReason},
    {"matches where no word stands", {3, 1}, {10, 0}, nullptr, MatchesWithoutWordsReason},
};

TEST(PositionStatistics, SaysWhatIsNotDefinedInsteadOfANumber)
{
    for (const UndefinedCase &c : UndefinedCases) {
        SCOPED_TRACE(c.name);
        const PositionStatistics statistics = ComputePositionStatistics(c.observed, c.baseline);
        // A null expectedReason turns into a null QString, which equals an empty one, so those
        // rows check that no reason is given.
        EXPECT_EQ(statistics.expectedNotDefined, QString::fromLatin1(c.expectedReason));
        EXPECT_EQ(statistics.testNotDefined, QString::fromLatin1(c.testReason));
        // The bins are present even when nothing could be computed, so front() is valid here; each
        // row needs at least one observed count.
        EXPECT_EQ(statistics.bins.front().expected.has_value(), c.expectedReason == nullptr);
        EXPECT_FALSE(statistics.chiSquare.statistic.has_value());
        EXPECT_FALSE(statistics.chiSquare.p.has_value());
        EXPECT_FALSE(statistics.gSquare.statistic.has_value());
        EXPECT_FALSE(statistics.effectSize.has_value());
        // The warning speaks of p-values, so without a test there is none, even for {4, 0} over
        // {10, 0}, where E = 4 is below 5.
        EXPECT_EQ(statistics.warning(), QString());
    }
}

// The same input stands in UndefinedCases as "one bin": its test is not defined, while its
// expected count is.
TEST(PositionStatistics, OneBinStillHasItsExpectedCount)
{
    // E = 5 * 10 / 10: the bin holds all there is, so O/E 1 and residual 0.
    const PositionStatistics statistics = ComputePositionStatistics({5}, {10});
    EXPECT_DOUBLE_EQ(*statistics.bins.front().expected, 5);
    EXPECT_DOUBLE_EQ(*statistics.bins.front().ratio, 1);
    EXPECT_DOUBLE_EQ(*statistics.bins.front().residual, 0);
}

TEST(PositionStatistics, OfABinSetUseItsMatchCountsAndBaseline)
{
    TBinSet set;
    // Gives bin 0 for the first position and bin 1 for Other. The matches are added to the bins
    // directly, so their own positions play no part in where they are counted.
    set.PrepareBinsFromString(QStringLiteral("1 Other"));
    for (int i = 0; i < 3; ++i)
        set.GetBin(0).AddMatch(TMatch());
    set.GetBin(1).AddMatch(TMatch());
    // The matches are already there, so the missing baseline is the only thing that keeps the
    // expected counts undefined.
    EXPECT_EQ(ComputePositionStatistics(set).expectedNotDefined, QString::fromLatin1(NoBaselineReason));

    // n = 4, B = 40: E = 4 * 10 / 40 = 1 and 3.
    set.Baseline.binWords = {10, 30};
    const PositionStatistics statistics = ComputePositionStatistics(set);
    // The sum of the bins' own counts, 3 + 1, just as the 40 below is the sum of binWords.
    EXPECT_EQ(statistics.matches, 4);
    EXPECT_EQ(statistics.baselineWords, 40);
    EXPECT_DOUBLE_EQ(*statistics.bins[0].expected, 1);
    EXPECT_DOUBLE_EQ(*statistics.bins[1].expected, 3);
}

} // namespace
