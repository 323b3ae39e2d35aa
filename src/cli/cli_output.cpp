/*
 * Turns lines into UTF-8 bytes and sends a finished result either to a file or to standard output.
 */
#include "cli_output.h"

#include "standard_streams.h"

#include "core/common/text_lines_file.h"

void deliverResult(const QByteArray &bytes, const QString &outputFile)
{
    if (!outputFile.isEmpty()) {
        writeWholeFile(outputFile, bytes);
        return;
    }
    writeStandardOutput(bytes);
}

QByteArray linesBytes(const QStringList &lines)
{
    // An empty list gives no bytes at all, not a lone line feed.
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}
