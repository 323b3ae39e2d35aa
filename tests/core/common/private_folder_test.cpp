// The private folder of temporary files: a folder of that name that others could
// reach is never used, and the folders of processes that have ended go when a process
// starts or makes its own.
#include "core/common/private_folder.h"

#include "core/common/errors.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A temporary folder of the test's own as TMPDIR.
class PrivateFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSavedTmpDir = qgetenv("TMPDIR");
        ASSERT_TRUE(FTmp.isValid());
        qputenv("TMPDIR", QFile::encodeName(FTmp.path()));
    }
    void TearDown() override { qputenv("TMPDIR", FSavedTmpDir); }

    QString userFolder() const { return FTmp.path() + QStringLiteral("/Tarnvale-%1").arg(geteuid()); }

    QTemporaryDir FTmp;

private:
    QByteArray FSavedTmpDir;
};

mode_t modeOf(const QString &path)
{
    struct stat status {};
    lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

} // namespace

TEST_F(PrivateFolderTest, FolderThatOthersCouldReachIsNeverUsed)
{
    const QString folder = userFolder();
    const QString prefix = QStringLiteral("cannot use the folder ") + folder + QStringLiteral(" for temporary files: ");
    const QString elsewhere = FTmp.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    chmod(QFile::encodeName(elsewhere).constData(), 0700);
    const struct {
        const char *row;
        std::function<void()> make;
        QString reason;
    } rows[] = {
        {"open to everyone", [&] { mkdir(QFile::encodeName(folder).constData(), 0755); },
         QStringLiteral("other users may enter it (mode 755)")},
        {"open to the group", [&] {
             mkdir(QFile::encodeName(folder).constData(), 0700);
             chmod(QFile::encodeName(folder).constData(), 0770);
         },
         QStringLiteral("other users may enter it (mode 770)")},
        {"others may pass through", [&] {
             mkdir(QFile::encodeName(folder).constData(), 0700);
             chmod(QFile::encodeName(folder).constData(), 0701);
         },
         QStringLiteral("other users may enter it (mode 701)")},
        {"owned by someone else", [&] {
             mkdir(QFile::encodeName(folder).constData(), 0700);
             ASSERT_EQ(chown(QFile::encodeName(folder).constData(), geteuid() + 4242, getegid()), 0);
         },
         QStringLiteral("it belongs to another user")},
        {"a link to a folder of the user's", [&] { ASSERT_TRUE(QFile::link(elsewhere, folder)); },
         QStringLiteral("it is not a folder")},
        {"a file", [&] { writeTestFile(folder, "x"); }, QStringLiteral("it is not a folder")},
    };
    for (const auto &row : rows) {
        row.make();
        const mode_t mode = modeOf(folder);
        try {
            TPrivateFolder::current();
            ADD_FAILURE() << row.row << ": the folder was used";
        } catch (const FileError &error) {
            EXPECT_EQ(error.message(), prefix + row.reason) << row.row;
        }
        EXPECT_EQ(modeOf(folder), mode) << row.row << ": left as it was";
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList())
            << row.row << ": nothing was put in it";
        EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList()) << row.row;
        QFile::remove(folder);
        QDir(folder).removeRecursively();
    }
}

TEST_F(PrivateFolderTest, FolderIsTheUsersAloneAndItsFilesAreMadeInIt)
{
    const std::shared_ptr<TPrivateFolder> folder = TPrivateFolder::current();
    EXPECT_EQ(modeOf(userFolder()), mode_t(0700));
    EXPECT_EQ(modeOf(folder->path()), mode_t(0700));
    EXPECT_EQ(QFileInfo(folder->path()).path(), userFolder());
    QString first, second;
    const int one = folder->createFile(QStringLiteral("tvk"), first);
    const int two = folder->createFile(QStringLiteral("tvk"), second);
    ASSERT_GE(one, 0);
    ASSERT_GE(two, 0);
    close(one);
    close(two);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.endsWith(QStringLiteral("tvk")));
    EXPECT_EQ(modeOf(folder->filePath(first)), mode_t(0600));
    EXPECT_EQ(TPrivateFolder::current(), folder) << "one folder serves while it stays in place";
    folder->removeFile(first);
    EXPECT_FALSE(QFileInfo::exists(folder->filePath(first)));
}

TEST_F(PrivateFolderTest, FoldersOfEndedProcessesAreRemovedAtStartAndWhenAFolderIsMade)
{
    const QString folder = userFolder();
    ASSERT_EQ(mkdir(QFile::encodeName(folder).constData(), 0700), 0);
    const auto makeProcessFolder = [&](const QString &name) {
        const QString path = folder + u'/' + name;
        EXPECT_TRUE(QDir().mkpath(path + QStringLiteral("/settings-abcdefgh")));
        writeTestFile(path + QStringLiteral("/a1b2c3d4tvk"), "index");
        writeTestFile(path + QStringLiteral("/settings-abcdefgh/settings3.xml"), "settings");
        return path;
    };
    // A running process holds the lock of its folder; a lock taken by another open
    // handle stands for it here.
    const QString running = makeProcessFolder(QStringLiteral("4242-runnings"));
    const int runningLock = open(QFile::encodeName(running).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(runningLock, LOCK_EX | LOCK_NB), 0);
    const QString notOurs = writeTestFile(folder + QStringLiteral("/notes.txt"), "kept");
    const struct {
        const char *row;
        std::function<void()> start;
    } rows[] = {
        {"a program starts", [] { RemoveFoldersOfEndedProcesses(); }},
        {"a folder is made", [] { TPrivateFolder::current(); }},
    };
    for (const auto &row : rows) {
        const QString ended = makeProcessFolder(QStringLiteral("4343-endedone"));
        row.start();
        EXPECT_FALSE(QFileInfo::exists(ended)) << row.row;
        EXPECT_TRUE(QFileInfo::exists(running + QStringLiteral("/a1b2c3d4tvk"))) << row.row;
        EXPECT_TRUE(QFileInfo::exists(notOurs)) << row.row;
    }
    close(runningLock);
    RemoveFoldersOfEndedProcesses();
    EXPECT_FALSE(QFileInfo::exists(running)) << "its process has ended now";
}

namespace {

// Handles of this process open on `path`.
int handlesOn(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    int count = 0;
    for (const QString &handle : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System)) {
        char target[4096];
        const ssize_t length = readlink(("/proc/self/fd/" + handle.toLatin1()).constData(), target, sizeof target);
        count += length > 0 && QByteArray(target, length) == native ? 1 : 0;
    }
    return count;
}

} // namespace

// Regression: a process that found the user folder empty waited for its lock, then
// removed it by its name; when another had removed it meanwhile and a third made it
// again, the one removed was the new folder, which its maker had locked to make its
// own subfolder in ("cannot create a folder in ...: No such file or directory" when
// runs start side by side).
TEST_F(PrivateFolderTest, AUserFolderMadeAgainWhileAnotherWaitedForTheOldOneIsKept)
{
    const QString folder = userFolder();
    ASSERT_EQ(mkdir(QFile::encodeName(folder).constData(), 0700), 0);
    // The test is the process about to remove the folder it found empty.
    const int held = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    std::thread waiting([] { RemoveFoldersOfEndedProcesses(); });
    for (int tries = 0; handlesOn(folder) < 2 && tries < 2000; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(handlesOn(folder), 2) << "the waiting removal has the folder open";
    ASSERT_EQ(rmdir(QFile::encodeName(folder).constData()), 0);
    // Another process makes it again, about to make its subfolder in it.
    ASSERT_EQ(mkdir(QFile::encodeName(folder).constData(), 0700), 0);
    close(held);
    waiting.join();
    EXPECT_TRUE(QFileInfo(folder).isDir()) << "the folder made again was removed";
}
