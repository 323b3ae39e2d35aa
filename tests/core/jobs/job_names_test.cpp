/*
 * Checks how batch job names become file paths, which names are refused and with what message, how
 * a result file's extension follows its type, and which files are listed as jobs. The job folder
 * lies under the home folder, so tests that read or write it first point HOME at a temporary one
 * and put the old value back afterwards. The checks of refused names and of extensions work on
 * strings alone and need no folder.
 */
#include "core/jobs/job_names.h"

#include "support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Points the home folder at a temporary one for one test.
class TemporaryHome {
public:
    // The old value is kept before HOME is changed. The destructor writes it back before the
    // members are destroyed, so HOME does not name a removed folder.
    TemporaryHome()
        : FOld(qgetenv("HOME"))
    {
        qputenv("HOME", FHome.path().toUtf8());
        // Opening a file for writing does not create its folder, so touch() depends on this.
        QDir().mkpath(FHome.path() + QStringLiteral("/Tarnvale/Jobs"));
    }
    ~TemporaryHome() { qputenv("HOME", FOld); }

    // Creates an empty job file. `name` comes without its extension, which JobFilePath adds.
    void touch(const QString &name)
    {
        QFile file(JobFilePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

private:
    QTemporaryDir FHome;
    QByteArray FOld;
};

} // namespace

// The lowest gap is taken, not the highest number plus one: with 1 and 2 present the answer is 3,
// and once 1 is removed it is 1 again.
TEST(JobNames, RunOnceJobsTakeTheFirstFreeNumber)
{
    TemporaryHome home;
    EXPECT_EQ(QFileInfo(GetJobName(true, QString())).fileName(), QStringLiteral("TVJob_1.tvj"));
    home.touch(QStringLiteral("TVJob_1"));
    home.touch(QStringLiteral("TVJob_2"));
    EXPECT_EQ(QFileInfo(GetJobName(true, QString())).fileName(), QStringLiteral("TVJob_3.tvj"));
    QFile::remove(JobFilePath(QStringLiteral("TVJob_1")));
    EXPECT_EQ(QFileInfo(GetJobName(true, QString())).fileName(), QStringLiteral("TVJob_1.tvj"));
}

TEST(JobNames, SavedJobsAreNamedAsTyped)
{
    TemporaryHome home;
    // The spaces around the name stay in the file name; nothing is trimmed.
    EXPECT_EQ(GetJobName(false, QStringLiteral(" Weekly ")),
              QDir::homePath() + QStringLiteral("/Tarnvale/Jobs/ Weekly .tvj"));
}

// "a/b" failed only at "Finish", and ".." saved a hidden "...tvj".
TEST(JobNames, NamesWithAFolderSeparatorOrOnlyDotsAreRefused)
{
    const QString separator = QStringLiteral("The name of new batch job may not contain \"/\".");
    const QString dots = QStringLiteral("The name of new batch job may not consist of dots only.");
    // An empty problem means the name is accepted. " .. " passes because its spaces make it more
    // than dots, and a backslash counts as an ordinary character.
    const struct {
        const char *name;
        QString problem;
    } cases[] = {
        {"a/b", separator}, {"/weekly", separator}, {"weekly/", separator}, {"../x", separator},
        {".", dots},        {"..", dots},           {"...", dots},
        {"Weekly", {}},     {".hidden", {}},        {"v1.2", {}},         {"... and more", {}},
        {" .. ", {}},       {"a\\b", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(JobNameProblem(QString::fromUtf8(c.name)), c.problem) << c.name;
}

TEST(JobNames, ResultExtensionIsReplacedOnlyWhenThereIsOne)
{
    // Only what follows the last dot of the file name is replaced, so "/out/a.b.c" becomes
    // "/out/a.b.twf". The dot in "/data.v2/report" belongs to a folder and leaves the path
    // unchanged.
    const struct {
        const char *name;
        bool asWorkspace;
        const char *expected;
    } cases[] = {
        {"report.txt", true, "report.twf"},
        {"report.twf", false, "report.txt"},
        {"report", true, "report"},
        {"/data.v2/report", false, "/data.v2/report"},
        {"/out/a.b.c", true, "/out/a.b.twf"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WithResultExtension(QString::fromUtf8(c.name), c.asWorkspace), QString::fromUtf8(c.expected))
            << c.name;
}

TEST(JobNames, TheListShowsEveryJobFileWithoutItsExtension)
{
    TemporaryHome home;
    home.touch(QStringLiteral("Weekly"));
    home.touch(QStringLiteral("TVJob_1"));
    home.touch(QStringLiteral(".hidden"));
    home.touch(QStringLiteral("two words"));
    // Not jobs: another extension, and an upper-case one whose rebuilt path would not exist.
    for (const char *other : {"notes.txt", "LOUD.TVJ", "Weekly.tvj.bak"}) {
        QFile file(JobFolder() + QString::fromUtf8(other));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList names = LoadJobNames();
    // Sorted here so that the test does not depend on the order in which the folder is read.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral(".hidden"), QStringLiteral("TVJob_1"), QStringLiteral("Weekly"),
                                  QStringLiteral("two words")}));
}

TEST(JobNames, NoJobFolderMeansNoJobs)
{
    // TemporaryHome would create the job folder, so HOME is changed by hand.
    QTemporaryDir home;
    const QByteArray old = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    EXPECT_TRUE(LoadJobNames().isEmpty());
    qputenv("HOME", old);
}
