#pragma once
// --statistics, --format json and --format csv: every distribution the search opened
// with its positional statistics, as lines after each table, one JSON document or one
// CSV record per bin.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class TChldForms;
class TResultsDocument;

// Appends the statistics lines of one distribution (StatisticsLines).
void AppendStatisticsLines(TResultsDocument &document, QStringList &lines);

// --format csv: the header, then one record per bin of every distribution of the
// registry, oldest first (distribution_csv.h), each ending with a line feed.
QByteArray DistributionsCsvDocument(const TChldForms &registry, const QString &pattern, bool statistics);

// {"pattern": P, "distributions": [...]}: every distribution of the registry, oldest
// first, as DistributionJson gives it, and "merge": `merge` unless it is empty
// (search_parts.h); indented, ending with a line feed.
QByteArray DistributionsJsonDocument(const TChldForms &registry, const QString &pattern,
                                     const QJsonObject &merge = {});
