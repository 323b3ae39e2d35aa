/*
 * Reads a list of paths as raw bytes and splits it into lines before any conversion, so that each
 * name reaches FileNameFromNative with its bytes unchanged.
 */
#include "files_from.h"

#include "core/common/errors.h"
#include "core/common/native_file_name.h"
#include "core/common/text_lines_file.h"

#include <QFile>

#include <cstdio>

namespace {

QByteArray standardInput()
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        throw FileError::cannot(QStringLiteral("read"), QStringLiteral("standard input"), input.errorString());
    QByteArray bytes = input.readAll();
    // readAll returns what it got even when reading fails, so without this check a list cut short
    // would pass for a whole one.
    if (input.error() != QFileDevice::NoError)
        throw FileError::cannot(QStringLiteral("read"), QStringLiteral("standard input"), input.errorString());
    return bytes;
}

} // namespace

QStringList ReadFilesFrom(const QString &from)
{
    const QByteArray bytes = from == QLatin1String("-") ? standardInput() : readWholeFile(from);
    QStringList paths;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // A final line feed makes split yield an empty last piece: "a\nb\n" gives "a", "b" and "",
        // and the last is dropped here.
        if (!line.isEmpty())
            paths.append(FileNameFromNative(line));
    }
    return paths;
}
