/*
 * Tests observed bin counts against the counts the baseline words predict.
 * ComputePositionStatistics copies the counts into bins and settles whether expected counts exist;
 * fillExpected then derives them, and fillTests builds both test statistics and the effect size on
 * top. Each stage relies on the one before, and a reason text marks where the chain stopped. The
 * overloads for a bin set only gather its counts and baseline.
 */
#include "core/statistics/position_statistics.h"

#include "core/search/bin_set.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

const char *const NoBaselineReason = "no baseline: the distribution was not made by a search";
const char *const NoMatchesReason = "no matches in the bins";
const char *const EmptyBaselineReason = "no word of the searched units falls into these bins";
const char *const OneBinReason = "one bin";
const char *const OneBinWithWordsReason = "the words of the searched units fall into one bin only";
const char *const MatchesWithoutWordsReason = "matches in a bin that no word of the searched units falls into";

namespace {

// Cochran's rule of thumb for the chi-square approximation.
constexpr double LowExpectedCount = 5;

// The qint64 start value matters: std::accumulate adds in the type of its start value, so a plain
// 0 would sum in int.
qint64 sum(const std::vector<qint64> &values)
{
    return std::accumulate(values.begin(), values.end(), qint64(0));
}

// Needs df of at least 1, which testObstacle ensures by refusing fewer than two bins with words.
// The complement gives the upper tail directly and keeps very small p-values that 1 - cdf would
// round away.
GoodnessOfFit fitOf(double statistic, int df)
{
    const boost::math::chi_squared_distribution<double> distribution(df);
    return {statistic, boost::math::cdf(boost::math::complement(distribution, statistic)), df};
}

QString reason(const char *text)
{
    return QString::fromLatin1(text);
}

// Expected counts, ratios and residuals, once n and B are known to be positive.
void fillExpected(PositionStatistics &statistics)
{
    // With 6 and 4 matches over baselines of 30 and 70 words, the expected counts are 3 and 7. The
    // first bin gets ratio 2 and residual 3 / sqrt(3), about 1.73, and counts as a low one.
    for (BinStatistics &bin : statistics.bins) {
        const double expected = double(statistics.matches) * double(bin.baseline) / double(statistics.baselineWords);
        bin.expected = expected;
        if (expected > 0) {
            bin.ratio = double(bin.observed) / expected;
            bin.residual = (double(bin.observed) - expected) / std::sqrt(expected);
            if (expected < LowExpectedCount)
                ++statistics.lowExpectedBins;
        }
    }
}

// Why the tests cannot be made, or empty.
QString testObstacle(const PositionStatistics &statistics, int binsWithWords)
{
    if (statistics.bins.size() == 1)
        return reason(OneBinReason);
    // fillTests leaves bins without words out of its sums, so matches in such a bin would vanish
    // from the statistics unnoticed. Reading the expected count is valid because fillExpected has
    // set it for each bin.
    for (const BinStatistics &bin : statistics.bins)
        if (bin.observed > 0 && *bin.expected <= 0)
            return reason(MatchesWithoutWordsReason);
    if (binsWithWords < 2)
        return reason(OneBinWithWordsReason);
    return QString();
}

void fillTests(PositionStatistics &statistics)
{
    double chiSquare = 0;
    double gSquare = 0;
    int binsWithWords = 0;
    // For 6 and 4 matches against 3 and 7 expected, chi-square is 9/3 + 9/7, about 4.29, G-square
    // is about 3.84, df is 1 and the effect size is sqrt(4.29 / 10), about 0.65.
    for (const BinStatistics &bin : statistics.bins) {
        const double expected = *bin.expected;
        if (expected <= 0)
            continue;
        ++binsWithWords;
        const double difference = double(bin.observed) - expected;
        chiSquare += difference * difference / expected;
        // An empty bin adds nothing to G-square: O ln(O/E) tends to 0 with O.
        if (bin.observed > 0)
            gSquare += double(bin.observed) * std::log(double(bin.observed) / expected);
    }
    statistics.testNotDefined = testObstacle(statistics, binsWithWords);
    if (!statistics.testNotDefined.isEmpty())
        return;
    const int df = binsWithWords - 1;
    statistics.chiSquare = fitOf(chiSquare, df);
    // Rounding can leave a perfect fit a hair below zero.
    statistics.gSquare = fitOf(std::max(0.0, 2 * gSquare), df);
    statistics.effectSize = std::sqrt(chiSquare / double(statistics.matches));
}

} // namespace

QString PositionStatistics::warning() const
{
    // Low bins are counted before the tests are tried, so the count can be above zero with no
    // p-values to warn about.
    if (lowExpectedBins == 0 || !testNotDefined.isEmpty())
        return QString();
    return QStringLiteral("expected count below 5 in %1 of %2 bins: the p-values are approximate")
        .arg(lowExpectedBins)
        .arg(bins.size());
}

PositionStatistics ComputePositionStatistics(const std::vector<qint64> &observed, const std::vector<qint64> &baseline)
{
    PositionStatistics statistics;
    const bool counted = !baseline.empty() && baseline.size() == observed.size();
    // Bins are filled even without a baseline, so callers still get the observed counts; the
    // baseline of 0 is then only a filler.
    for (size_t i = 0; i < observed.size(); ++i)
        statistics.bins.push_back({observed[i], counted ? baseline[i] : 0, {}, {}, {}});
    statistics.matches = sum(observed);
    statistics.baselineWords = counted ? sum(baseline) : 0;
    if (!counted)
        statistics.expectedNotDefined = reason(NoBaselineReason);
    else if (statistics.baselineWords <= 0)
        statistics.expectedNotDefined = reason(EmptyBaselineReason);
    else if (statistics.matches <= 0)
        statistics.expectedNotDefined = reason(NoMatchesReason);
    if (!statistics.expectedNotDefined.isEmpty()) {
        // Without expected counts there are no tests either, so both carry the same reason.
        statistics.testNotDefined = statistics.expectedNotDefined;
        return statistics;
    }
    fillExpected(statistics);
    fillTests(statistics);
    return statistics;
}

PositionStatistics ComputePositionStatistics(const TBinSet &set)
{
    std::vector<qint64> observed;
    for (const TBin &bin : set.BinList())
        observed.push_back(bin.Count());
    // An empty list stands for a baseline that is missing or does not fit the bins, and leads to
    // NoBaselineReason.
    return ComputePositionStatistics(observed, set.Baseline.counted(set.Count()) ? set.Baseline.binWords
                                                                                  : std::vector<qint64>());
}

std::vector<double> ExpectedCounts(const TBinSet &set)
{
    const PositionStatistics statistics = ComputePositionStatistics(set);
    std::vector<double> expected;
    if (!statistics.expectedNotDefined.isEmpty())
        return expected;
    // Past the check above, fillExpected has given each bin a value, possibly 0, so the result has
    // one entry per bin.
    for (const BinStatistics &bin : statistics.bins)
        expected.push_back(*bin.expected);
    return expected;
}
