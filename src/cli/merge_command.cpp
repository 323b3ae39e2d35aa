/*
 * Combines the JSON results of several searches into the result of one search over all their
 * files. Each file is read into a SearchPart, the parts are checked against one another, and their
 * sums are added or strung together. The merged sums are then opened as documents in a fresh
 * session, whose registry the output functions read. Merging moves distributions out of the parts,
 * but their patterns, fingerprints and file lists are still needed for the output. A refused part
 * ends the command before anything is delivered.
 */
#include "merge_command.h"

#include "cli_output.h"
#include "cli_session.h"
#include "search_parts.h"
#include "statistics_output.h"

#include "core/common/errors.h"
#include "core/common/text_lines_file.h"
#include "core/jobs/distribution_tables.h"
#include "core/statistics/result_merge.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <vector>

namespace {

// What one result file brings to the merge. The path is kept for messages, and separate decides
// whether the distributions are appended or added to those of the parts before.
struct SearchPart {
    QString path;
    QString pattern;
    QString fingerprint;
    bool separate = false;
    QStringList files;
    std::vector<TDistributionSums> distributions;
};

Error refused(const QString &path, const QString &why)
{
    return Error(QStringLiteral("cannot merge %1: %2").arg(path, why));
}

QJsonObject partJson(const QString &path)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(readWholeFile(path), &error);
    if (error.error != QJsonParseError::NoError)
        throw refused(path, QStringLiteral("it is damaged (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        throw refused(path, QStringLiteral("it is no JSON of tarnvale-cli search --format json"));
    return document.object();
}

// A value that is not a string is refused, because toString would quietly turn it into an empty
// path. readPart adds the name of the file to the error.
QStringList texts(const QJsonArray &array)
{
    QStringList list;
    for (const QJsonValue &value : array) {
        if (!value.isString())
            throw ConversionError(QStringLiteral("no valid \"files\""));
        list.append(value.toString());
    }
    return list;
}

void readDistributions(const QJsonObject &root, const QJsonObject &merge, SearchPart &part)
{
    const QJsonArray distributions = root.value(QStringLiteral("distributions")).toArray();
    const QJsonArray bins = merge.value(QStringLiteral("bins")).toArray();
    // toArray gives an empty array for a missing member, so the type is asked for as well: with
    // neither "distributions" nor "bins" present, the sizes alone would compare 0 with 0 and pass.
    if (!root.value(QStringLiteral("distributions")).isArray() || bins.size() != distributions.size())
        throw ConversionError(QStringLiteral("no valid \"distributions\""));
    // The two arrays run in parallel: bins[i] belongs to distributions[i].
    for (qsizetype i = 0; i < distributions.size(); ++i)
        part.distributions.push_back(
            DistributionSumsFromJson(distributions[i].toObject(), bins[i].toArray()));
}

SearchPart readPart(const QString &path)
{
    const QJsonObject root = partJson(path);
    // Comparisons and concordances are looked for before the merge record, so that the user gets
    // the specific reason for the refusal.
    if (root.contains(QStringLiteral("comparisons")))
        throw refused(path, QStringLiteral("it holds comparisons, which merge does not combine"));
    if (root.contains(QStringLiteral("concordance")))
        throw refused(path, QStringLiteral("it holds a concordance, which merge does not combine"));
    const QJsonObject merge = root.value(QStringLiteral("merge")).toObject();
    // A "version" that is missing or no number reads as 0, so it is refused here together with
    // versions other than 1.
    if (merge.value(QStringLiteral("version")).toInt() != 1)
        throw refused(path, QStringLiteral("it is no JSON of tarnvale-cli search --format json "
                                           "(its \"merge\" member is missing or of another version)"));
    SearchPart part;
    part.path = path;
    try {
        // The types are checked before the values are taken, since toString, toBool and toArray
        // turn a wrong type into an empty or false value without any error.
        if (!root.value(QStringLiteral("pattern")).isString()
            || !merge.value(QStringLiteral("fingerprint")).isString()
            || !merge.value(QStringLiteral("separate")).isBool() || !merge.value(QStringLiteral("files")).isArray())
            throw ConversionError(QStringLiteral("no valid \"merge\""));
        part.pattern = root.value(QStringLiteral("pattern")).toString();
        part.fingerprint = merge.value(QStringLiteral("fingerprint")).toString();
        part.separate = merge.value(QStringLiteral("separate")).toBool();
        part.files = texts(merge.value(QStringLiteral("files")).toArray());
        readDistributions(root, merge, part);
    } catch (const ConversionError &error) {
        throw refused(path, QStringLiteral("it is damaged (%1)").arg(error.message()));
    }
    return part;
}

void checkFingerprints(const std::vector<SearchPart> &parts)
{
    // Comparing each part with the first is enough to show that all are equal. The first one is
    // compared with itself and passes.
    for (const SearchPart &part : parts) {
        if (part.fingerprint != parts.front().fingerprint)
            throw refused(part.path, QStringLiteral("it is a search with another pattern, syntax or settings "
                                                    "than %1 (their fingerprints differ)")
                                         .arg(parts.front().path));
    }
}

void checkDisjoint(const std::vector<SearchPart> &parts)
{
    // Remembers which part listed each file, so that a clash can name both: if a.json and b.json
    // both list x.txt, b.json is refused with a.json named as the other. Without this check the
    // matches of x.txt would be counted twice.
    QHash<QString, QString> partOfFile;
    for (const SearchPart &part : parts) {
        for (const QString &file : part.files) {
            const auto found = partOfFile.constFind(file);
            if (found != partOfFile.constEnd())
                throw refused(part.path, QStringLiteral("it searched %1, which %2 searched too").arg(file, *found));
            partOfFile.insert(file, part.path);
        }
    }
}

// The distributions one search over every part's files would have made.
std::vector<TDistributionSums> mergedDistributions(std::vector<SearchPart> &parts)
{
    // Needs at least one part. The first part's distributions become the start of the result and
    // are moved out of it, which is why the message below takes its count from merged.
    std::vector<TDistributionSums> merged = std::move(parts.front().distributions);
    for (size_t index = 1; index < parts.size(); ++index) {
        SearchPart &part = parts[index];
        // Separate distributions are kept side by side in part order, so parts with 2 and 3 of
        // them give 5.
        if (part.separate) {
            std::move(part.distributions.begin(), part.distributions.end(), std::back_inserter(merged));
            continue;
        }
        // From here on distribution i is added to distribution i, so the counts must agree before
        // the loop indexes both lists.
        if (part.distributions.size() != merged.size())
            throw refused(part.path, QStringLiteral("it has %1 distributions where %2 has %3")
                                         .arg(part.distributions.size())
                                         .arg(parts.front().path)
                                         .arg(merged.size()));
        try {
            for (size_t i = 0; i < merged.size(); ++i)
                AddDistributionSums(merged[i], part.distributions[i]);
        } catch (const ConversionError &error) {
            // The sums may be partly added by now, but they are dropped with the exception.
            throw refused(part.path, error.message());
        }
    }
    return merged;
}

// Builds the merge record of the combined result with the members that readPart reads. The file
// lists are joined in part order, and the bins are taken from the opened documents, not from the
// parts.
QJsonObject mergedRecord(const std::vector<SearchPart> &parts, const TChldForms &registry)
{
    QJsonArray files;
    for (const SearchPart &part : parts)
        for (const QString &file : part.files)
            files.append(file);
    return {{QStringLiteral("version"), 1},
            {QStringLiteral("fingerprint"), parts.front().fingerprint},
            {QStringLiteral("separate"), parts.front().separate},
            {QStringLiteral("files"), files},
            {QStringLiteral("bins"), RegistryBinShapes(registry)}};
}

QByteArray mergedResult(const CliMergeArguments &arguments, const std::vector<SearchPart> &parts,
                        const TChldForms &registry)
{
    // The first part's pattern can stand for all of them because checkFingerprints has already
    // run.
    const QString &pattern = parts.front().pattern;
    switch (arguments.format) {
    case CliFormat::Json:
        return DistributionsJsonDocument(registry, pattern, mergedRecord(parts, registry));
    case CliFormat::Csv:
        return DistributionsCsvDocument(registry, pattern, arguments.statistics);
    case CliFormat::Text:
        break;
    }
    // Stays empty unless statistics were asked for. Only the CSV and text forms look at that
    // option; the JSON form is made without it.
    TDistributionLinesHook statistics;
    if (arguments.statistics)
        statistics = AppendStatisticsLines;
    return linesBytes(DistributionTablesText(registry, statistics));
}

} // namespace

void mergeCommand(const CliMergeArguments &arguments, const QString &outputFile)
{
    std::vector<SearchPart> parts;
    for (const QString &path : arguments.parts)
        parts.push_back(readPart(path));
    // Both checks must come before the merge, since sums once added no longer show which part or
    // file they came from.
    checkFingerprints(parts);
    checkDisjoint(parts);
    const std::vector<TDistributionSums> merged = mergedDistributions(parts);
    // The documents open in a session of their own, as the search's do.
    CliSession cli;
    // The documents are opened in merged order, and the result is then written from the session's
    // registry, not from the sums.
    for (const TDistributionSums &sums : merged)
        cli.factory().OpenResults(DocumentFromSums(sums));
    deliverResult(mergedResult(arguments, parts, cli.session().ChldForms), outputFile);
}
