#pragma once
// Distributions as tidy data: one CSV record per bin, each naming its distribution field
// by field, so that every bin of a search loads as one row of a data frame.
//
//   pattern,unit,text,section,bin,label,observed
//   with statistics also: expected,ratio,residual,chi2,df,p,g2,w,dp,dpnorm
//
// unit is sentence, paragraph, section or text; text and section are empty for a
// distribution over the whole corpus; bin counts from 1 in bin order. expected, ratio
// and residual are the bin's, the rest the distribution's own (chi-square, its degrees
// of freedom and p-value, G-square, Cohen's w, DP and DPnorm), repeated on each of its
// rows. A value that is not defined is empty. Numbers are not rounded (CsvNumber).

#include <QString>
#include <QStringList>

class TResultsDocument;

// The header record.
QString DistributionCsvHeader(bool statistics);

// Appends the records of one distribution's bins.
void AppendDistributionCsvRecords(const TResultsDocument &document, const QString &pattern, bool statistics,
                                  QStringList &records);
