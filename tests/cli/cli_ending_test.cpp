// How a run ends when it is told to stop or cannot write its output: signals and a
// closed pipe end it with 128 + the signal's number, a failed write with status 1 and
// one line; whichever way it ends, nothing of it is left in the temporary folder.
#include "cli_runner.h"

#include "core/jobs/test_job.h"
#include "support/qt_print.h"
#include "support/test_files.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Enough matches that the concordance outgrows a pipe's buffer: a run whose output is
// not read waits there with its index file made.
QString corpusWithManyMatches(const CliRunner &cli)
{
    QByteArray text;
    for (int i = 0; i < 4000; ++i)
        text += "the cat sat on the mat.\n";
    return writeTestFile(cli.file(QStringLiteral("many.txt")), text);
}

bool waitUntil(const std::function<bool()> &condition)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        if (condition())
            return true;
        QThread::msleep(10);
    }
    return false;
}

bool holdsAnIndexFile(const CliRunner &cli)
{
    for (const QString &file : cli.temporaryFiles())
        if (file.endsWith(QStringLiteral("tvk")))
            return true;
    return false;
}

} // namespace

TEST(CliEnding, EachSignalEndsTheRunWithItsStatusAndLeavesNothingBehind)
{
    const struct {
        const char *row;
        int signal;
    } rows[] = {{"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGPIPE", SIGPIPE}};
    for (const auto &row : rows) {
        CliRunner cli;
        const QString corpus = corpusWithManyMatches(cli);
        QProcess run;
        cli.prepare(run);
        // Standard output is not read until the run has ended.
        run.start(QStringLiteral(TARNVALE_CLI), {"search", "--concordance", "--pattern", "the", corpus});
        ASSERT_TRUE(run.waitForStarted()) << row.row;
        ASSERT_TRUE(waitUntil([&] { return holdsAnIndexFile(cli); })) << row.row;
        ASSERT_EQ(::kill(pid_t(run.processId()), row.signal), 0) << row.row;
        const CliResult result = CliRunner::finish(run);
        EXPECT_EQ(result.exitCode, 128 + row.signal) << row.row;
        EXPECT_EQ(result.err, QByteArray()) << row.row;
        EXPECT_EQ(cli.temporaryEntries(), QStringList()) << row.row;
    }
}

TEST(CliEnding, AClosedPipeEndsTheRunQuietlyAsSigpipeDoes)
{
    CliRunner cli;
    const QString corpus = corpusWithManyMatches(cli);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]);
    QProcess run;
    cli.prepare(run);
    run.setChildProcessModifier([writeEnd = pipeEnds[1]] { ::dup2(writeEnd, STDOUT_FILENO); });
    run.start(QStringLiteral(TARNVALE_CLI), {"search", "--concordance", "--pattern", "the", corpus});
    ::close(pipeEnds[1]);
    const CliResult result = CliRunner::finish(run);
    EXPECT_EQ(result.exitCode, 128 + SIGPIPE);
    EXPECT_EQ(result.err, QByteArray());
    EXPECT_EQ(cli.temporaryEntries(), QStringList());
}

TEST(CliEnding, AFailedWriteToStandardOutputOrErrorGivesStatusOne)
{
    const QString corpus = fixtureJobCorpusFile("a.txt");
    const struct {
        const char *row;
        QStringList arguments;
        bool outputFull;  // else standard error is full
        QByteArray err;
    } rows[] = {
        {"tables to a full standard output", {"search", "--pattern", "the", corpus}, true,
         "tarnvale-cli: cannot write to standard output: No space left on device\n"},
        {"help to a full standard output", {"--help"}, true,
         "tarnvale-cli: cannot write to standard output: No space left on device\n"},
        {"figures to a full standard error", {"search", "--stats", "--pattern", "the", corpus}, false, QByteArray()},
    };
    for (const auto &row : rows) {
        CliRunner cli;
        QProcess run;
        cli.prepare(run);
        if (row.outputFull)
            run.setStandardOutputFile(QStringLiteral("/dev/full"));
        else
            run.setStandardErrorFile(QStringLiteral("/dev/full"));
        run.start(QStringLiteral(TARNVALE_CLI), row.arguments);
        const CliResult result = CliRunner::finish(run);
        EXPECT_EQ(result.exitCode, 1) << row.row;
        EXPECT_EQ(result.err, row.err) << row.row;
        if (!row.outputFull) {
            EXPECT_TRUE(result.out.contains("distribution")) << row.row << ": the tables were written first";
        }
        EXPECT_EQ(cli.temporaryEntries(), QStringList()) << row.row;
    }
}

#ifdef TARNVALE_DESKTOP
// The desktop program removes what ended processes left when it starts, and a signal
// ends it with its status, its temporary files removed.
TEST(CliEnding, DesktopProgramClearsLeftoversAtStartAndEndsOnASignal)
{
    CliRunner cli;
    const QString left = cli.file(QStringLiteral("tmp/Tarnvale-%1/4343-endedone").arg(geteuid()));
    ASSERT_TRUE(QDir().mkpath(left));
    ::chmod(QFile::encodeName(QFileInfo(left).path()).constData(), 0700);
    writeTestFile(left + QStringLiteral("/a1b2c3d4tvk"), "index");
    QProcess desktop;
    cli.prepare(desktop);
    QProcessEnvironment environment = desktop.processEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Else Qt makes a runtime folder of its own in the temporary folder.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), cli.file(QStringLiteral("runtime")));
    ASSERT_TRUE(QDir().mkpath(cli.file(QStringLiteral("runtime"))));
    ::chmod(QFile::encodeName(cli.file(QStringLiteral("runtime"))).constData(), 0700);
    desktop.setProcessEnvironment(environment);
    desktop.start(QStringLiteral(TARNVALE_DESKTOP), {});
    ASSERT_TRUE(desktop.waitForStarted());
    // The user folder goes too, left empty.
    EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(QFileInfo(left).path()); }));
    ASSERT_EQ(::kill(pid_t(desktop.processId()), SIGTERM), 0);
    const CliResult result = CliRunner::finish(desktop);
    EXPECT_EQ(result.exitCode, 128 + SIGTERM);
    EXPECT_EQ(cli.temporaryEntries(), QStringList());
}
#endif
