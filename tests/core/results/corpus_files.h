#pragma once
// Small corpus files written into a temporary folder for the concordance tests, and
// matches that point into them.

#include "core/search/match.h"
#include "support/test_files.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

class CorpusFiles {
public:
    // Writes `bytes` as a new file; returns its index for TMatch::FileNameIndex.
    int add(const QByteArray &bytes)
    {
        FPaths.append(writeTestFile(FDir.filePath(QStringLiteral("f%1.txt").arg(FPaths.size())), bytes));
        return int(FPaths.size() - 1);
    }
    // A path that does not exist.
    int addMissing()
    {
        FPaths.append(FDir.filePath(QStringLiteral("missing.txt")));
        return int(FPaths.size() - 1);
    }
    QString path(int index) const { return FPaths.value(index); }
    std::function<QString(int)> lookup() const
    {
        return [paths = FPaths](int index) { return paths.value(index); };
    }

private:
    QTemporaryDir FDir;
    QStringList FPaths;
};

inline QByteArray utf16Bytes(const QString &text, bool bigEndian)
{
    QByteArray bytes(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    QByteArray units(text.size() * 2, Qt::Uninitialized);
    if (bigEndian)
        qToBigEndian<char16_t>(text.utf16(), text.size(), units.data());
    else
        qToLittleEndian<char16_t>(text.utf16(), text.size(), units.data());
    return bytes + units;
}

// A match of bytes `first` to `last` (1-based) of an 8-bit file.
inline TMatch eightBitMatch(int file, qint64 first, qint64 last, int lineNo = 1)
{
    TMatch match;
    match.FileNameIndex = file;
    match.BeginOffest = first;
    match.EndOffset = last;
    match.LineNo = lineNo;
    return match;
}

// A match of characters `first` to `last` (0-based, after the byte-order mark) of a
// UTF-16 file.
inline TMatch utf16Match(int file, qint64 first, qint64 last)
{
    TMatch match;
    match.FileNameIndex = file;
    match.isUnicode = true;
    match.BeginOffest = 2 + 2 * first;
    match.EndOffset = 2 + 2 * last;
    return match;
}
