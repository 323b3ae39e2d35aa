#pragma once
// Statistics of a distribution's bin frequencies (how many matches fell into each bin),
// not of positions.

#include <QString>

class TBinSet;

// The sum of the bins' counts divided by the number of bins. A set without bins has no
// mean: ConversionError.
double CalcMean(const TBinSet &binSet);

// The median count: the middle count of the counts in ascending order, or the mean of
// the two middle ones for an even number of bins (3 and 4 give 3.5); 0 without bins.
double CalcMedian(const TBinSet &binSet);
