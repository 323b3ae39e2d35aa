// tarnvale-cli: the program without a screen. See cliUsage() for the commands.
#include "cli_arguments.h"
#include "cli_dialogue.h"
#include "run_job.h"
#include "search_files.h"
#include "standard_streams.h"
#include "terminal_progress.h"

#include "core/common/ending_signals.h"
#include "core/common/errors.h"
#include "core/common/memory_reuse.h"
#include "core/common/private_folder.h"

#include <QCoreApplication>

namespace {

int runCommand(const QStringList &words, TerminalProgress &progress, CliDialogue &dialogue)
{
    const CliArguments arguments = parseCliArguments(words);
    switch (arguments.command) {
    case CliCommand::Help:
        writeStandardOutput(cliUsage().toUtf8());
        break;
    case CliCommand::Run:
        runJobCommand(arguments.jobFile, progress, dialogue);
        break;
    case CliCommand::Search:
        searchFilesCommand(arguments.search, progress, dialogue);
        break;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    EndOnSignals();
    keepFreedMemoryForReuse();
    RemoveFoldersOfEndedProcesses();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarnvale-cli"));
    TerminalProgress progress;
    CliDialogue dialogue(&progress);
    try {
        return runCommand(QCoreApplication::arguments(), progress, dialogue);
    } catch (const Error &error) {
        progress.finish();
        printFailure(error.message());
    } catch (const std::exception &error) {
        progress.finish();
        printFailure(QString::fromLocal8Bit(error.what()));
    }
    return 1;
}
