// Why a path cannot be a corpus file, as the user is told it: a FIFO or a device is
// refused before it is opened, since reading it could wait or never end.
#include "core/indexing/corpus_file_access.h"

#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

// One path of each kind is made in a temporary folder and passed to CorpusFileProblem, where an
// empty reason means the file can be used; UnreadableCorpusFiles is then given a mix of them.
TEST(CorpusFileAccess, EachKindOfPathGetsItsOwnReason)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.txt"));
    // Mode 0600 lets the owner read and write, so the refusal expected below comes from the kind
    // of file and not from its permissions.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString dangling = dir.filePath(QStringLiteral("dangling.txt"));
    // The target is never made: a symbolic link can be created without one, and the reason is then
    // that of the missing target.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dangling));
    const QString text = writeTestFile(dir.filePath(QStringLiteral("a.txt")), "words");
    const QString linked = dir.filePath(QStringLiteral("linked.txt"));
    ASSERT_TRUE(QFile::link(text, linked));
    const struct {
        const char *row;
        QString path;
        QString problem;
    } rows[] = {
        {"missing", dir.filePath(QStringLiteral("gone.txt")), QStringLiteral("No such file or directory")},
        {"a link to nothing", dangling, QStringLiteral("No such file or directory")},
        {"a FIFO", fifo, QStringLiteral("it is not a regular file")},
        {"a device", QStringLiteral("/dev/null"), QStringLiteral("it is not a regular file")},
        {"a folder", folder, QStringLiteral("it is not a regular file")},
        {"a text", text, QString()},
        {"a link to a text", linked, QString()},
    };
    for (const auto &row : rows)
        EXPECT_EQ(CorpusFileProblem(row.path).toStdString(), row.problem.toStdString()) << row.row;
    // The readable text adds no line, and the other two keep the order they were given in.
    EXPECT_EQ(UnreadableCorpusFiles({text, fifo, dangling}),
              QStringList({fifo + QStringLiteral(": it is not a regular file"),
                           dangling + QStringLiteral(": No such file or directory")}));
}
