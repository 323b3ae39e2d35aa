/*
 * Turns the distributions of the registry into one CSV or JSON byte array, and appends statistics
 * lines to a text table. Both documents walk the registry through forEachDistribution, so they
 * hold the same distributions in the same order; the formatting of each is left to the statistics
 * modules.
 */
#include "statistics_output.h"

#include "core/shell/chld_forms.h"
#include "core/shell/document_access.h"
#include "core/statistics/distribution_csv.h"
#include "core/statistics/statistics_json.h"
#include "core/statistics/statistics_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

void AppendStatisticsLines(TResultsDocument &document, QStringList &lines)
{
    lines += StatisticsLines(document);
}

namespace {

// Every distribution of the registry, oldest first.
template <typename Visit>
void forEachDistribution(const TChldForms &registry, Visit visit)
{
    // RegistryBinShapes loops and filters the same way; change both together, or the bins in the
    // merge record no longer line up with the distributions.
    for (int i = 0; i < registry.MDIChildCount(); ++i) {
        if (auto *results = dynamic_cast<TResultsDocumentAccess *>(registry.child(i)))
            visit(results->resultsDocument());
    }
}

} // namespace

QByteArray DistributionsCsvDocument(const TChldForms &registry, const QString &pattern, bool statistics)
{
    // The header goes in first, so a registry without distributions still gives a table with its
    // column names.
    QStringList records{DistributionCsvHeader(statistics)};
    forEachDistribution(registry, [&](const TResultsDocument &document) {
        AppendDistributionCsvRecords(document, pattern, statistics, records);
    });
    QByteArray bytes;
    for (const QString &record : records)
        bytes += record.toUtf8() + '\n';
    return bytes;
}

QByteArray DistributionsJsonDocument(const TChldForms &registry, const QString &pattern, const QJsonObject &merge)
{
    QJsonArray distributions;
    forEachDistribution(registry,
                        [&](const TResultsDocument &document) { distributions.append(DistributionJson(document)); });
    QJsonObject root{{QStringLiteral("pattern"), pattern}, {QStringLiteral("distributions"), distributions}};
    if (!merge.isEmpty())
        root.insert(QStringLiteral("merge"), merge);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
