#include "search_files.h"

#include "cli_arguments.h"
#include "cli_dialogue.h"
#include "cli_session.h"
#include "concordance_lines.h"
#include "peak_memory.h"
#include "standard_streams.h"
#include "statistics_output.h"
#include "terminal_progress.h"

#include "core/comparison/comparison_output.h"
#include "core/comparison/comparison_search.h"
#include "core/jobs/distribution_tables.h"
#include "core/shell/search_command.h"
#include "core/shell/search_options.h"
#include "core/shell/user_profile.h"
#include "core/shell/workspace_file.h"

#include <QElapsedTimer>

namespace {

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

void indexFiles(TSession &session, const QStringList &files, ProgressSink &progress)
{
    progress.setAllVisible(true);
    progress.setAllRange(0, files.size());
    const TCorpusIndexing indexed = session.AddFilesToCorpus(files, &progress, true);
    for (const std::exception_ptr &error : indexed.Errors)
        if (error)
            std::rethrow_exception(error);
    progress.setAllValue(indexed.Handled);
}

void printLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    writeStandardOutput(bytes);
}

// What follows each table: the statistics, then the concordance, as asked for.
TDistributionLinesHook afterEachTable(const CliSearchArguments &arguments)
{
    if (!arguments.statistics && !arguments.concordance)
        return {};
    return [&arguments](TResultsDocument &document, QStringList &lines) {
        if (arguments.statistics)
            AppendStatisticsLines(document, lines);
        if (arguments.concordance)
            AppendConcordanceLines(document, lines);
    };
}

// Files of no group are named on standard error, so that nothing leaves the comparison unseen.
void reportLeftOut(const QStringList &leftOut)
{
    for (const QString &file : leftOut)
        writeStandardError(QStringLiteral("tarnvale-cli: in no group, left out: %1\n").arg(file).toUtf8());
}

void printComparison(const CliSearchArguments &arguments, TSession &session, const TSearchOptions &options,
                     TerminalProgress &progress)
{
    const TComparison comparison = RunComparison(session, options, arguments.patterns, arguments.grouping, progress);
    progress.finish();
    reportLeftOut(comparison.leftOut);
    if (arguments.json)
        writeStandardOutput(ComparisonJsonDocument(comparison));
    else
        printLines(ComparisonLines(comparison, arguments.statistics));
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

void searchFilesCommand(const CliSearchArguments &arguments, TerminalProgress &progress, CliDialogue &dialogue)
{
    for (const QString &file : arguments.files)
        requireExistingFile(file);
    if (!arguments.settingsFile.isEmpty())
        requireExistingFile(arguments.settingsFile);
    CliSession cli;
    cli.loadSettingsFrom(arguments.settingsFile.isEmpty() ? DefaultSettingsFile() : arguments.settingsFile);
    TSession &session = cli.session();
    // The options go into the settings as the dialog's OK button puts them there; the
    // engine reads the separate-count choices from the settings. (The search saves the
    // settings to the session's private copy only.)
    const TSearchOptions options = searchOptions(arguments, session.Settings);
    ConfirmSearchOptions(options, session.Settings);

    QElapsedTimer clock;
    clock.start();
    indexFiles(session, arguments.files, progress);
    const double indexingSeconds = double(clock.nsecsElapsed()) / 1e9;
    clock.restart();
    if (arguments.comparison()) {
        printComparison(arguments, session, options, progress);
        if (arguments.stats)
            printStats(indexingSeconds, double(clock.nsecsElapsed()) / 1e9);
        return;
    }
    DoSearch(session, options, nullptr, cli.factory(), progress, dialogue);
    const double searchingSeconds = double(clock.nsecsElapsed()) / 1e9;
    progress.finish();

    if (!arguments.workspaceFile.isEmpty())
        SaveWorkspaceToFile(session, arguments.workspaceFile);
    if (arguments.json)
        writeStandardOutput(DistributionsJsonDocument(session.ChldForms, arguments.pattern));
    else
        printLines(DistributionTablesText(session.ChldForms, afterEachTable(arguments)));
    if (arguments.stats)
        printStats(indexingSeconds, searchingSeconds);
}
