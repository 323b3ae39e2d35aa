/*
 * Reduces a bin set to one number from the bins' counts alone; CalcMean reads the bins directly,
 * CalcMedian works on a copied list.
 */
#include "core/results/bin_frequencies.h"

#include "core/common/errors.h"
#include "core/search/bin_set.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<int> binCounts(const TBinSet &binSet)
{
    std::vector<int> counts;
    counts.reserve(size_t(binSet.Count()));
    for (const TBin &bin : binSet.BinList())
        counts.push_back(bin.Count());
    return counts;
}

}  // namespace

double CalcMean(const TBinSet &binSet)
{
    if (binSet.Count() == 0)
        throw ConversionError(QStringLiteral("a distribution without bins has no mean"));
    // A double sum keeps the division fractional: counts 3 and 4 give 7 / 2 = 3.5.
    double sum = 0;
    for (const TBin &bin : binSet.BinList())
        sum += bin.Count();
    return sum / binSet.Count();
}

double CalcMedian(const TBinSet &binSet)
{
    // Sorting the counts alone leaves the set's own bin order untouched.
    std::vector<int> counts = binCounts(binSet);
    const size_t n = counts.size();
    if (n == 0)
        return 0;
    std::sort(counts.begin(), counts.end());
    if (n % 2 == 1)
        return counts[n / 2];
    // Each count becomes a double before the addition, so two large counts cannot overflow int.
    // For 1, 3, 4, 9 the indexes 1 and 2 give 3.5.
    return (double(counts[n / 2 - 1]) + double(counts[n / 2])) / 2;
}
