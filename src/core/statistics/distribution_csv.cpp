/*
 * Writes one distribution as CSV text, one record per bin, under a matching header. The position
 * statistics and dispersion are worked out from the document's saved bin set, while labels and
 * observed counts come from the document's rows. Values of the whole distribution are formatted
 * once and repeated on each row.
 */
#include "core/statistics/distribution_csv.h"

#include "core/common/csv_text.h"
#include "core/results/results_document.h"
#include "core/statistics/dispersion.h"
#include "core/statistics/position_statistics.h"

namespace {

QStringList distributionStatistics(const PositionStatistics &statistics, const Dispersion &dispersion)
{
    // df is a plain int that is 0 when no test was made, so it is written only beside a statistic;
    // otherwise the field stays empty.
    const bool tested = statistics.chiSquare.statistic.has_value();
    return {CsvNumber(statistics.chiSquare.statistic),
            tested ? QString::number(statistics.chiSquare.df) : QString(),
            CsvNumber(statistics.chiSquare.p),
            CsvNumber(statistics.gSquare.statistic),
            CsvNumber(statistics.effectSize),
            CsvNumber(dispersion.dp),
            CsvNumber(dispersion.dpNorm)};
}

} // namespace

QString DistributionCsvHeader(bool statistics)
{
    // The names must keep the order in which AppendDistributionCsvRecords fills the fields.
    QString header = QStringLiteral("pattern,unit,text,section,bin,label,observed");
    if (statistics)
        header += QStringLiteral(",expected,ratio,residual,chi2,df,p,g2,w,dp,dpnorm");
    return header;
}

void AppendDistributionCsvRecords(const TResultsDocument &document, const QString &pattern, bool statistics,
                                  QStringList &records)
{
    const TBinSet &set = document.SavedBinSet();
    const PositionStatistics computed = ComputePositionStatistics(set);
    const QStringList tail = statistics ? distributionStatistics(computed, ComputeDispersion(set)) : QStringList();
    const TDistributionScope &scope = document.Scope;
    const QString unit = scope.kind ? DistributionUnitName(*scope.kind) : QString();
    for (int row = 0; row < document.RowCount(); ++row) {
        QStringList fields{pattern, unit, scope.text, scope.section, QString::number(row + 1),
                           document.RowLabel(row), QString::number(document.RowFrequency(row))};
        if (statistics) {
            // Row and bin share one index; at() throws if the document has more rows than the set
            // has bins.
            const BinStatistics &bin = computed.bins.at(size_t(row));
            fields << CsvNumber(bin.expected) << CsvNumber(bin.ratio) << CsvNumber(bin.residual) << tail;
        }
        records.append(CsvRecord(fields));
    }
}
