#pragma once
// Expected file contents for the XML writer tests, built independently of the writer:
// the byte-order mark FF FE followed by the text as UTF-16 little-endian.
#include <QByteArray>
#include <QString>

inline QByteArray utf16FileBytes(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}
