#pragma once
// Small helpers for the XML corpus tests: documents written to a temporary folder as
// 8-bit or UTF-16 files.

#include "support/test_files.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The bytes of `text` as a UTF-16 little-endian file with its byte-order mark.
inline QByteArray utf16LeFile(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// The same as big-endian with the mark FE FF.
inline QByteArray utf16BeFile(const QString &text)
{
    QByteArray bytes("\xFE\xFF", 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return bytes;
}

inline QString writeTestFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    return writeTestFile(dir.filePath(name), bytes);
}
