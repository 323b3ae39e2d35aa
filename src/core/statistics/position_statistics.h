#pragma once
// Whether a distribution's shape is a positional preference or what any word would
// show in the same units: its bin counts against expected counts from the all-words
// baseline (DistributionBaseline), with Pearson's chi-square and the log-likelihood
// ratio G-square as goodness-of-fit tests and Cohen's w as the effect size.
//
//   n = matches in the bins, B = baseline words in the bins, b = a bin's baseline
//   E = n * b / B           O/E           residual = (O - E) / sqrt(E)
//   chi-square = sum (O - E)^2 / E        G-square = 2 * sum O * ln(O / E)
//   df = (bins with E > 0) - 1            p from the chi-square distribution with df
//   w = sqrt(chi-square / n)
//
// Bins with E = 0 (no word can stand there) take no part in the tests. Matches that
// fall outside every bin take no part either: both n and B count only what the bins
// hold, so the test asks where the matches stand among the places the bins cover.
// What cannot be computed is left empty with the reason, never given as a number.

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class TBinSet;

struct BinStatistics {
    qint64 observed = 0;
    qint64 baseline = 0;
    std::optional<double> expected;
    std::optional<double> ratio;      // O / E, when E > 0
    std::optional<double> residual;   // (O - E) / sqrt(E), when E > 0
};

struct GoodnessOfFit {
    std::optional<double> statistic;
    std::optional<double> p;          // probability of a statistic this large by chance
    int df = 0;
};

struct PositionStatistics {
    std::vector<BinStatistics> bins;
    qint64 matches = 0;               // n
    qint64 baselineWords = 0;         // B
    QString expectedNotDefined;       // why there are no expected counts; empty when there are
    QString testNotDefined;           // why there are no tests; empty when there are
    GoodnessOfFit chiSquare;
    GoodnessOfFit gSquare;
    std::optional<double> effectSize; // w
    int lowExpectedBins = 0;          // bins with 0 < E < 5

    // "expected count below 5 in 2 of 5 bins: the p-values are approximate", or empty.
    QString warning() const;
};

// The reasons given for what is not defined.
extern const char *const NoBaselineReason;         // a distribution not made by a search
extern const char *const NoMatchesReason;
extern const char *const EmptyBaselineReason;
extern const char *const OneBinReason;
extern const char *const OneBinWithWordsReason;
extern const char *const MatchesWithoutWordsReason;

// `observed` and `baseline` per bin, in bin order; an empty or mismatched `baseline`
// means none was counted.
PositionStatistics ComputePositionStatistics(const std::vector<qint64> &observed,
                                             const std::vector<qint64> &baseline);
// The same for a bin set's match counts and its baseline.
PositionStatistics ComputePositionStatistics(const TBinSet &set);
// The expected count of every bin of `set`, in bin order; empty when there are none
// (expectedNotDefined gives the reason).
std::vector<double> ExpectedCounts(const TBinSet &set);
