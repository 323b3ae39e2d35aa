/*
 * Checks compare options, stores them through the search command's settings code, and runs the
 * comparison. DoCompare does not repeat the check in CompareOptionsProblem, so a caller makes it
 * beforehand. Results come back as one TComparison, from which the documents are built and handed
 * to the factory.
 */
#include "core/comparison/compare_command.h"

#include "core/common/errors.h"
#include "core/common/progress.h"
#include "core/common/user_dialogue.h"
#include "core/comparison/comparison_document.h"
#include "core/comparison/comparison_search.h"
#include "core/shell/document_factory.h"
#include "core/shell/search_command.h"
#include "core/shell/session.h"


const char *const TwoPatternsNeededMessage = "Give two or more patterns, one per line, to compare patterns.";
const char *const OnePatternNeededMessage = "Give one pattern to compare groups of files.";
const char *const NoDistributionMessage = "Choose at least one distribution to compare.";

namespace {

QString leftOutMessage(const QStringList &files)
{
    QStringList names;
    for (const QString &file : files)
        names.append(fileNameOnly(file));
    return QStringLiteral("These files belong to no group and are left out of the comparison: ") +
           names.join(QStringLiteral(", "));
}

} // namespace

QStringList PatternLines(const QString &text)
{
    QStringList patterns;
    // Trimming also drops the CR of a CR LF break: "cat\r\n\n dog" gives "cat" and "dog".
    // Duplicates stay, so "cat" on two lines counts as two patterns.
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString pattern = line.trimmed();
        if (!pattern.isEmpty())
            patterns.append(pattern);
    }
    return patterns;
}

QString CompareOptionsProblem(const TCompareOptions &options)
{
    const TSearchOptions &search = options.search;
    if (!search.sentences && !search.paragraphs && !search.sections && !search.texts)
        return QString::fromLatin1(NoDistributionMessage);
    // Without file groups the patterns are what is compared, so one is too few; with groups,
    // exactly one is accepted.
    if (!options.grouping.groupsFiles())
        return options.patterns.size() < 2 ? QString::fromLatin1(TwoPatternsNeededMessage) : QString();
    if (options.patterns.size() != 1)
        return QString::fromLatin1(OnePatternNeededMessage);
    if (options.grouping.kind == TComparisonGrouping::Kind::FileName) {
        // CheckFileNameExpression reports a bad expression by throwing; here its message becomes
        // the return value.
        try {
            CheckFileNameExpression(options.grouping.argument);
        } catch (const Error &error) {
            return error.message();
        }
    }
    return QString();
}

void ConfirmCompareOptions(const TCompareOptions &options, TAppSettings &settings)
{
    TSearchOptions search = options.search;
    // Replaces whatever pattern the search options carried; value(0) gives an empty string when
    // the list is empty.
    search.pattern = options.patterns.value(0);
    ConfirmSearchOptions(search, settings);
}

void DoCompare(TSession &session, const TCompareOptions &options, TDocumentFactory &factory, ProgressSink &progress,
               UserDialogue &dialogue)
{
    StopProcessing = false;
    if (!session.BatchRunning)
        session.SaveSettings();
    if (session.corpusEmpty()) {
        dialogue.warning(QString::fromLatin1(NoFilesInCorpusMessage));
        return;
    }
    const TComparison comparison =
        RunComparison(session, options.search, options.patterns, options.grouping, progress);
    // Tested before the left-out files are reported, so a cancelled run shows no message.
    if (comparison.cancelled)
        return;
    if (!comparison.leftOut.isEmpty())
        dialogue.information(leftOutMessage(comparison.leftOut));
    // Each document is moved out of the list, passing its ownership to the factory call.
    for (std::unique_ptr<TComparisonDocument> &document : TComparisonDocument::CreateFromComparison(comparison))
        factory.OpenComparison(std::move(document));
}
