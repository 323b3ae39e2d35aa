/*
 * Writes the statistics of a document's saved bin set as text in three forms: lines to print, one
 * short line for a window, and the rows of a CSV file. Each form computes the statistics afresh
 * from the same set and passes them to helpers that build the lines, so the forms differ in digits
 * and layout but not in the values behind them. Statistics, unlike counts, are formatted by
 * FormatStatistic and FormatPValue.
 */
#include "core/statistics/statistics_text.h"

#include "core/common/csv_text.h"
#include "core/common/text_lines_file.h"
#include "core/results/results_document.h"
#include "core/statistics/dispersion.h"
#include "core/statistics/position_statistics.h"

#include <optional>

namespace {

constexpr int FullDigits = 6;
// As the mean and the median in the lines above the window's statistics.
constexpr int WindowDigits = 3;
// FormatPValue spells this bound out in its text, so the two must change together.
constexpr double SmallestPValue = 1e-300;
const QString NotDefined = QStringLiteral("not defined");

QString notDefined(const QString &reason)
{
    return QStringLiteral("%1 (%2)").arg(NotDefined, reason);
}

QString valueOr(const std::optional<double> &value, const QString &reason, int digits)
{
    return value ? FormatStatistic(*value, digits) : notDefined(reason);
}

// Missing values are written without a reason, and the row keeps its five cells. Label 1 with 30
// observed, 12.5 expected, ratio 2.4 and its residual gives 1,30,12.5,2.4,4.94975.
QString binLine(const QString &label, const BinStatistics &bin)
{
    auto cell = [](const std::optional<double> &value) { return value ? FormatStatistic(*value) : NotDefined; };
    return CsvRecord({label, QString::number(bin.observed), cell(bin.expected), cell(bin.ratio),
                    cell(bin.residual)});
}

// A test with a statistic must also have p, which is read here without a check of its own. The
// first arg call fills %1 and %2 together; df and p then take the lowest markers left, %3 and %4.
QString fitLine(const QString &name, const GoodnessOfFit &fit, const QString &reason, int digits)
{
    if (!fit.statistic)
        return name + QStringLiteral(": ") + notDefined(reason);
    return QStringLiteral("%1: %2; df %3; p %4")
        .arg(name, FormatStatistic(*fit.statistic, digits))
        .arg(fit.df)
        .arg(FormatPValue(*fit.p, digits));
}

// Only dp is tested, so dpNorm must be present whenever dp is. The number of texts does not depend
// on dp and ends the line in both cases.
QString dispersionLine(const Dispersion &dispersion, int digits)
{
    const QString texts = QStringLiteral("; texts %1").arg(dispersion.texts);
    if (!dispersion.dp)
        return QStringLiteral("dispersion: ") + notDefined(dispersion.notDefined) + texts;
    return QStringLiteral("dispersion: DP %1; DPnorm %2")
               .arg(FormatStatistic(*dispersion.dp, digits), FormatStatistic(*dispersion.dpNorm, digits))
           + texts;
}

// The chi-square and G-square tests and the effect size, one line each.
QStringList testLines(const PositionStatistics &statistics, int digits)
{
    const QString &reason = statistics.testNotDefined;
    return {fitLine(QStringLiteral("chi-square"), statistics.chiSquare, reason, digits),
            fitLine(QStringLiteral("G-square"), statistics.gSquare, reason, digits),
            QStringLiteral("effect size w: ") + valueOr(statistics.effectSize, reason, digits)};
}

QString warningLine(const PositionStatistics &statistics)
{
    const QString warning = statistics.warning();
    return warning.isEmpty() ? QString() : QStringLiteral("warning: ") + warning;
}

// "name,value,df,p" with the value "not defined (reason)" when there is none.
QString csvRow(const QString &name, const std::optional<double> &value, const QString &reason,
               const QString &df = QString(), const QString &p = QString())
{
    // The cells are joined without quoting, so a comma in a reason would shift the columns. df and
    // p left at their defaults still make empty cells, which keeps the row at four: DP,0.2,,
    const QString cell = value ? FormatStatistic(*value) : notDefined(reason);
    return QStringList{name, cell, df, p}.join(QLatin1Char(','));
}

QStringList csvFitRows(const PositionStatistics &statistics)
{
    QStringList rows;
    const struct {
        const char *name;
        const GoodnessOfFit &fit;
    } fits[] = {{"chi-square", statistics.chiSquare}, {"G-square", statistics.gSquare}};
    for (const auto &test : fits) {
        // p is read only behind this test; an undefined statistic leaves the df and p cells empty.
        const bool defined = test.fit.statistic.has_value();
        rows.append(csvRow(QString::fromLatin1(test.name), test.fit.statistic, statistics.testNotDefined,
                           defined ? QString::number(test.fit.df) : QString(),
                           defined ? FormatPValue(*test.fit.p) : QString()));
    }
    rows.append(csvRow(QStringLiteral("effect size w"), statistics.effectSize, statistics.testNotDefined));
    return rows;
}

QStringList csvStatisticRows(const PositionStatistics &statistics, const Dispersion &dispersion)
{
    QStringList rows{QStringLiteral("statistic,value,df,p"),
                     QStringLiteral("matches in the bins,%1,,").arg(statistics.matches),
                     QStringLiteral("words of the searched units in the bins,%1,,").arg(statistics.baselineWords)};
    rows += csvFitRows(statistics);
    rows.append(csvRow(QStringLiteral("DP"), dispersion.dp, dispersion.notDefined));
    rows.append(csvRow(QStringLiteral("DPnorm"), dispersion.dpNorm, dispersion.notDefined));
    rows.append(QStringLiteral("texts,%1,,").arg(dispersion.texts));
    const QString warning = statistics.warning();
    if (!warning.isEmpty())
        rows.append(QStringLiteral("warning,%1,,").arg(warning));
    return rows;
}

} // namespace

QString FormatStatistic(double value, int significantDigits)
{
    // The 'g' format drops trailing zeros and turns to an exponent when the whole part needs more
    // digits than allowed: with three digits 29.7394 gives 29.7 and 1234 gives 1.23e+03.
    // QString::number does not follow the locale.
    return QString::number(value, 'g', significantDigits);
}

QString FormatPValue(double p, int significantDigits)
{
    return p < SmallestPValue ? QStringLiteral("< 1e-300") : FormatStatistic(p, significantDigits);
}

QStringList StatisticsLines(const TResultsDocument &document)
{
    const TBinSet &set = document.SavedBinSet();
    const PositionStatistics statistics = ComputePositionStatistics(set);
    QStringList lines;
    lines.append(QStringLiteral("statistics: %1 matches in the bins, %2 words of the searched units in the bins")
                     .arg(statistics.matches)
                     .arg(statistics.baselineWords));
    // When expected counts are undefined, a single line with the reason takes the place of the
    // whole bin table.
    if (statistics.expectedNotDefined.isEmpty()) {
        lines.append(QStringLiteral("position,observed,expected,observed/expected,residual"));
        for (int row = 0; row < document.RowCount(); ++row)
            lines.append(binLine(document.RowLabel(row), statistics.bins.at(size_t(row))));
    } else {
        lines.append(QStringLiteral("expected counts: ") + notDefined(statistics.expectedNotDefined));
    }
    lines += testLines(statistics, FullDigits);
    lines.append(dispersionLine(ComputeDispersion(set), FullDigits));
    const QString warning = warningLine(statistics);
    if (!warning.isEmpty())
        lines.append(warning);
    return lines;
}

// Decides by the reasons, not the values. If the tests are undefined for one reason and the
// dispersion for another, both are said; if the two texts are equal, the dispersion is dropped.
// The comparison is by wording, so rewording only one of two equal reasons would make the line say
// both.
QString StatisticsLine(const TResultsDocument &document)
{
    const TBinSet &set = document.SavedBinSet();
    const PositionStatistics statistics = ComputePositionStatistics(set);
    const Dispersion dispersion = ComputeDispersion(set);
    QStringList parts;
    if (statistics.testNotDefined.isEmpty())
        parts = testLines(statistics, WindowDigits);
    else
        parts.append(QStringLiteral("statistics: ") + notDefined(statistics.testNotDefined));
    // Without a baseline neither is defined, for the same reason: said once is enough.
    if (dispersion.notDefined.isEmpty() || dispersion.notDefined != statistics.testNotDefined)
        parts.append(dispersionLine(dispersion, WindowDigits));
    const QString warning = warningLine(statistics);
    if (!warning.isEmpty())
        parts.append(warning);
    return parts.join(QStringLiteral(" \u00B7 "));
}

// Unlike StatisticsLines, this lists the bins even when expected counts are undefined, so the
// first table of the file is there in both cases.
QStringList StatisticsDataLines(const TResultsDocument &document)
{
    const TBinSet &set = document.SavedBinSet();
    const PositionStatistics statistics = ComputePositionStatistics(set);
    QStringList lines{QStringLiteral("position,observed,expected,observed/expected,residual")};
    for (int row = 0; row < document.RowCount(); ++row)
        lines.append(binLine(document.RowLabel(row), statistics.bins.at(size_t(row))));
    // The empty line separates two tables of different width, five columns above and four below.
    lines.append(QString());
    lines += csvStatisticRows(statistics, ComputeDispersion(set));
    return lines;
}

void SaveStatisticsDataFile(const TResultsDocument &document, const QString &path)
{
    writeTextLinesFile(path, StatisticsDataLines(document));
}
