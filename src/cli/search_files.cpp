#include "search_files.h"

#include "cli_arguments.h"
#include "cli_dialogue.h"
#include "cli_output.h"
#include "cli_session.h"
#include "concordance_data.h"
#include "concordance_lines.h"
#include "files_from.h"
#include "peak_memory.h"
#include "search_parts.h"
#include "standard_streams.h"
#include "statistics_output.h"
#include "terminal_progress.h"

#include "core/common/errors.h"
#include "core/comparison/comparison_document.h"
#include "core/comparison/comparison_output.h"
#include "core/comparison/comparison_search.h"
#include "core/jobs/distribution_tables.h"
#include "core/shell/corpus_loading.h"
#include "core/shell/search_command.h"
#include "core/shell/search_options.h"
#include "core/shell/shell_texts.h"
#include "core/shell/workspace_file.h"

#include <QElapsedTimer>

namespace {

// Starts from the settings and lets the command line override them. With sentences on in the
// settings, "--distributions text" arrives as sentences false and texts true, so only texts are
// counted; without the option each value_or keeps the settings' choice.
TSearchOptions searchOptions(const CliSearchArguments &arguments, const TAppSettings &settings)
{
    TSearchOptions options = SearchOptionsForCommand(settings, arguments.syntax);
    options.pattern = arguments.pattern;
    options.area = 1;
    options.sentences = arguments.sentences.value_or(options.sentences);
    options.paragraphs = arguments.paragraphs.value_or(options.paragraphs);
    options.sections = arguments.sections.value_or(options.sections);
    options.texts = arguments.texts.value_or(options.texts);
    options.separateTexts = arguments.separateTexts.value_or(options.separateTexts);
    options.separateSections = arguments.separateSections.value_or(options.separateSections);
    return options;
}

// As the desktop's Load Corpus does: an XML settings file among the files applies to
// the corpus files after it, and a file named twice (by another name too, say through a
// link or --files-from) is indexed once, since twice every count would take its words
// twice. The first file that cannot be loaded ends the run.
void indexFiles(TSession &session, const QStringList &files, ProgressSink &progress, UserDialogue &dialogue)
{
    const TCorpusLoadResult loaded = LoadCorpusFiles(session, files, progress, true);
    for (const QString &file : loaded.AlreadyInCorpus)
        writeStandardError(
            QStringLiteral("tarnvale-cli: %1 is given more than once; it is counted once\n").arg(file).toUtf8());
    for (const QString &file : loaded.FilesWithoutWords)
        dialogue.warning(NoWordsWarning(file));
    if (!loaded.LastXmlSettingsFile.isEmpty())
        dialogue.information(XmlSettingsLoadedMessage(loaded.LastXmlSettingsFile));
}

// What follows each table: the statistics, then the concordance, as asked for.
TDistributionLinesHook afterEachTable(const CliSearchArguments &arguments, QStringList &unreadable)
{
    if (!arguments.statistics && !arguments.concordance)
        return {};
    return [&arguments, &unreadable](TResultsDocument &document, QStringList &lines) {
        if (arguments.statistics)
            AppendStatisticsLines(document, lines);
        if (arguments.concordance)
            AppendConcordanceLines(document, lines, unreadable);
    };
}

// Concordance lines left empty make the printed results incomplete: each file is named
// with its reason, and the run fails after the results.
void reportUnreadableFiles(const QStringList &unreadable, CliDialogue &dialogue)
{
    if (unreadable.isEmpty())
        return;
    for (const QString &message : unreadable)
        dialogue.warning(message);
    throw Error(QStringLiteral("the concordance is incomplete: some corpus files could not be read"));
}

// Files of no group are named on standard error, so that nothing leaves the comparison unseen.
void reportLeftOut(const QStringList &leftOut)
{
    for (const QString &file : leftOut)
        writeStandardError(QStringLiteral("tarnvale-cli: in no group, left out: %1\n").arg(file).toUtf8());
}

void printComparison(const CliSearchArguments &arguments, CliSession &cli, const TSearchOptions &options,
                     const QString &outputFile, TerminalProgress &progress)
{
    TSession &session = cli.session();
    const TComparison comparison = RunComparison(session, options, arguments.patterns, arguments.grouping, progress);
    progress.finish();
    reportLeftOut(comparison.leftOut);
    if (!arguments.workspaceFile.isEmpty()) {
        for (std::unique_ptr<TComparisonDocument> &document : TComparisonDocument::CreateFromComparison(comparison))
            cli.factory().OpenComparison(std::move(document));
        SaveWorkspaceToFile(session, arguments.workspaceFile);
    }
    if (arguments.format == CliFormat::Json)
        deliverResult(ComparisonJsonDocument(comparison), outputFile);
    else if (arguments.format == CliFormat::Csv)
        deliverResult(ComparisonCsvDocument(comparison), outputFile);
    else
        deliverResult(linesBytes(ComparisonLines(comparison, arguments.statistics)), outputFile);
}

QByteArray searchResult(const CliSearchArguments &arguments, const TSession &session, QStringList &unreadable)
{
    const TChldForms &registry = session.ChldForms;
    switch (arguments.format) {
    case CliFormat::Json:
        if (arguments.concordance)
            return ConcordanceJsonDocument(registry, arguments.pattern, unreadable);
        return DistributionsJsonDocument(registry, arguments.pattern,
                                         SearchPartRecord(session, arguments.pattern, arguments.syntax));
    case CliFormat::Csv:
        if (arguments.concordance)
            return ConcordanceCsvDocument(registry, arguments.pattern, unreadable);
        return DistributionsCsvDocument(registry, arguments.pattern, arguments.statistics);
    case CliFormat::Text:
        break;
    }
    return linesBytes(DistributionTablesText(registry, afterEachTable(arguments, unreadable)));
}

// The corpus files: those of the command line, then those of --files-from.
QStringList corpusFiles(const CliSearchArguments &arguments)
{
    QStringList files = arguments.files;
    if (!arguments.filesFrom.isEmpty())
        files += ReadFilesFrom(arguments.filesFrom);
    if (files.isEmpty())
        throw UsageError(QStringLiteral("search needs at least one corpus file (see tarnvale-cli --help)"));
    return files;
}

void printStats(double indexingSeconds, double searchingSeconds)
{
    writeStandardError(QStringLiteral("indexing: %1 s\nsearching: %2 s\npeak memory: %3 MiB\n")
                           .arg(indexingSeconds, 0, 'f', 3)
                           .arg(searchingSeconds, 0, 'f', 3)
                           .arg(double(peakMemoryBytes()) / (1024.0 * 1024.0), 0, 'f', 1)
                           .toUtf8());
}

} // namespace

void searchFilesCommand(const CliSearchArguments &arguments, const QString &outputFile, TerminalProgress &progress,
                        CliDialogue &dialogue)
{
    const QStringList files = corpusFiles(arguments);
    for (const QString &file : files)
        requireExistingFile(file);
    CliSession cli;
    cli.loadSettings(arguments.settings);
    TSession &session = cli.session();
    // The options go into the settings as the dialog's OK button puts them there; the
    // engine reads the separate-count choices from the settings. (The search saves the
    // settings to the session's private copy only.)
    const TSearchOptions options = searchOptions(arguments, session.Settings);
    ConfirmSearchOptions(options, session.Settings);

    QElapsedTimer clock;
    clock.start();
    indexFiles(session, files, progress, dialogue);
    const double indexingSeconds = double(clock.nsecsElapsed()) / 1e9;
    clock.restart();
    if (arguments.comparison()) {
        printComparison(arguments, cli, options, outputFile, progress);
        if (arguments.stats)
            printStats(indexingSeconds, double(clock.nsecsElapsed()) / 1e9);
        return;
    }
    DoSearch(session, options, nullptr, cli.factory(), progress, dialogue);
    const double searchingSeconds = double(clock.nsecsElapsed()) / 1e9;
    progress.finish();

    if (!arguments.workspaceFile.isEmpty())
        SaveWorkspaceToFile(session, arguments.workspaceFile);
    QStringList unreadable;
    deliverResult(searchResult(arguments, session, unreadable), outputFile);
    if (arguments.stats)
        printStats(indexingSeconds, searchingSeconds);
    reportUnreadableFiles(unreadable, dialogue);
}
