/*
 * Reads distributions from JSON into plain sums, adds sums of the same layout together, and builds
 * a results document from the outcome. DistributionSumsFromJson checks the input and fixes the
 * list sizes that AddDistributionSums then relies on when it adds bin by bin. Counts are read as
 * 64-bit numbers and narrowed to int only in DocumentFromSums, so a sum too large for a
 * distribution is noticed there. Malformed input, differing layouts and counts that are too large
 * all throw ConversionError.
 */
#include "core/statistics/result_merge.h"

#include "core/common/errors.h"
#include "core/search/match_table.h"

#include <QJsonValue>

#include <limits>

namespace {

// The JSON keys of the totals, in the order of TDistributionSums::totals; DocumentFromSums lists
// its fields in the same order, so a change here must be made there too.
const char *const TotalNames[] = {"matches", "words", "sentences", "paragraphs", "sections", "texts"};

ConversionError missing(const QString &what)
{
    return ConversionError(QStringLiteral("no valid \"%1\"").arg(what));
}

QJsonValue member(const QJsonObject &object, const QString &name, QJsonValue::Type type)
{
    // An absent key gives an Undefined value, which differs from every type asked for here, so it
    // throws just as a wrong type does.
    const QJsonValue value = object.value(name);
    if (value.type() != type)
        throw missing(name);
    return value;
}

QString text(const QJsonObject &object, const QString &name)
{
    return member(object, name, QJsonValue::String).toString();
}

QString textOrEmpty(const QJsonObject &object, const QString &name)
{
    // Only an explicit null becomes an empty string; an absent key is Undefined, not null, and
    // still throws.
    return object.value(name).isNull() ? QString() : text(object, name);
}

// A count: a whole number of at least 0.
qint64 count(const QJsonValue &value, const QString &name)
{
    // The round trip through qint64 rejects fractions: 2.5 becomes 2, which differs from 2.5,
    // while 7 stays 7.
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number != double(qint64(number)))
        throw missing(name);
    return qint64(number);
}

std::vector<qint64> counts(const QJsonArray &array, const QString &name)
{
    std::vector<qint64> values;
    values.reserve(size_t(array.size()));
    for (const QJsonValue &value : array)
        values.push_back(count(value, name));
    return values;
}

std::optional<TBinSetKind> kindNamed(const QString &unit)
{
    // Compares with the names DistributionUnitName gives, so reading and writing cannot drift
    // apart.
    for (const TBinSetKind kind : {bskSentence, bskPargraph, bskSection, bskText})
        if (DistributionUnitName(kind) == unit)
            return kind;
    return std::nullopt;
}

std::vector<TBinShape> binShapes(const QJsonArray &shapes)
{
    std::vector<TBinShape> bins;
    for (const QJsonValue &value : shapes) {
        const QJsonArray shape = value.toArray();
        // A value that is not an array reads as an empty one and fails the size check.
        if (shape.size() != 3 || !shape[0].isDouble() || !shape[1].isDouble() || !shape[2].isDouble())
            throw missing(QStringLiteral("bins"));
        // A type that is not a whole number, such as 1.5, reads as -1 instead of being rounded to
        // some bin type.
        const int type = shape[0].toInt(-1);
        if (type < btPrecentage || type > btOther)
            throw missing(QStringLiteral("bins"));
        bins.push_back({type, shape[1].toInt(), shape[2].toInt()});
    }
    return bins;
}

std::vector<TextShare> textShares(const QJsonObject &distribution)
{
    const QJsonObject statistics = member(distribution, QStringLiteral("statistics"), QJsonValue::Object).toObject();
    const QJsonObject dispersion = member(statistics, QStringLiteral("dispersion"), QJsonValue::Object).toObject();
    std::vector<TextShare> shares;
    for (const QJsonValue &value : member(dispersion, QStringLiteral("parts"), QJsonValue::Array).toArray()) {
        // An entry that is not an object reads as an empty one, so the look-up of its name throws.
        const QJsonObject part = value.toObject();
        shares.push_back({text(part, QStringLiteral("name")), count(part.value(QStringLiteral("words")), QStringLiteral("words")),
                          count(part.value(QStringLiteral("matches")), QStringLiteral("matches"))});
    }
    return shares;
}

int countOfDistribution(qint64 value)
{
    // Throws instead of narrowing, which would turn a large sum into a wrong or negative count.
    if (value > std::numeric_limits<int>::max())
        throw ConversionError(QStringLiteral("a merged count (%1) is more than a distribution can hold").arg(value));
    return int(value);
}

// `count` copies of one blank match: a bin's frequency is the number of its matches, and
// what they were is not known after a merge. A view of one record whose column of record
// numbers holds only zeros, which take no storage, so a merged bin of a billion matches
// costs what one of ten does.
MatchList blankMatches(qsizetype count)
{
    // Without this an empty bin would set record -1 below.
    if (count == 0)
        return {};
    auto table = std::make_shared<MatchTable>();
    table->append(TMatch(), 0);
    auto store = std::make_shared<MatchStore>();
    store->appendRun(table, 0, 1);
    auto records = std::make_shared<PackedColumn>();
    // Setting the last entry gives the column its length: for 10 matches, entry 9 is set and
    // entries 0 to 9 all point to record 0, the one blank match.
    records->set(count - 1, 0);
    return MatchList(store, 0, records, 0, count);
}

} // namespace

// Writes each bin as [type, from, to], the form binShapes reads back.
QJsonArray DistributionBinShapes(const TResultsDocument &document)
{
    QJsonArray shapes;
    for (const TBin &bin : document.SavedBinSet().BinList())
        shapes.append(QJsonArray{int(bin.BinType), bin.ValFrom, bin.ValTo});
    return shapes;
}

TDistributionSums DistributionSumsFromJson(const QJsonObject &distribution, const QJsonArray &binShapesJson)
{
    TDistributionSums sums;
    sums.title = text(distribution, QStringLiteral("title"));
    sums.axisTitle = text(distribution, QStringLiteral("axisTitle"));
    const QJsonValue unit = distribution.value(QStringLiteral("unit"));
    // A null unit leaves the scope without a kind; any other value has to name one of the four
    // kinds.
    if (!unit.isNull()) {
        sums.scope.kind = kindNamed(unit.toString());
        if (!sums.scope.kind)
            throw missing(QStringLiteral("unit"));
    }
    sums.scope.text = textOrEmpty(distribution, QStringLiteral("text"));
    sums.scope.section = textOrEmpty(distribution, QStringLiteral("section"));
    sums.bins = binShapes(binShapesJson);
    sums.observed = counts(member(distribution, QStringLiteral("observed"), QJsonValue::Array).toArray(),
                           QStringLiteral("observed"));
    // Null means no baseline was counted and leaves the list empty; an absent key is an error.
    const QJsonValue baseline = distribution.value(QStringLiteral("baseline"));
    if (!baseline.isNull())
        sums.baseline = counts(member(distribution, QStringLiteral("baseline"), QJsonValue::Array).toArray(),
                               QStringLiteral("baseline"));
    // From here on there is one observed count per bin, and either one baseline count per bin or
    // none, which the loops over bins below depend on.
    if (sums.bins.empty() || sums.observed.size() != sums.bins.size()
        || (!sums.baseline.empty() && sums.baseline.size() != sums.bins.size()))
        throw missing(QStringLiteral("observed"));
    const QJsonObject totals = member(distribution, QStringLiteral("totals"), QJsonValue::Object).toObject();
    for (size_t i = 0; i < sums.totals.size(); ++i)
        sums.totals[i] = count(totals.value(QLatin1String(TotalNames[i])), QStringLiteral("totals"));
    sums.parts = textShares(distribution);
    return sums;
}

void AddDistributionSums(TDistributionSums &sum, const TDistributionSums &part)
{
    // All checks come before the first addition, so a rejected part leaves the sum as it was. A
    // part with a baseline cannot join one without, since the baseline would then cover only some
    // of the observed matches. The scope's text and section are not compared; the sum keeps its
    // own.
    if (part.title != sum.title || part.axisTitle != sum.axisTitle || part.scope.kind != sum.scope.kind
        || part.bins != sum.bins || part.baseline.empty() != sum.baseline.empty())
        throw ConversionError(QStringLiteral("its distribution \"%1\" is not \"%2\" with the same bins")
                                  .arg(part.title, sum.title));
    // Bins are matched by index: observed 3, 1 plus 2, 4 gives 5, 5.
    for (size_t bin = 0; bin < sum.observed.size(); ++bin)
        sum.observed[bin] += part.observed[bin];
    for (size_t bin = 0; bin < sum.baseline.size(); ++bin)
        sum.baseline[bin] += part.baseline[bin];
    for (size_t i = 0; i < sum.totals.size(); ++i)
        sum.totals[i] += part.totals[i];
    // Texts are appended, not joined by name, so they stand in the order the parts were added and
    // two of the same name remain two entries.
    sum.parts.insert(sum.parts.end(), part.parts.begin(), part.parts.end());
}

std::unique_ptr<TResultsDocument> DocumentFromSums(const TDistributionSums &sums)
{
    TBinSet set;
    for (size_t index = 0; index < sums.bins.size(); ++index) {
        const TBinShape &shape = sums.bins[index];
        TBin bin(TBinType(shape.type), shape.from, shape.to);
        // A bin has no settable frequency here, so the count is given as that many blank matches.
        bin.SetMatches(blankMatches(countOfDistribution(sums.observed[index])));
        set.AddBin(std::move(bin));
    }
    // Same order as TotalNames; a swap would put one total into another's field without any error.
    int *const totals[] = {&set.TotalMatches, &set.TotalWords,    &set.TotalSentences,
                           &set.TotalParagraphs, &set.TotalSections, &set.TotalTexts};
    for (size_t i = 0; i < sums.totals.size(); ++i)
        *totals[i] = countOfDistribution(sums.totals[i]);
    // The baseline stays 64-bit, so the int limit on frequencies and totals does not apply to it.
    set.Baseline.binWords = sums.baseline;
    set.Baseline.parts = sums.parts;

    auto document = std::make_unique<TResultsDocument>();
    document->Title = sums.title;
    document->XAxisTitle = sums.axisTitle;
    document->FromSearch = true;
    document->Scope = sums.scope;
    document->GetInfoFromBinSet(set);
    return document;
}
