#include "core/statistics/statistics_text.h"

#include "core/results/results_document.h"
#include "core/statistics/dispersion.h"
#include "core/statistics/position_statistics.h"

#include <optional>

namespace {

constexpr int SignificantDigits = 6;
constexpr double SmallestPValue = 1e-300;

QString notDefined(const QString &reason)
{
    return QStringLiteral("not defined (%1)").arg(reason);
}

QString valueOr(const std::optional<double> &value, const QString &reason)
{
    return value ? FormatStatistic(*value) : notDefined(reason);
}

QString binLine(const QString &label, const BinStatistics &bin)
{
    const QString none = QStringLiteral("not defined");
    auto cell = [&none](const std::optional<double> &value) { return value ? FormatStatistic(*value) : none; };
    return QStringList{label, QString::number(bin.observed), cell(bin.expected), cell(bin.ratio),
                       cell(bin.residual)}
        .join(QLatin1Char(','));
}

QString fitLine(const QString &name, const GoodnessOfFit &fit, const QString &reason)
{
    if (!fit.statistic)
        return name + QStringLiteral(": ") + notDefined(reason);
    return QStringLiteral("%1: %2; df %3; p %4")
        .arg(name, FormatStatistic(*fit.statistic))
        .arg(fit.df)
        .arg(FormatPValue(*fit.p));
}

QString dispersionLine(const Dispersion &dispersion)
{
    const QString texts = QStringLiteral("; texts %1").arg(dispersion.texts);
    if (!dispersion.dp)
        return QStringLiteral("dispersion: ") + notDefined(dispersion.notDefined) + texts;
    return QStringLiteral("dispersion: DP %1; DPnorm %2")
               .arg(FormatStatistic(*dispersion.dp), FormatStatistic(*dispersion.dpNorm))
           + texts;
}

} // namespace

QString FormatStatistic(double value)
{
    return QString::number(value, 'g', SignificantDigits);
}

QString FormatPValue(double p)
{
    return p < SmallestPValue ? QStringLiteral("< 1e-300") : FormatStatistic(p);
}

QStringList StatisticsLines(const TResultsDocument &document)
{
    const TBinSet &set = document.SavedBinSet();
    const PositionStatistics statistics = ComputePositionStatistics(set);
    QStringList lines;
    lines.append(QStringLiteral("statistics: %1 matches in the bins, %2 words of the searched units in the bins")
                     .arg(statistics.matches)
                     .arg(statistics.baselineWords));
    if (statistics.expectedNotDefined.isEmpty()) {
        lines.append(QStringLiteral("position,observed,expected,observed/expected,residual"));
        for (int row = 0; row < document.RowCount(); ++row)
            lines.append(binLine(document.RowLabel(row), statistics.bins.at(size_t(row))));
    } else {
        lines.append(QStringLiteral("expected counts: ") + notDefined(statistics.expectedNotDefined));
    }
    lines.append(fitLine(QStringLiteral("chi-square"), statistics.chiSquare, statistics.testNotDefined));
    lines.append(fitLine(QStringLiteral("G-square"), statistics.gSquare, statistics.testNotDefined));
    lines.append(QStringLiteral("effect size w: ") + valueOr(statistics.effectSize, statistics.testNotDefined));
    lines.append(dispersionLine(ComputeDispersion(set)));
    const QString warning = statistics.warning();
    if (!warning.isEmpty())
        lines.append(QStringLiteral("warning: ") + warning);
    return lines;
}
