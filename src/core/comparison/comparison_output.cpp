/*
 * Writes a comparison as text lines, JSON or CSV. Each of the three forms goes through the kinds
 * in order, computes a ComparisonTable for each one with ComparisonTableOf and formats it, so all
 * of them show the same underlying figures. They differ in precision and in how they show a
 * missing value: text lines use FormatStatistic and "not defined", JSON takes the plain double or
 * null, and CSV uses CsvNumber and an empty field. Groups and bins keep the order of the table
 * throughout, which is how separate lists are matched up.
 */
#include "core/comparison/comparison_output.h"

#include "core/common/csv_text.h"
#include "core/comparison/comparison_search.h"
#include "core/jobs/distribution_tables.h"
#include "core/statistics/statistics_text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString NotDefined = QStringLiteral("not defined");

// Uses FormatStatistic's default precision, unlike the document's window and file texts, which
// pass their own number of digits.
QString cell(const std::optional<double> &value)
{
    return value ? FormatStatistic(*value) : NotDefined;
}

// For the test as a whole, where a reason is known; single cells use the bare text.
QString undefined(const QString &reason)
{
    return NotDefined + QStringLiteral(" (") + reason + QLatin1Char(')');
}

// `first` names the figure that the rows below contain; the labels follow in the bin order that
// appendRows uses.
QString header(const QString &first, const ComparisonTable &table)
{
    return first + QLatin1Char(',') + table.labels.join(QLatin1Char(','));
}

// One line per group: its name, then `value(group, bin)` for each bin.
template <typename Value> void appendRows(const ComparisonTable &table, Value value, QStringList &lines)
{
    for (size_t group = 0; group < table.groups.size(); ++group) {
        QString line = CsvField(table.groups[group].name);
        // The labels set the number of columns, so `value` must have an entry for each label in
        // every group.
        for (qsizetype bin = 0; bin < table.labels.size(); ++bin)
            line += QLatin1Char(',') + value(group, size_t(bin));
        lines.append(line);
    }
}

void appendTestLines(const ComparisonTable &table, QStringList &lines)
{
    // Both lines are written even when there is no test, so each kind takes up the same two lines
    // either way. Past this return the optionals are taken to be filled.
    if (!table.notDefined.isEmpty()) {
        lines.append(QStringLiteral("chi-square: ") + undefined(table.notDefined));
        lines.append(QStringLiteral("Cramer's V: ") + undefined(table.notDefined));
        return;
    }
    lines.append(QStringLiteral("chi-square: %1; df %2; p %3")
                     .arg(FormatStatistic(*table.chiSquare))
                     .arg(table.df)
                     .arg(FormatPValue(*table.p)));
    lines.append(QStringLiteral("Cramer's V: ") + FormatStatistic(*table.cramersV));
}

// The first table has one row of totals per group; the other three repeat the layout of the
// counts, one column per bin, and are told apart by the first cell of their header.
void appendDetails(const ComparisonTable &table, QStringList &lines)
{
    lines.append(QStringLiteral("group,matches,words,per million words"));
    for (size_t group = 0; group < table.groups.size(); ++group) {
        const ComparisonGroup &g = table.groups[group];
        lines.append(QStringLiteral("%1,%2,%3,%4")
                         .arg(CsvField(g.name))
                         .arg(g.matches)
                         .arg(g.words)
                         .arg(cell(table.perMillion[group])));
    }
    lines.append(header(QStringLiteral("share %"), table));
    // The lambdas capture by reference, which holds because appendRows calls them before it
    // returns and does not keep them.
    appendRows(
        table, [&](size_t group, size_t bin) { return cell(table.shares[group][bin]); }, lines);
    lines.append(header(QStringLiteral("expected"), table));
    appendRows(
        table, [&](size_t group, size_t bin) { return cell(table.expected[group][bin]); }, lines);
    lines.append(header(QStringLiteral("adjusted residual"), table));
    appendRows(
        table, [&](size_t group, size_t bin) { return cell(table.adjustedResiduals[group][bin]); }, lines);
}

// Null keeps a value that is not defined distinct from a real 0.
QJsonValue number(const std::optional<double> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonArray numbers(const std::vector<std::optional<double>> &values)
{
    QJsonArray array;
    for (const std::optional<double> &value : values)
        array.append(number(value));
    return array;
}

// The outer array has one entry per group, in the order of "groups", so a reader pairs the two by
// position.
QJsonArray perGroup(const std::vector<std::vector<std::optional<double>>> &cells)
{
    QJsonArray array;
    for (const auto &row : cells)
        array.append(numbers(row));
    return array;
}

// Shares and the rate sit inside the group's object, while expected counts and residuals are
// written per kind by ComparisonTableJson.
QJsonObject groupJson(const ComparisonTable &table, size_t group)
{
    const ComparisonGroup &g = table.groups[group];
    QJsonArray observed;
    for (qint64 count : g.observed)
        observed.append(count);
    return { { QStringLiteral("name"), g.name }, { QStringLiteral("observed"), observed },
        { QStringLiteral("matches"), g.matches }, { QStringLiteral("words"), g.words },
        { QStringLiteral("share"), numbers(table.shares[group]) },
        { QStringLiteral("perMillion"), number(table.perMillion[group]) } };
}

} // namespace

// The counts and the test are written for each kind; `details` only adds tables after them, so the
// leading lines are the same with or without it.
QStringList ComparisonLines(const TComparison &comparison, bool details)
{
    QStringList lines;
    for (const TComparisonSets &kind : comparison.kinds) {
        const ComparisonTable table = ComparisonTableOf(kind);
        lines.append(DistributionSeparatorLine());
        lines.append(ComparisonTitle(comparison, kind.kind));
        lines.append(header(QStringLiteral("group"), table));
        appendRows(
            table,
            [&](size_t group, size_t bin) { return QString::number(table.groups[group].observed[bin]); },
            lines);
        appendTestLines(table, lines);
        if (details)
            appendDetails(table, lines);
    }
    return lines;
}

QJsonObject ComparisonTableJson(const ComparisonTable &table, const QString &title)
{
    QJsonArray groups;
    for (size_t group = 0; group < table.groups.size(); ++group)
        groups.append(groupJson(table, group));
    // df is a plain number with no missing state of its own, so the reason decides whether it is
    // written. Exactly one of "df" and "reason" is null.
    const bool defined = table.notDefined.isEmpty();
    return { { QStringLiteral("unit"), ComparisonUnitName(table.kind) }, { QStringLiteral("title"), title },
        { QStringLiteral("labels"), QJsonArray::fromStringList(table.labels) },
        { QStringLiteral("groups"), groups }, { QStringLiteral("expected"), perGroup(table.expected) },
        { QStringLiteral("adjustedResiduals"), perGroup(table.adjustedResiduals) },
        { QStringLiteral("matchesInBins"), table.matchesInBins },
        { QStringLiteral("chi2"), number(table.chiSquare) },
        { QStringLiteral("df"), defined ? QJsonValue(table.df) : QJsonValue(QJsonValue::Null) },
        { QStringLiteral("p"), number(table.p) }, { QStringLiteral("cramersV"), number(table.cramersV) },
        { QStringLiteral("reason"), defined ? QJsonValue(QJsonValue::Null) : QJsonValue(table.notDefined) } };
}

QByteArray ComparisonJsonDocument(const TComparison &comparison)
{
    QJsonArray kinds;
    for (const TComparisonSets &kind : comparison.kinds)
        kinds.append(ComparisonTableJson(ComparisonTableOf(kind), ComparisonTitle(comparison, kind.kind)));
    // QJsonObject keeps its keys sorted, so the output lists them alphabetically and not in the
    // order written here.
    const QJsonObject document { { QStringLiteral("grouping"), ComparisonGroupingText(comparison.grouping) },
        { QStringLiteral("patterns"), QJsonArray::fromStringList(comparison.patterns) },
        { QStringLiteral("leftOut"), QJsonArray::fromStringList(comparison.leftOut) },
        { QStringLiteral("comparisons"), kinds } };
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

// Flattens the tables into one record per bin: a kind with 2 groups of 3 bins gives 6 records,
// each repeating the group's totals and the kind's test. A group without bins gives none.
QByteArray ComparisonCsvDocument(const TComparison &comparison)
{
    // These 15 names must stay in step with the 15 entries of `fields` below, as nothing but
    // position ties them together.
    QByteArray bytes = "unit,group,bin,label,observed,matches,words,perMillion,share,expected,adjustedResidual,"
                       "chi2,df,p,cramersV\n";
    for (const TComparisonSets &kind : comparison.kinds) {
        const ComparisonTable table = ComparisonTableOf(kind);
        // Left empty when there is no test, to match the empty fields of the other test figures;
        // the number in table.df would look like a result.
        const QString df = table.notDefined.isEmpty() ? QString::number(table.df) : QString();
        for (size_t group = 0; group < table.groups.size(); ++group) {
            const ComparisonGroup &g = table.groups[group];
            // Bins are counted from 0 here and written from 1. A bin without a label gets an empty
            // field, since value() accepts an index past the end.
            for (size_t bin = 0; bin < g.observed.size(); ++bin) {
                const QStringList fields{ComparisonUnitName(table.kind),
                                         g.name,
                                         QString::number(bin + 1),
                                         table.labels.value(qsizetype(bin)),
                                         QString::number(g.observed[bin]),
                                         QString::number(g.matches),
                                         QString::number(g.words),
                                         CsvNumber(table.perMillion[group]),
                                         CsvNumber(table.shares[group][bin]),
                                         CsvNumber(table.expected[group][bin]),
                                         CsvNumber(table.adjustedResiduals[group][bin]),
                                         CsvNumber(table.chiSquare),
                                         df,
                                         CsvNumber(table.p),
                                         CsvNumber(table.cramersV)};
                // CsvRecord does the quoting, so the fields go in raw; the line feed is added here
                // and thus also ends the last record.
                bytes += CsvRecord(fields).toUtf8() + '\n';
            }
        }
    }
    return bytes;
}
