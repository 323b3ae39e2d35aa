/*
 * Writes the concordance lines of the open distributions as CSV or JSON. Both writers share
 * forEachRecord, which walks the registry in index order and hands each record, with the unit of
 * its distribution, to a callback that appends it. The whole document is built in memory and
 * returned as bytes, while messages about unreadable files gather in the caller's list.
 */
#include "concordance_data.h"

#include "core/common/csv_text.h"
#include "core/results/concordance_records.h"
#include "core/results/results_document.h"
#include "core/shell/chld_forms.h"
#include "core/shell/document_access.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Calls `take(unit, record)` for every concordance line of every distribution.
template <typename Take>
void forEachRecord(const TChldForms &registry, QStringList &unreadable, Take take)
{
    for (int i = 0; i < registry.MDIChildCount(); ++i) {
        // A child that gives no access to a results document yields a null pointer here and is
        // passed over.
        auto *results = dynamic_cast<TResultsDocumentAccess *>(registry.child(i));
        if (!results)
            continue;
        const TResultsDocument &document = results->resultsDocument();
        // A scope without a kind gives an empty unit; the field is then blank but still written.
        const QString unit = document.Scope.kind ? DistributionUnitName(*document.Scope.kind) : QString();
        for (const TConcordanceRecord &record : ConcordanceRecords(document, &unreadable))
            take(unit, record);
    }
}

} // namespace

QByteArray ConcordanceCsvDocument(const TChldForms &registry, const QString &pattern, QStringList &unreadable)
{
    // The names here must stay in the order in which CsvRecord gets the values below. With no
    // records the header is the whole document.
    QByteArray bytes("pattern,unit,label,file,start,end,left,match,right\n");
    forEachRecord(registry, unreadable, [&](const QString &unit, const TConcordanceRecord &record) {
        bytes += CsvRecord({pattern, unit, record.label, record.file, QString::number(record.start),
                            QString::number(record.end), record.left, record.match, record.right})
                     .toUtf8()
                 + '\n';
    });
    return bytes;
}

QByteArray ConcordanceJsonDocument(const TChldForms &registry, const QString &pattern, QStringList &unreadable)
{
    // Stays an empty array when there are no records, so the "concordance" member is there either
    // way.
    QJsonArray lines;
    forEachRecord(registry, unreadable, [&](const QString &unit, const TConcordanceRecord &record) {
        lines.append(QJsonObject{{QStringLiteral("pattern"), pattern},
                                 {QStringLiteral("unit"), unit},
                                 {QStringLiteral("label"), record.label},
                                 {QStringLiteral("file"), record.file},
                                 {QStringLiteral("start"), record.start},
                                 {QStringLiteral("end"), record.end},
                                 {QStringLiteral("left"), record.left},
                                 {QStringLiteral("match"), record.match},
                                 {QStringLiteral("right"), record.right}});
    });
    const QJsonObject root{{QStringLiteral("pattern"), pattern}, {QStringLiteral("concordance"), lines}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
