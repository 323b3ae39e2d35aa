/*
 * Renders results documents as statistics, either as text lines added to a list the caller keeps
 * or as one JSON document built by walking the registry's children in index order.
 */
#include "statistics_output.h"

#include "core/shell/chld_forms.h"
#include "core/shell/document_access.h"
#include "core/statistics/statistics_json.h"
#include "core/statistics/statistics_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

void AppendStatisticsLines(TResultsDocument &document, QStringList &lines)
{
    lines += StatisticsLines(document);
}

QByteArray DistributionsJsonDocument(const TChldForms &registry, const QString &pattern)
{
    QJsonArray distributions;
    for (int i = 0; i < registry.MDIChildCount(); ++i) {
        // A child that offers no results access gives a null cast and is skipped, so the array may
        // be shorter than the child count, or empty.
        auto *results = dynamic_cast<TResultsDocumentAccess *>(registry.child(i));
        if (results)
            distributions.append(DistributionJson(results->resultsDocument()));
    }
    const QJsonObject root{{QStringLiteral("pattern"), pattern}, {QStringLiteral("distributions"), distributions}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
