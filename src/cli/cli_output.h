#pragma once
// Where a command's result goes: standard output, or with -o FILE that file, replaced
// whole or not at all (the bytes go to a temporary file in the same folder, which is
// renamed over it once complete), so a failed run never leaves half a result.

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes `bytes` to `outputFile`, or to standard output when it is empty. Throws
// FileError when the file cannot be written.
void deliverResult(const QByteArray &bytes, const QString &outputFile);

// The lines, each followed by a line feed, as UTF-8.
QByteArray linesBytes(const QStringList &lines);
