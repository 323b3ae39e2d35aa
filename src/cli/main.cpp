// tarnvale-cli: the program without a screen. See cliUsage() for the commands.
#include "cli_arguments.h"
#include "cli_dialogue.h"
#include "cli_session.h"
#include "merge_command.h"
#include "run_job.h"
#include "search_files.h"
#include "standard_streams.h"
#include "settings_command.h"
#include "terminal_progress.h"

#include "core/common/ending_signals.h"
#include "core/common/errors.h"
#include "core/common/memory_reuse.h"
#include "core/common/native_file_name.h"
#include "core/common/private_folder.h"
#include "core/indexing/index_cache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Exit status: 0 done, 1 a failure while running, 2 a command line that cannot be run.
const int FailedWhileRunning = 1;
const int UsageFailed = 2;

// Where the kept indexes are and what they take, with the limit the settings give;
// with --clear, empties it.
void cacheCommand(const CliArguments &arguments)
{
    CliSession cli;
    cli.loadSettings(arguments.settings);
    const QString folder = IndexCacheFolder();
    if (arguments.clearCache) {
        const int removed = ClearIndexCache();
        writeStandardOutput(QStringLiteral("Index cache %1: %2 entries removed\n").arg(folder).arg(removed).toUtf8());
        return;
    }
    const QDir entries(folder, QStringLiteral("*.tvc"), QDir::NoSort, QDir::Files | QDir::Hidden);
    qint64 bytes = 0;
    const QFileInfoList kept = entries.entryInfoList();
    for (const QFileInfo &entry : kept)
        bytes += entry.size();
    writeStandardOutput(QStringLiteral("Index cache %1: %2 entries, %3 bytes (limit %4 bytes)\n")
                            .arg(folder)
                            .arg(kept.size())
                            .arg(bytes)
                            .arg(IndexCacheLimit())
                            .toUtf8());
}

void runCommand(const QStringList &words, TerminalProgress &progress, CliDialogue &dialogue)
{
    const CliArguments arguments = parseCliArguments(words);
    if (arguments.quiet)
        progress.silence();
    indexCacheOptions().Enabled = !arguments.noCache;
    switch (arguments.command) {
    case CliCommand::Help:
        writeStandardOutput(cliUsage().toUtf8());
        break;
    case CliCommand::Version:
        writeStandardOutput(QByteArrayLiteral("tarnvale-cli " TARNVALE_VERSION "\n"));
        break;
    case CliCommand::Run:
        runJobCommand(arguments.jobFile, progress, dialogue);
        break;
    case CliCommand::Search:
        searchFilesCommand(arguments.search, arguments.outputFile, progress, dialogue);
        break;
    case CliCommand::Merge:
        mergeCommand(arguments.merge, arguments.outputFile);
        break;
    case CliCommand::Settings:
        settingsCommand(arguments);
        break;
    case CliCommand::Cache:
        cacheCommand(arguments);
        break;
    }
}

// A signal that ends the process removes its index files while a command may still be
// reading them, and the command then fails for want of them. Removing the folders
// first waits for such an ending, which then ends the process with the signal's
// status and nothing said; any other failure is said as usual.
void reportFailure(TerminalProgress &progress, const QString &message)
{
    RemovePrivateFolders();
    progress.finish();
    printFailure(message);
}

// The words as given: Qt's own list turns every byte that is not UTF-8 into U+FFFD, and
// a corpus file with such a name could not be opened by it (native_file_name.h).
QStringList commandLineWords(int argc, char *argv[])
{
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words.append(FileNameFromNative(argv[i]));
    return words;
}

} // namespace

int main(int argc, char *argv[])
{
    EndOnSignals();
    keepFreedMemoryForReuse();
    RemoveFoldersOfEndedProcesses();
    // The tool runs no event loop: Qt's own dispatcher is enough, and the GLib one it
    // would take costs half a megabyte at start for nothing.
    qputenv("QT_NO_GLIB", "1");
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarnvale-cli"));
    TerminalProgress progress;
    CliDialogue dialogue(&progress);
    try {
        runCommand(commandLineWords(argc, argv), progress, dialogue);
        return 0;
    } catch (const UsageError &error) {
        reportFailure(progress, error.message());
        return UsageFailed;
    } catch (const Error &error) {
        reportFailure(progress, error.message());
    } catch (const std::exception &error) {
        reportFailure(progress, QString::fromLocal8Bit(error.what()));
    }
    return FailedWhileRunning;
}
