#pragma once
// DistributionBaseline: what a distribution would show if every word of its units were
// a match. A search counts it in the same walk as the matches, over the same units,
// bins, exclusions and grouping, and keeps it with the bin set; expected counts and
// the tests against them (position_statistics.h) and the dispersion over texts
// (dispersion.h) are computed from it.
//
// A bin set read back from a workspace has no baseline (binWords empty): nothing
// stored in files carries it, so its statistics are "not defined".

#include <QString>
#include <QtGlobal>

#include <vector>

// One text the distribution covers (or one section, with a distribution per section):
// its counted words and matches, as they went into the totals.
struct TextShare {
    QString name;
    qint64 words = 0;
    qint64 matches = 0;
};

struct DistributionBaseline {
    // Per bin, in bin order: the words of the searched units that a one-word match at
    // their own place would have put into the bin. Empty: not counted.
    std::vector<qint64> binWords;
    // The texts (sections) in the order the search finished them.
    std::vector<TextShare> parts;

    bool counted(int binCount) const { return !binWords.empty() && binWords.size() == size_t(binCount); }
};
