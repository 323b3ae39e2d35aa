// The conventions of the command line: short options, -o, -q, --files-from and the exit
// statuses of a run.

#include "cli_runner.h"

#include "core/jobs/test_job.h"
#include "support/qt_print.h"
#include "support/test_files.h"

#include <QFileInfo>

namespace {

// The search that the tests below compare against, every option in its long form and the corpus
// files named as a.txt, then b.txt. Each expected output is taken from a fresh run of it, so no
// result text has to be kept here.
QStringList longSearch()
{
    return {"search", "--syntax", "regex", "--pattern", "ca.", fixtureJobCorpusFile("a.txt"),
            fixtureJobCorpusFile("b.txt")};
}

} // namespace

TEST(CliConventions, ShortOptionsAreTheLongOnes)
{
    CliRunner cli;
    const CliResult full = cli.run(longSearch());
    // The same search with -s for --syntax and -p for --pattern; -q is added and must not change a
    // byte of the result.
    const CliResult brief =
        cli.run({"search", "-q", "-s", "regex", "-p", "ca.", fixtureJobCorpusFile("a.txt"), fixtureJobCorpusFile("b.txt")});
    ASSERT_EQ(full.exitCode, 0) << full.err.toStdString();
    EXPECT_TRUE(full.out.contains("\"ca.\" distribution in sentences\n"));
    EXPECT_EQ(brief.exitCode, 0);
    EXPECT_EQ(brief.out, full.out);
    EXPECT_TRUE(brief.err.isEmpty());
}

TEST(CliConventions, OutputFileTakesTheResultWholeAndStandardOutputNothing)
{
    CliRunner cli;
    const CliResult printed = cli.run(longSearch());
    // The old file is filled with 100000 bytes so that it is longer than the result; if the
    // program wrote over it without truncating, a tail of x would remain and the comparison below
    // would fail.
    const QString out = writeTestFile(cli.file(QStringLiteral("out.txt")), QByteArray(100000, 'x'));
    const CliResult written = cli.run(QStringList(longSearch()) << "-o" << out);
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    EXPECT_TRUE(written.out.isEmpty());
    EXPECT_EQ(readTestFile(out), printed.out);   // the longer file before is replaced, not overwritten in part
    // A helper file left beside the result would show up in this list.
    EXPECT_EQ(QDir(cli.homePath()).entryList(QDir::Files), QStringList{"out.txt"});

    // The parent folder is never made, so the file cannot be created.
    const QString nowhere = cli.file(QStringLiteral("no-folder/out.txt"));
    const CliResult failed = cli.run(QStringList(longSearch()) << "--output" << nowhere);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.startsWith("tarnvale-cli: cannot create " + nowhere.toUtf8() + ": ")) << failed.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

TEST(CliConventions, FilesFromAFileOrStandardInputJoinThoseOfTheCommandLine)
{
    CliRunner cli;
    const CliResult named = cli.run(longSearch());
    // The list has an empty line first, a Windows line ending after the name and an empty line
    // last. The name must be found without its carriage return and the empty lines must not count
    // as files.
    const QString list = writeTestFile(cli.file(QStringLiteral("files.txt")),
                                       "\n" + fixtureJobCorpusFile("b.txt").toUtf8() + "\r\n\n");
    const CliResult fromFile = cli.run({"search", "-s", "regex", "-p", "ca.", "--files-from", list,
                                        fixtureJobCorpusFile("a.txt")});
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err.toStdString();
    EXPECT_EQ(fromFile.out, named.out);

    QProcess piped;
    QProcessEnvironment environment = cli.environment();
    environment.remove(QStringLiteral("TMPDIR"));
    piped.setProcessEnvironment(environment);
    piped.start(QStringLiteral(TARNVALE_CLI), {"search", "-s", "regex", "-p", "ca.", "--files-from", "-"});
    ASSERT_TRUE(piped.waitForStarted());
    piped.write((twoTestCorpusFiles().join(u'\n') + u'\n').toUtf8());
    // Closing the channel is what gives the program the end of its list; without it a reader of
    // standard input would go on waiting until the time limit below.
    piped.closeWriteChannel();
    ASSERT_TRUE(piped.waitForFinished(60000));
    EXPECT_EQ(piped.exitCode(), 0) << piped.readAllStandardError().toStdString();
    EXPECT_EQ(piped.readAllStandardOutput(), named.out);

    const QString missing = cli.file(QStringLiteral("missing.txt"));
    const CliResult noList = cli.run({"search", "-p", "cat", "--files-from", missing});
    EXPECT_EQ(noList.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(noList.err),
              "tarnvale-cli: cannot open " + missing + ": No such file or directory\n");
    // A list that opens but names nothing is a usage error with status 2, while the list that
    // cannot be opened above gives status 1.
    const QString empty = writeTestFile(cli.file(QStringLiteral("empty.txt")), "\n\n");
    const CliResult noFiles = cli.run({"search", "-p", "cat", "--files-from", empty});
    EXPECT_EQ(noFiles.exitCode, 2);
    EXPECT_EQ(noFiles.err, "tarnvale-cli: search needs at least one corpus file (see tarnvale-cli --help)\n");
}

// The bar is drawn only on a terminal; script(1) gives the run one.
TEST(CliConventions, QuietDrawsNoProgressBarOnATerminal)
{
    const QString command = QStringLiteral(TARNVALE_CLI " search -p cat ") + twoTestCorpusFiles().join(u' ');
    // The runner's home, temporary and cache folders, never the user's.
    const CliRunner cli;
    // With -c, script runs the line on a terminal of its own, and -e hands back the line's exit
    // status. Standard output and standard error both reach that terminal, so the returned bytes
    // hold the bar and the result together. The checks are EXPECT because ASSERT cannot be used in
    // a function that returns a value.
    auto onTerminal = [&cli](const QString &line) {
        QProcess script;
        script.setProcessEnvironment(cli.environment());
        script.start(QStringLiteral("script"), {"-q", "-e", "-c", line, "/dev/null"});
        EXPECT_TRUE(script.waitForFinished(60000));
        EXPECT_EQ(script.exitCode(), 0) << line.toStdString();
        return script.readAllStandardOutput();
    };
    const QByteArray drawn = onTerminal(command);
    const QByteArray quiet = onTerminal(command + QStringLiteral(" -q"));
    // Carriage return, then the escape that clears to the end of the line, then the bar's opening
    // bracket.
    EXPECT_TRUE(drawn.contains("\r\033[K[")) << "the bar, redrawn in place";
    EXPECT_FALSE(quiet.contains('\033'));
    // Shows that the quiet run did its search, so that the missing escapes do not come from an
    // empty output.
    EXPECT_TRUE(quiet.contains("\"cat\" distribution in sentences"));
}
