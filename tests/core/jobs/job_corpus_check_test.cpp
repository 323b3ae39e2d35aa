/*
 * Checks that a job's corpus files are looked up before it runs. Each test writes a job file, then
 * passes its path to the functions under test, which read the list back from it. One function
 * returns the missing paths, and the other turns them into a FileError, or returns quietly when
 * there are none.
 */
#include "core/jobs/job_corpus_check.h"

#include "core/common/errors.h"
#include "support/qt_print.h"
#include "test_job.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(JobCorpusCheck, NamesEveryMissingFileAndRefusesTheJob)
{
    QTemporaryDir dir;
    const QString jobFile = dir.filePath(QStringLiteral("job.tvj"));
    const QString gone = dir.filePath(QStringLiteral("gone.txt"));
    const QString folder = dir.path();
    writeTestJob(jobFile, {{1, QStringLiteral("cat")}},
                 {fixtureJobCorpusFile("a.txt"), gone, folder, fixtureJobCorpusFile("b.txt")},
                 dir.filePath(QStringLiteral("out.txt")), jrtTextFile);
    // The folder exists but is no file, so it is reported as well; the paths keep the order they
    // have in the job.
    EXPECT_EQ(MissingJobCorpusFiles(jobFile), (QStringList{gone, folder}));
    try {
        RequireJobCorpusFiles(jobFile);
        ADD_FAILURE() << "a job with missing files was accepted";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("cannot run the batch job %1: these corpus files are missing:\n%2\n%3")
                      .arg(jobFile, gone, folder));
    }
}

TEST(JobCorpusCheck, AcceptsAJobWhoseFilesAllExist)
{
    QTemporaryDir dir;
    const QString jobFile = dir.filePath(QStringLiteral("job.tvj"));
    writeTestJob(jobFile, {}, {fixtureJobCorpusFile("a.txt"), fixtureJobCorpusFile("b.txt")},
                 dir.filePath(QStringLiteral("out.twf")), jrtWorkspace);
    EXPECT_NO_THROW(RequireJobCorpusFiles(jobFile));
}
