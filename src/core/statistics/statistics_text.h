#pragma once
// The statistics of a distribution as text lines, printed by the command-line tool
// after the distribution's table ("label,count" lines):
//
//   statistics: 50 matches in the bins, 400 words of the searched units in the bins
//   position,observed,expected,observed/expected,residual
//   1,30,12.5,2.4,4.94975                          one line per bin, in bin order
//   chi-square: 34; df 2; p 4.13994e-08
//   G-square: 29.7394; df 2; p 3.49006e-07
//   effect size w: 0.824621
//   dispersion: DP 0.2; DPnorm 0.25; texts 3
//   warning: expected count below 5 in 2 of 3 bins: the p-values are approximate
//
// Numbers have up to six significant digits and a full stop as decimal point, whatever
// the locale. What cannot be computed reads "not defined (reason)"; without expected
// counts the bin lines are left out; the warning line is there only when it applies.

#include <QString>
#include <QStringList>

class TResultsDocument;

// Up to six significant digits: 12.5, 4.94975, -0.707107, 4.13994e-08.
QString FormatStatistic(double value);
// As FormatStatistic, but "< 1e-300" below 1e-300, where a p-value has run out of
// precision (it may even be 0).
QString FormatPValue(double p);

QStringList StatisticsLines(const TResultsDocument &document);
