/*
 * Compares each text's share of the matches with its share of the words, and reduces the
 * differences to one deviation and a scaled form of it. The overload for a bin set first checks
 * that a baseline was counted, then passes on its parts.
 */
#include "core/statistics/dispersion.h"

#include "core/search/bin_set.h"
#include "core/statistics/position_statistics.h"

#include <algorithm>
#include <cmath>

const char *const NoTextMatchesReason = "no matches";
const char *const OneTextReason = "fewer than two texts";
const char *const NoWordsReason = "the texts have no words";

Dispersion ComputeDispersion(const std::vector<TextShare> &parts)
{
    std::vector<TextShare> taking;
    qint64 words = 0;
    qint64 matches = 0;
    for (const TextShare &part : parts) {
        if (part.words <= 0 && part.matches <= 0)
            continue;
        taking.push_back(part);
        words += part.words;
        matches += part.matches;
    }
    Dispersion dispersion;
    // Set before the checks, so the number of texts is known even when the deviation is not
    // defined.
    dispersion.texts = int(taking.size());
    if (matches <= 0)
        dispersion.notDefined = QString::fromLatin1(NoTextMatchesReason);
    else if (taking.size() < 2)
        dispersion.notDefined = QString::fromLatin1(OneTextReason);
    else if (words <= 0)
        dispersion.notDefined = QString::fromLatin1(NoWordsReason);
    if (!dispersion.notDefined.isEmpty())
        return dispersion;

    double deviation = 0;
    double smallestShare = 1;
    // Texts of 100 and 300 words with 3 and 1 matches have word shares 0.25 and 0.75 and match
    // shares 0.75 and 0.25. The differences add up to 1, so dp is 0.5 and dpNorm is 0.5 / 0.75,
    // about 0.67.
    for (const TextShare &part : taking) {
        const double share = double(part.words) / double(words);
        deviation += std::abs(double(part.matches) / double(matches) - share);
        smallestShare = std::min(smallestShare, share);
    }
    dispersion.dp = deviation / 2;
    // Two or more texts with words leave the smallest share below 1.
    dispersion.dpNorm = *dispersion.dp / (1 - smallestShare);
    return dispersion;
}

Dispersion ComputeDispersion(const TBinSet &set)
{
    if (!set.Baseline.counted(set.Count())) {
        Dispersion dispersion;
        dispersion.notDefined = QString::fromLatin1(NoBaselineReason);
        return dispersion;
    }
    return ComputeDispersion(set.Baseline.parts);
}
