/*
 * Checks how raw bytes become text for the viewer, and that a file that cannot be opened is
 * reported with its path. A byte order mark decides the encoding first; without one, bytes that
 * are valid UTF-8 are read as such, and the rest as Windows-1252.
 */
#include "core/common/errors.h"
#include "core/shell/text_file_reader.h"
#include "support/qt_print.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TextFileReader, DecodesByTheEncodingRule)
{
    const struct {
        const char *name;
        // Lengths are given where the bytes contain zeros, which would otherwise end the string.
        // With 5 bytes, FF FE 61 00 62, the lone last byte is dropped and "a" remains.
        QByteArray bytes;
        QString text;
    } rows[] = {
        {"UTF-16 LE", QByteArray("\xFF\xFE" "a\0\xE9\0", 6), QStringLiteral("a\u00e9")},
        {"UTF-16 BE", QByteArray("\xFE\xFF\0a\0\xE9", 6), QStringLiteral("a\u00e9")},
        {"UTF-16 odd last byte", QByteArray("\xFF\xFE" "a\0b", 5), QStringLiteral("a")},
        {"UTF-8", QByteArray("caf\xC3\xA9"), QStringLiteral("caf\u00e9")},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBFok"), QStringLiteral("ok")},
        {"Windows-1252", QByteArray("caf\xE9 \x80"), QStringLiteral("caf\u00e9 \u20ac")},
        {"empty", QByteArray(), QString()},
    };
    for (const auto &row : rows)
        EXPECT_EQ(DecodeTextForDisplay(row.bytes), row.text) << row.name;
}

TEST(TextFileReader, MissingFileNamesThePath)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("gone.txt"));
    try {
        ReadTextFileForDisplay(path);
        FAIL() << "read a missing file";
    } catch (const FileError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("cannot open ") + path + QStringLiteral(": ")))
            << error.message().toStdString();
    }
}
