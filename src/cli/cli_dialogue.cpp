#include "cli_dialogue.h"

#include "standard_streams.h"
#include "terminal_progress.h"

void CliDialogue::print(const QString &kind, const QString &text)
{
    if (FProgress)
        FProgress->finish();
    writeStandardError(QStringLiteral("tarnvale-cli: %1: %2\n").arg(kind, text).toLocal8Bit());
}

void CliDialogue::warning(const QString &text)
{
    print(QStringLiteral("warning"), text);
}

void CliDialogue::information(const QString &text)
{
    print(QStringLiteral("note"), text);
}

bool CliDialogue::confirmation(const QString &text)
{
    print(QStringLiteral("question answered No"), text);
    return false;
}

QString CliDialogue::chooseOpenFile(const QString &, const QString &)
{
    return QString();
}

QStringList CliDialogue::chooseOpenFiles(const QString &, const QString &)
{
    return {};
}

QString CliDialogue::chooseSaveFile(const QString &, const QString &, const QString &)
{
    return QString();
}
