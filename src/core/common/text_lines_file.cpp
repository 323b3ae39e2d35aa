#include "core/common/text_lines_file.h"

#include "core/common/errors.h"

#include <QFile>
#include <QSaveFile>

namespace {
constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";
}

QByteArray textLinesBytes(const QStringList &lines)
{
    QByteArray bytes(kUtf8ByteOrderMark);
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

void writeTextLinesFile(const QString &path, const QStringList &lines)
{
    writeWholeFile(path, textLinesBytes(lines));
}

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes beside the target and renames on commit, so a failure part way
    // leaves the old file untouched rather than a truncated one. It does not remember a
    // flush that a full disk cut short, though, and would rename the short file into
    // place: the bytes are flushed and counted before the commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError::cannot(QStringLiteral("create"), path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size() || !file.commit())
        throw FileError::cannot(QStringLiteral("write"), path, file.errorString());
}

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError::cannot(QStringLiteral("open"), path, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError::cannot(QStringLiteral("read"), path, file.errorString());
    return bytes;
}

QStringList splitTextLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}
