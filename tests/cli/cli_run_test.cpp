/*
 * Checks that tarnvale-cli does a job as the in-process batch run does, and that it leaves the
 * user's settings file alone. The fixture pairs a session in the test process with a runner for
 * the real program. Where the two are compared, both write to the result path named in the job, so
 * the first result is removed before the second run.
 */
#include "cli_runner.h"

#include "core/jobs/batch_run.h"
#include "core/jobs/session_fixture.h"
#include "core/jobs/test_job.h"
#include "core/shell/workspace_file.h"
#include "support/qt_print.h"

#include <QFileInfo>

namespace {

class CliRun : public SessionFixture {
protected:
    // Runs `job` in this process as the program's batch run does.
    void runInProcess(const QString &job) { RunBatchJob(*Session, job, Factory, Progress, Dialogue); }

    // gtest builds the fixture anew for each test, so each one starts with a home folder that has
    // no settings file.
    CliRunner Cli;
};

} // namespace

TEST_F(CliRun, WritesTheSameTextAsTheBatchRun)
{
    const QString job = path(QStringLiteral("three.tvj"));
    const QString result = path(QStringLiteral("three.txt"));
    writeTestJob(job, threeTestPatterns(), twoTestCorpusFiles(), result, jrtTextFile);

    const CliResult cli = Cli.run({QStringLiteral("run"), job});
    ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
    EXPECT_TRUE(cli.out.isEmpty());
    EXPECT_TRUE(cli.err.isEmpty()) << "no progress bar when standard error is not a terminal";
    // Read before the file is removed; without the removal, a batch run that wrote nothing would
    // be compared with the program's own output.
    const QByteArray fromCli = readFile(result);
    ASSERT_TRUE(QFile::remove(result));

    runInProcess(job);

    EXPECT_EQ(fromCli, readFile(result));
    // Two equally empty files would pass the comparison above; the five lines of 80 dashes show
    // that there is real content.
    EXPECT_EQ(fromCli.count(QByteArray(80, '-') + '\n'), 5);
}

TEST_F(CliRun, WrittenWorkspaceLoadsBackWithTheJobsCorpusAndDistributions)
{
    const QString job = path(QStringLiteral("three.tvj"));
    const QString result = path(QStringLiteral("three.twf"));
    writeTestJob(job, threeTestPatterns(), twoTestCorpusFiles(), result, jrtWorkspace);
    runInProcess(job);
    // Taken while the distributions of the in-process run are still open. Closing them, unloading
    // the corpus and removing the file then ensure that what is found after the load comes from
    // the program's workspace.
    const QStringList titles = distributionTitles();
    Session->ChldForms.CloseAllForms();
    Session->UnloadCorpus();
    ASSERT_TRUE(QFile::remove(result));

    const CliResult cli = Cli.run({QStringLiteral("run"), job});
    ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
    LoadWorkspaceFromFile(*Session, result, Factory, Progress, Dialogue);

    EXPECT_EQ(corpusNames(), twoTestCorpusFiles());
    EXPECT_EQ(distributionTitles(), titles);
    // Guards against two empty lists comparing equal.
    EXPECT_EQ(titles.size(), 5);
}

TEST_F(CliRun, LeavesTheUsersSettingsFileAsItFoundIt)
{
    const QString job = path(QStringLiteral("job.tvj"));
    writeTestJob(job, {{1, QStringLiteral("cat")}}, twoTestCorpusFiles(), path(QStringLiteral("r.txt")),
                 jrtTextFile);

    // No settings file: none is made, not even its folder.
    ASSERT_EQ(Cli.run({QStringLiteral("run"), job}).exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(Cli.homePath() + QStringLiteral("/Tarnvale")));

    // A settings file in a form the program would not write keeps its very bytes.
    ASSERT_TRUE(QDir().mkpath(Cli.homePath() + QStringLiteral("/Tarnvale")));
    QFile settings(Cli.userSettingsFile());
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    const QByteArray bytes("<Settings><soWords Value=\"1\"/></Settings>");
    settings.write(bytes);
    // Closing flushes the bytes to disk before the program reads the file, and lets the same
    // object be reopened for reading.
    settings.close();
    ASSERT_EQ(Cli.run({QStringLiteral("run"), job}).exitCode, 0);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), bytes);
}
