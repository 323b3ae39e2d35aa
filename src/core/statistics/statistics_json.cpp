/*
 * Turns a distribution's saved bin set into one JSON object. DistributionJson computes the
 * position statistics once and hands the same result to the helpers, so entry n of the per-bin
 * arrays, record n of the bins and row n of the document describe the same bin. The dispersion is
 * computed separately, from the same set. Values that may be missing go through small converters
 * that write null in place of a number or text.
 */
#include "core/statistics/statistics_json.h"

#include "core/results/bin_frequencies.h"
#include "core/results/results_document.h"
#include "core/statistics/dispersion.h"
#include "core/statistics/position_statistics.h"

#include <QJsonArray>

#include <optional>

namespace {

// Tests whether a value is present, not whether it is zero: a statistic of 0 is written as 0, a
// missing one as null.
QJsonValue number(const std::optional<double> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue reason(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// Applies `value` to the bins in bin order. It may return a plain count or the result of number(),
// so a bin without a value still takes its place as null and the later bins keep their index.
template <typename Value>
QJsonArray perBin(const PositionStatistics &statistics, Value value)
{
    QJsonArray array;
    for (const BinStatistics &bin : statistics.bins)
        array.append(value(bin));
    return array;
}

// df is a plain number with no missing state of its own, so it is written only when the statistic
// exists; otherwise a leftover df would look like a result.
QJsonObject fitJson(const GoodnessOfFit &fit)
{
    return {{QStringLiteral("value"), number(fit.statistic)},
            {QStringLiteral("df"), fit.statistic ? QJsonValue(fit.df) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("p"), number(fit.p)}};
}

// The parts come from the baseline of the bin set, not from the computed dispersion. Their raw
// counts are needed beside DP because results over disjoint files are merged by putting the parts
// one after another.
QJsonObject dispersionJson(const Dispersion &dispersion, const std::vector<TextShare> &parts)
{
    QJsonArray texts;
    for (const TextShare &part : parts)
        texts.append(QJsonObject{{QStringLiteral("name"), part.name},
                                 {QStringLiteral("words"), part.words},
                                 {QStringLiteral("matches"), part.matches}});
    return {{QStringLiteral("texts"), dispersion.texts},
            {QStringLiteral("dp"), number(dispersion.dp)},
            {QStringLiteral("dpNorm"), number(dispersion.dpNorm)},
            {QStringLiteral("notDefined"), reason(dispersion.notDefined)},
            {QStringLiteral("parts"), texts}};
}

QJsonObject statisticsJson(const PositionStatistics &statistics, const TBinSet &set)
{
    return {{QStringLiteral("matchesInBins"), statistics.matches},
            {QStringLiteral("baselineWords"), statistics.baselineWords},
            {QStringLiteral("expectedNotDefined"), reason(statistics.expectedNotDefined)},
            {QStringLiteral("chiSquare"), fitJson(statistics.chiSquare)},
            {QStringLiteral("gSquare"), fitJson(statistics.gSquare)},
            {QStringLiteral("testNotDefined"), reason(statistics.testNotDefined)},
            {QStringLiteral("effectSizeW"), number(statistics.effectSize)},
            {QStringLiteral("lowExpectedBins"), statistics.lowExpectedBins},
            {QStringLiteral("warning"), reason(statistics.warning())},
            {QStringLiteral("dispersion"), dispersionJson(ComputeDispersion(set), set.Baseline.parts)}};
}

QJsonObject totalsJson(const TBinSet &set)
{
    return {{QStringLiteral("matches"), set.TotalMatches},       {QStringLiteral("words"), set.TotalWords},
            {QStringLiteral("sentences"), set.TotalSentences},   {QStringLiteral("paragraphs"), set.TotalParagraphs},
            {QStringLiteral("sections"), set.TotalSections},     {QStringLiteral("texts"), set.TotalTexts}};
}

QJsonValue textOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// The bins as records, one object per bin, for readers that make a table of them.
QJsonArray binRecords(const TResultsDocument &document, const PositionStatistics &statistics)
{
    QJsonArray records;
    for (int row = 0; row < document.RowCount(); ++row) {
        // Row numbers double as bin indexes, so the document must have no more rows than the
        // statistics have bins; at() throws otherwise.
        const BinStatistics &bin = statistics.bins.at(size_t(row));
        records.append(QJsonObject{{QStringLiteral("label"), document.RowLabel(row)},
                                   {QStringLiteral("observed"), bin.observed},
                                   {QStringLiteral("expected"), number(bin.expected)},
                                   {QStringLiteral("ratio"), number(bin.ratio)},
                                   {QStringLiteral("residual"), number(bin.residual)}});
    }
    return records;
}

} // namespace

QJsonObject DistributionJson(const TResultsDocument &document)
{
    const TBinSet &set = document.SavedBinSet();
    const PositionStatistics statistics = ComputePositionStatistics(set);
    QJsonArray labels;
    for (int row = 0; row < document.RowCount(); ++row)
        labels.append(document.RowLabel(row));
    // Without counted words the whole baseline is null: an array of zeros would read as bins that
    // were counted and found empty.
    const bool counted = set.Baseline.counted(set.Count());
    const TDistributionScope &scope = document.Scope;
    // Merging reads several of these members back by name, so renaming one breaks it. The order
    // here is free, because QJsonObject keeps its members sorted by key. For a first bin with 30
    // matches and 12.5 expected, `bins` holds both numbers in one record, while `observed` and
    // `expected` hold them at index 0 of two arrays.
    return {{QStringLiteral("unit"), scope.kind ? QJsonValue(DistributionUnitName(*scope.kind)) : QJsonValue()},
            {QStringLiteral("text"), textOrNull(scope.text)},
            {QStringLiteral("section"), textOrNull(scope.section)},
            {QStringLiteral("bins"), binRecords(document, statistics)},
            {QStringLiteral("title"), document.Title},
            {QStringLiteral("axisTitle"), document.XAxisTitle},
            {QStringLiteral("labels"), labels},
            {QStringLiteral("observed"), perBin(statistics, [](const BinStatistics &bin) { return bin.observed; })},
            {QStringLiteral("baseline"),
             counted ? QJsonValue(perBin(statistics, [](const BinStatistics &bin) { return bin.baseline; }))
                     : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("expected"),
             perBin(statistics, [](const BinStatistics &bin) { return number(bin.expected); })},
            {QStringLiteral("ratios"), perBin(statistics, [](const BinStatistics &bin) { return number(bin.ratio); })},
            {QStringLiteral("residuals"),
             perBin(statistics, [](const BinStatistics &bin) { return number(bin.residual); })},
            {QStringLiteral("totals"), totalsJson(set)},
            // A distribution restored without bins has no mean.
            {QStringLiteral("mean"), set.Count() > 0 ? QJsonValue(CalcMean(set)) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("median"), document.CalcMedian()},
            {QStringLiteral("statistics"), statisticsJson(statistics, set)}};
}
