#pragma once
// Writing to standard output and standard error so that no failure goes unnoticed:
// the bytes go out whole with write(2), or the write throws FileError with the
// system's reason ("cannot write to standard output: No space left on device"). A
// reader that went away (EPIPE) ends the program quietly, as SIGPIPE does
// (ending_signals.h).

#include <QByteArray>
#include <QString>

void writeStandardOutput(const QByteArray &bytes);
void writeStandardError(const QByteArray &bytes);

// The last word of a run that failed: "tarnvale-cli: <message>" on standard error,
// one line, when standard error can still take it.
void printFailure(const QString &message) noexcept;
