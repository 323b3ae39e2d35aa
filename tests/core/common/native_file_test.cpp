/*
 * Tests file access by names whose bytes need not be UTF-8, against real files in a temporary
 * folder. The fixture makes and lists entries with POSIX calls on raw bytes, so the functions
 * under test are checked against something that does not pass through Qt's name conversion.
 * Expected names come from name(), which decodes root and relative path together into the
 * program's form. The tests cover finding a file from its displayed name, opening and resolving
 * it, replacing it whole, and reading its name from a URL.
 */
#include "core/common/native_file.h"

#include "core/common/errors.h"
#include "core/common/native_file_name.h"
#include "core/common/text_lines_file.h"

#include "support/qt_print.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A temporary folder whose entries are made, listed and removed by their bytes, as
// QTemporaryDir cannot remove a name that is not UTF-8.
class NativeFolder : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the entries Qt could not name are gone by the time
    // FFolder cleans up.
    void TearDown() override { removeUnder(FRoot); }

    QByteArray root() const { return FRoot; }
    QString name(const QByteArray &relative) const { return FileNameFromNative(FRoot + '/' + relative); }

    void makeFolder(const QByteArray &relative)
    {
        // A failed ASSERT here leaves only this helper; the calling test runs on.
        ASSERT_EQ(mkdir((FRoot + '/' + relative).constData(), 0700), 0);
    }
    void makeFile(const QByteArray &relative, const QByteArray &bytes = "x", mode_t mode = 0644)
    {
        const int handle = ::open((FRoot + '/' + relative).constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
        ASSERT_GE(handle, 0) << relative.toStdString();
        ASSERT_EQ(::write(handle, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(handle);
    }
    QList<QByteArray> entries(const QByteArray &relative = QByteArray()) const
    {
        QList<QByteArray> names;
        DIR *folder = opendir((FRoot + '/' + relative).constData());
        // A folder that cannot be opened gives an empty list, as the condition is then null at
        // once.
        while (const dirent *entry = folder ? readdir(folder) : nullptr) {
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names.append(entry->d_name);
        }
        if (folder)
            closedir(folder);
        // readdir gives no fixed order, so the names are sorted to compare as lists.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    static void removeUnder(const QByteArray &path)
    {
        // opendir fails on a plain file, which sends it to unlink; a folder is emptied first
        // because rmdir refuses one with entries.
        if (DIR *folder = opendir(path.constData())) {
            while (const dirent *entry = readdir(folder)) {
                if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                    removeUnder(path + '/' + entry->d_name);
            }
            closedir(folder);
            rmdir(path.constData());
        } else {
            unlink(path.constData());
        }
    }

    QTemporaryDir FFolder;
    // Initialised from FFolder, so it must stay declared after it.
    QByteArray FRoot = FFolder.path().toUtf8();
};

} // namespace

// What Qt's file dialog gives for a chosen file is the file's name with U+FFFD for each
// byte that is not UTF-8; the file meant is found again where only one fits.
TEST_F(NativeFolder, ANameFromQtFindsTheOneFileItShowsAs)
{
    makeFile("caf\xE9.txt");
    makeFolder("d\xE9j\xE0");
    makeFile("d\xE9j\xE0/vu.txt");
    makeFolder("two");
    makeFile("two/caf\xE9.txt");
    makeFile("two/caf\xE8.txt");
    makeFile("\xEF\xBF\xBD.txt"); // a name that really is U+FFFD
    const QString root = FileNameFromNative(this->root());
    const QString shown = QStringLiteral("\uFFFD");
    const struct {
        const char *row;
        QString given;
        QString found;
    } rows[] = {
        { "a Latin-1 file", root + "/caf" + shown + ".txt", name("caf\xE9.txt") },
        { "a Latin-1 folder", root + "/d" + shown + "j" + shown + "/vu.txt", name("d\xE9j\xE0/vu.txt") },
        { "two files show alike", root + "/two/caf" + shown + ".txt", root + "/two/caf" + shown + ".txt" },
        { "a file named U+FFFD", root + "/" + shown + ".txt", root + "/" + shown + ".txt" },
        { "no such file", root + "/nop" + shown + ".txt", root + "/nop" + shown + ".txt" },
        { "a valid name", root + "/caf\u00E9.txt", root + "/caf\u00E9.txt" },
    };
    // With both E9 and E8 files in "two", the displayed name fits two entries and comes back
    // unchanged, as does a name that fits none. In the folder row, the folder's own name has to be
    // matched before the file in it.
    for (const auto &row : rows)
        EXPECT_EQ(FileNameShownAs(row.given), row.found) << row.row;
}

TEST_F(NativeFolder, AFileNamedByItsBytesIsExaminedOpenedAndResolved)
{
    makeFile("caf\xE9.txt", "bytes\n");
    // The link's target is relative, so it is resolved from the folder holding the link.
    ASSERT_EQ(symlink("caf\xE9.txt", (root() + "/link").constData()), 0);
    const QString file = name("caf\xE9.txt");

    EXPECT_TRUE(IsNativeRegularFile(file));
    EXPECT_FALSE(IsNativeRegularFile(FileNameFromNative(root())));
    QFile opened;
    ASSERT_EQ(OpenNativeFile(opened, file, QIODevice::ReadOnly), QString());
    EXPECT_EQ(opened.readAll(), QByteArray("bytes\n"));
    EXPECT_EQ(CanonicalOrAbsolutePath(name("link")), file);
    // Neither x nor the file exists, so there is no canonical path; the absolute one is returned
    // with "x/.." taken out.
    EXPECT_EQ(CanonicalOrAbsolutePath(name("x/../caf\xE8.txt")), name("caf\xE8.txt")) << "no such file";
    QFile missing;
    EXPECT_EQ(OpenNativeFile(missing, name("caf\xE8.txt"), QIODevice::ReadOnly),
        QStringLiteral("No such file or directory"));
    EXPECT_FALSE(missing.isOpen());
}

// QSaveFile would write "caf\uFFFD.txt"; the file named is replaced whole, keeping its mode.
TEST_F(NativeFolder, AFileWrittenWholeByItsBytesReplacesTheFileNamedAndLeavesNothingBeside)
{
    makeFile("caf\xE9.txt", "old", 0600);
    const QString file = name("caf\xE9.txt");

    writeWholeFile(file, "new bytes");

    EXPECT_EQ(readWholeFile(file), QByteArray("new bytes"));
    struct stat status { };
    ASSERT_EQ(stat((root() + "/caf\xE9.txt").constData(), &status), 0);
    // 0600 differs from makeFile's default of 0644, so a mode not carried over from the old file
    // is likely to show.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    // A single entry proves that neither a temporary file nor a second file named with U+FFFD was
    // left.
    EXPECT_EQ(entries(), QList<QByteArray> { "caf\xE9.txt" });

    // The parent folder is missing, so the write must throw, and the message carries the display
    // form of the name, not the escape.
    try {
        writeWholeFile(name("gone\xE9/a.txt"), "x");
        ADD_FAILURE() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(),
            "cannot create " + FileNameFromNative(root()) + "/gone\uFFFD/a.txt: No such file or directory");
    }
}

// A desktop's own file dialog gives the chosen file as a URL whose escapes keep every
// byte; one of Qt's own had already made U+FFFD of them.
TEST_F(NativeFolder, AUrlFromAFileDialogNamesTheFileByItsBytes)
{
    makeFile("caf\xE9.txt");
    // Slashes are left unencoded so that they still separate folders in the URL.
    const QByteArray root = this->root().toPercentEncoding("/");
    // Escapes are decoded once: %2510%25 gives %10%, and a second pass would turn %10 into a
    // control byte. That row's file does not exist, so the name needs no match on disk, whereas
    // the U+FFFD row finds the E9 file made above.
    const struct {
        const char *row;
        QByteArray url;
        QString file;
    } rows[] = {
        { "a Latin-1 byte", "file://" + root + "/caf%E9.txt", name("caf\xE9.txt") },
        { "UTF-8 and a percent sign", "file://" + root + "/caf%C3%A9%2510%25.txt",
            name("caf\xC3\xA9%10%.txt") },
        { "U+FFFD from Qt's own dialog", "file://" + root + "/caf%EF%BF%BD.txt", name("caf\xE9.txt") },
        { "not a local file", "https://example.org/a.txt", QString() },
        { "none chosen", "", QString() },
    };
    for (const auto &row : rows)
        EXPECT_EQ(FileNameOfUrl(QUrl::fromEncoded(row.url)), row.file) << row.row;
}
