#pragma once
// --statistics and --format json: the positional statistics of every distribution the
// search opened, as lines after each table or as one JSON document.

#include <QByteArray>
#include <QString>
#include <QStringList>

class TChldForms;
class TResultsDocument;

// Appends the statistics lines of one distribution (StatisticsLines).
void AppendStatisticsLines(TResultsDocument &document, QStringList &lines);

// {"pattern": P, "distributions": [...]}: every distribution of the registry, oldest
// first, as DistributionJson gives it; indented, ending with a line feed.
QByteArray DistributionsJsonDocument(const TChldForms &registry, const QString &pattern);
