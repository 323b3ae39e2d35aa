#pragma once
// How evenly a pattern's matches spread over the texts of a corpus, against each
// text's size in words (Gries's deviation of proportions):
//
//   s = a text's share of the words, v = its share of the matches
//   DP = sum |v - s| / 2                  0: as even as the sizes, towards 1: in few texts
//   DPnorm = DP / (1 - smallest s)        DP scaled to run from 0 to 1 on this corpus
//
// Texts without words and without matches take no part. What cannot be computed is
// left empty with the reason, never given as a number.

#include "core/statistics/distribution_baseline.h"

#include <QString>

#include <optional>
#include <vector>

class TBinSet;

struct Dispersion {
    int texts = 0;                  // texts that take part
    std::optional<double> dp;
    std::optional<double> dpNorm;
    QString notDefined;             // why DP is not defined; empty when it is
};

// The reasons given besides NoBaselineReason.
extern const char *const NoTextMatchesReason;
extern const char *const OneTextReason;
extern const char *const NoWordsReason;

Dispersion ComputeDispersion(const std::vector<TextShare> &parts);
// Over the texts (sections) a bin set covers; not defined without a baseline.
Dispersion ComputeDispersion(const TBinSet &set);
