#pragma once
// Whether several groups (patterns, or one pattern over subcorpora) stand alike in
// their units: one row of bin counts per group, over the same bins, tested with
// Pearson's chi-square test of homogeneity.
//
//   O = a group's count in a bin      r = the group's matches in the bins
//   c = the bin's count over groups   n = all matches in the bins
//   E = r * c / n                     adjusted residual = (O - E) / sqrt(E (1 - r/n) (1 - c/n))
//   chi-square = sum (O - E)^2 / E over the cells with E > 0
//   df = (groups with matches - 1) * (bins with matches - 1)
//   Cramer's V = sqrt(chi-square / (n * min(groups with matches - 1, bins with matches - 1)))
//
// A group without matches in the bins, and a bin no group has a match in, take no
// part in the test (their E is 0). A share is a group's count in a bin as a
// percentage of the group's matches in the bins, so groups of different size compare;
// the rate per million words is the group's matches (all of them, in a bin or not)
// per million words searched. What cannot be computed is left empty with the reason.

#include "core/search/bin_set.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

struct ComparisonGroup {
    QString name;
    std::vector<qint64> observed;     // per bin, in bin order
    qint64 matches = 0;               // TotalMatches of the group's search
    qint64 words = 0;                 // TotalWords of the group's search
};

struct ComparisonTable {
    TBinSetKind kind = bskSentence;
    QStringList labels;               // of the bins, in bin order
    std::vector<ComparisonGroup> groups;

    // Computed by CompareGroups; per group, then per bin.
    std::vector<std::vector<std::optional<double>>> shares;   // %, empty when r = 0
    std::vector<std::optional<double>> perMillion;           // empty when the group has no words
    std::vector<std::vector<std::optional<double>>> expected; // empty when n = 0
    std::vector<std::vector<std::optional<double>>> adjustedResiduals;  // empty when E = 0 or a factor is 0
    qint64 matchesInBins = 0;         // n
    std::optional<double> chiSquare;
    std::optional<double> p;
    int df = 0;
    std::optional<double> cramersV;
    QString notDefined;               // why the test is not defined; empty when it is

    qint64 groupMatchesInBins(size_t group) const;
};

// The reasons given for a test that is not defined (besides NoMatchesReason and
// OneBinReason of the positional statistics).
extern const char *const OneGroupReason;
extern const char *const OneGroupWithMatchesReason;
extern const char *const OneBinWithMatchesReason;

// Fills the computed members of a table whose kind, labels and groups are set (every
// group with one count per label).
ComparisonTable CompareGroups(ComparisonTable table);

// "sentence", "paragraph", "section" or "text".
QString ComparisonUnitName(TBinSetKind kind);
