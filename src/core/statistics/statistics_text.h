#pragma once
// The statistics of a distribution as text: the lines the command-line tool prints
// after the distribution's table, the one line the distribution window shows under its
// information lines, and the lines of the window's "Data with Statistics (.csv)".
//
// Lines after a table ("label,count" lines):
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
// Numbers have up to six significant digits (three in the window's line) and a full
// stop as decimal point, whatever the locale. What cannot be computed reads "not
// defined (reason)"; without expected counts the bin lines are left out; the warning
// line is there only when it applies.

#include <QString>
#include <QStringList>

class TResultsDocument;

// Up to `significantDigits` digits: 12.5, 4.94975, -0.707107, 4.13994e-08.
QString FormatStatistic(double value, int significantDigits = 6);
// As FormatStatistic, but "< 1e-300" below 1e-300, where a p-value has run out of
// precision (it may even be 0).
QString FormatPValue(double p, int significantDigits = 6);

QStringList StatisticsLines(const TResultsDocument &document);

// The window's line, the tests, the dispersion and the warning of StatisticsLines
// joined by " · ", with three significant digits:
//   chi-square: 34; df 2; p 4.14e-08 · G-square: 29.7; df 2; p 3.48e-07 · effect size w: 0.825 · ...
// When the tests are not defined, "statistics: not defined (reason)" stands for all
// three, and the dispersion follows only when it is not undefined for the same reason.
QString StatisticsLine(const TResultsDocument &document);

// "Data with Statistics (.csv)": comma-separated, six significant digits.
//
//   position,observed,expected,observed/expected,residual
//   1,30,12.5,2.4,4.94975                 every bin, "not defined" where a value is not
//                                         (empty line)
//   statistic,value,df,p
//   matches in the bins,50,,
//   words of the searched units in the bins,400,,
//   chi-square,34,2,4.13994e-08
//   G-square,29.7394,2,3.48468e-07
//   effect size w,0.824621,,
//   DP,0.2,,
//   DPnorm,0.25,,
//   texts,3,,
//   warning,expected count below 5 in 2 of 3 bins: the p-values are approximate,,
//
// A statistic that is not defined has the value "not defined (reason)" and no df or p;
// the warning row is there only when it applies. A bin's label is quoted where it needs
// it (CsvField); the other cells are the program's own texts, without comma or quote.
QStringList StatisticsDataLines(const TResultsDocument &document);
// Writes StatisticsDataLines as a text-lines file (UTF-8 with mark, LF after every
// line), completely or not at all. Throws FileError.
void SaveStatisticsDataFile(const TResultsDocument &document, const QString &path);
