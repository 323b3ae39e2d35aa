// tarnvale-cli: the program without a screen. See cliUsage() for the commands.
#include "cli_arguments.h"
#include "cli_dialogue.h"
#include "run_job.h"
#include "search_files.h"
#include "terminal_progress.h"

#include "core/common/errors.h"
#include "core/common/memory_reuse.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Line breaks inside the message become spaces, so a script reading standard error gets one line
// per failure.
void printError(const QString &message)
{
    QString line = message;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fputs(QStringLiteral("tarnvale-cli: %1\n").arg(line).toUtf8().constData(), stderr);
}

// Returns 0 whenever the command finishes; failures leave as exceptions and are turned into exit
// code 1 by main.
int runCommand(const QStringList &words, TerminalProgress &progress, CliDialogue &dialogue)
{
    const CliArguments arguments = parseCliArguments(words);
    switch (arguments.command) {
    case CliCommand::Help:
        std::fputs(cliUsage().toUtf8().constData(), stdout);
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
    keepFreedMemoryForReuse();
    // Must exist before QCoreApplication::arguments() is called below.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarnvale-cli"));
    // Declared before the dialogue, which keeps a pointer to it, so it is destroyed after the
    // dialogue.
    TerminalProgress progress;
    CliDialogue dialogue(&progress);
    try {
        return runCommand(QCoreApplication::arguments(), progress, dialogue);
    } catch (const Error &error) {
        // The progress display is ended first, so the error starts on a line of its own.
        progress.finish();
        printError(error.message());
    } catch (const std::exception &error) {
        progress.finish();
        printError(QString::fromLocal8Bit(error.what()));
    }
    return 1;
}
