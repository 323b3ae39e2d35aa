/*
 * Turns the program's dialogue calls into lines on standard error. Warnings, notes and questions
 * all go through print, while confirmations and file choices return the declining answer at once,
 * without reading any input.
 */
#include "cli_dialogue.h"

#include "standard_streams.h"
#include "terminal_progress.h"

#include "core/common/native_file_name.h"

void CliDialogue::print(const QString &kind, const QString &text)
{
    if (FProgress)
        FProgress->finish();
    // Warnings name files, whose bytes that are not UTF-8 are shown as U+FFFD.
    writeStandardError(QStringLiteral("tarnvale-cli: %1: %2\n").arg(kind, DisplayFileName(text)).toLocal8Bit());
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
    // The question is still printed, so the user can see what was declined on their behalf.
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
