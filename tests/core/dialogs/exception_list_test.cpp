/*
 * Checks the sorted list of exceptions and its files. Entries are inserted or sorted in memory,
 * read from files in several encodings, and written as UTF-8 that can be read back.
 */
#include "core/dialogs/exception_list.h"

#include "core/common/errors.h"
#include "support/qt_print.h"
#include "support/test_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ExceptionList, EntriesTakeTheirSortedPlace)
{
    QStringList entries{QStringLiteral("Ab"), QStringLiteral("Zz")};
    // The result is the index of the new entry: "Mr" lands between "Ab" and "Zz", at 1.
    EXPECT_EQ(InsertException(entries, QStringLiteral("Mr")), 1);
    EXPECT_EQ(entries, QStringList({"Ab", "Mr", "Zz"}));
    // Empty texts and texts already present are entries too.
    InsertException(entries, QString());
    InsertException(entries, QStringLiteral("Mr"));
    EXPECT_EQ(entries, QStringList({"", "Ab", "Mr", "Mr", "Zz"}));

    // Case decides only between texts that are otherwise equal: "apple" comes before "Dr.", yet
    // "Apple" goes before "apple" although it was given after it.
    EXPECT_EQ(SortedExceptions({"etc.", "Mr.", "apple", "Apple", "Dr.", "e.g."}),
              QStringList({"Apple", "apple", "Dr.", "e.g.", "etc.", "Mr."}));
}

TEST(ExceptionList, FilesAreReadInTheEncodingOfTheirMark)
{
    QTemporaryDir dir;
    // The UTF-16 rows give their length because a literal would otherwise end at its first zero
    // byte: 2 bytes of mark and 10 characters of 2 bytes make 22.
    const struct {
        const char *name;
        QByteArray bytes;
    } rows[] = {
        {"UTF-8 without mark", QByteArray("Mr.\nM\xC3\xBCller\n")},
        {"UTF-8 with mark, CR LF, no last break", QByteArray("\xEF\xBB\xBFMr.\r\nM\xC3\xBCller")},
        {"UTF-16 little-endian", QByteArray("\xFF\xFEM\0r\0.\0\n\0M\0\xFC\0l\0l\0e\0r\0", 22)},
        {"UTF-16 big-endian", QByteArray("\xFE\xFF\0M\0r\0.\0\n\0M\0\xFC\0l\0l\0e\0r", 22)},
    };
    for (const auto &row : rows) {
        const QString path = writeTestFile(dir.filePath(QStringLiteral("list.txt")), row.bytes);
        EXPECT_EQ(ReadExceptionsFile(path), QStringList({QStringLiteral("Mr."), QStringLiteral("M\u00FCller")})) << row.name;
    }
}

TEST(ExceptionList, SavedFilesAreUtf8WithMarkAndLineFeeds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.txt"));
    WriteExceptionsFile(path, {QStringLiteral("Dr."), QStringLiteral("M\u00FCller")});
    EXPECT_EQ(readTestFile(path), QByteArray("\xEF\xBB\xBF" "Dr.\nM\xC3\xBCller\n"));
    // Reading back shows that the mark does not become part of the first entry.
    EXPECT_EQ(ReadExceptionsFile(path), QStringList({QStringLiteral("Dr."), QStringLiteral("M\u00FCller")}));
}

TEST(ExceptionList, AMissingFileIsAFileError)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing.txt"));
    try {
        ReadExceptionsFile(path);
        // Reached only if nothing was thrown; a missing file must not pass for an empty list.
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("cannot open ") + path)) << error.message().toStdString();
    }
}

} // namespace
