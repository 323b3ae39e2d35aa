/*
 * Starts the built command line program as a child process and checks its help, its answers to bad
 * arguments and its version against fixed texts. Each test waits for the process to end and only
 * then reads the exit code and the output QProcess has collected. No state passes from one run to
 * the next, as each has its own QProcess. The program's path and the expected version come from
 * macros that the build has to define as string literals. The texts are compared exactly or
 * searched for literally, so a change of wording in the program needs the same change here.
 */
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(CliUsage, HelpPrintsUsageAndSucceeds)
{
    QProcess cli;
    cli.start(QStringLiteral(TARNVALE_CLI), {QStringLiteral("--help")});
    // False if the program could not be started or is still running after 30 seconds. The test
    // stops there, since an exit code read after that would mean nothing.
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0);
    const QByteArray help = cli.readAllStandardOutput();
    // The help goes to standard output and the status is 0, as it was asked for; the complaints
    // about bad arguments further down go to standard error with status 2.
    EXPECT_TRUE(help.startsWith("Usage: tarnvale-cli"));
    // Looks for each piece anywhere in the help, so the order and the layout between the pieces
    // are free. Short and long forms such as "-o, --output FILE" are one piece and have to stay
    // together.
    for (const char *option : {"run JOB.tvj", "--pattern P", "--syntax SYNTAX", "--settings FILE",
                               "--distributions LIST", "--separate LIST", "--workspace OUT.twf", "--concordance",
                               "--stats", "--statistics", "--format FORMAT", "--help", "--set NAME=VALUE",
                               "--files-from FILE", "--write FILE", "-o, --output FILE", "-q, --quiet",
                               "-V, --version", "merge [--statistics] [--format FORMAT] PART.json", "-p, --pattern", "-s, --syntax", "--group-by GROUPING", "Exit status:", "Environment:",
                               "Files:", "Examples:"})
        EXPECT_TRUE(help.contains(option)) << option;
}

TEST(CliUsage, BadWordsGiveOneLineAndStatusTwo)
{
    // Messages are complete here, with the program's name in front and the line end behind. An
    // option is named by its long form even when the short one was typed: "-o" is reported as
    // --output and "-p" as --pattern. For --set, both a missing "=" and an empty name, as in "=1",
    // count as not being NAME=VALUE. The test creates none of the files it names, so the complaint
    // has to be about the words and not about a file that cannot be opened.
    const struct {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{}, "tarnvale-cli: no command given (see tarnvale-cli --help)\n"},
        {{"fly"}, "tarnvale-cli: unknown command \"fly\" (see tarnvale-cli --help)\n"},
        {{"run"}, "tarnvale-cli: run takes exactly one job file (see tarnvale-cli --help)\n"},
        {{"run", "a.tvj", "--stats"}, "tarnvale-cli: --stats does not go with run (see tarnvale-cli --help)\n"},
        {{"search", "a.txt"}, "tarnvale-cli: search needs --pattern (see tarnvale-cli --help)\n"},
        {{"search", "--pattern", "x"}, "tarnvale-cli: search needs at least one corpus file (see tarnvale-cli --help)\n"},
        {{"search", "--syntax", "glob", "--pattern", "x", "a.txt"},
         "tarnvale-cli: unknown syntax \"glob\": use word, regex or tag (see tarnvale-cli --help)\n"},
        {{"search", "--distributions", "sent,word", "--pattern", "x", "a.txt"},
         "tarnvale-cli: unknown distribution \"word\": use sent, para, sect or text (see tarnvale-cli --help)\n"},
        {{"search", "--separate", "files", "--pattern", "x", "a.txt"},
         "tarnvale-cli: unknown --separate value \"files\": use texts or sections (see tarnvale-cli --help)\n"},
        {{"run", "a.tvj", "--statistics"}, "tarnvale-cli: --statistics does not go with run (see tarnvale-cli --help)\n"},
        {{"search", "--set", "soWords", "--pattern", "x", "a.txt"},
         "tarnvale-cli: --set takes NAME=VALUE, not \"soWords\" (see tarnvale-cli --help)\n"},
        {{"search", "--set", "=1", "--pattern", "x", "a.txt"},
         "tarnvale-cli: --set takes NAME=VALUE, not \"=1\" (see tarnvale-cli --help)\n"},
        {{"run", "a.tvj", "--set", "soWords=1"}, "tarnvale-cli: --set does not go with run (see tarnvale-cli --help)\n"},
        {{"run", "a.tvj", "-o", "out.txt"}, "tarnvale-cli: --output does not go with run (see tarnvale-cli --help)\n"},
        {{"search", "--write", "s.xml", "-p", "x", "a.txt"},
         "tarnvale-cli: --write does not go with search (see tarnvale-cli --help)\n"},
        {{"settings", "-p", "x"}, "tarnvale-cli: --pattern does not go with settings (see tarnvale-cli --help)\n"},
        {{"settings", "a.txt"}, "tarnvale-cli: settings takes no file but --settings FILE (see tarnvale-cli --help)\n"},
        {{"settings", "--write", "a.xml", "-o", "b.txt"},
         "tarnvale-cli: --write does not go with --output (see tarnvale-cli --help)\n"},
        {{"search", "-o", "a", "-o", "b", "-p", "x", "a.txt"},
         "tarnvale-cli: --output given more than once (see tarnvale-cli --help)\n"},
        {{"search", "--format", "xml", "--pattern", "x", "a.txt"},
         "tarnvale-cli: unknown format \"xml\": use text, json or csv (see tarnvale-cli --help)\n"},
        {{"search", "--format", "json", "--concordance", "--statistics", "--pattern", "x", "a.txt"},
         "tarnvale-cli: --statistics does not go with --concordance --format json (see tarnvale-cli --help)\n"},
        {{"merge"}, "tarnvale-cli: merge needs at least one JSON part of a search (see tarnvale-cli --help)\n"},
        {{"merge", "-p", "x", "a.json"}, "tarnvale-cli: --pattern does not go with merge (see tarnvale-cli --help)\n"},
        {{"merge", "--format", "xml", "a.json"},
         "tarnvale-cli: unknown format \"xml\": use text, json or csv (see tarnvale-cli --help)\n"},
        {{"search", "--pattern", "x", "--pattern", "y", "--group-by", "folder", "a.txt"},
         "tarnvale-cli: several --pattern do not go with --group-by (see tarnvale-cli --help)\n"},
        {{"search", "-p", "x", "-p", "y", "--concordance", "a.txt"},
         "tarnvale-cli: --concordance does not go with a comparison (see tarnvale-cli --help)\n"},
        {{"search", "--frobnicate", "--pattern", "x", "a.txt"},
         "tarnvale-cli: Unknown option 'frobnicate' (see tarnvale-cli --help)\n"},
    };
    for (const auto &c : cases) {
        // A new process object for each row, so no output of an earlier run can be left in its
        // buffers.
        QProcess cli;
        cli.start(QStringLiteral(TARNVALE_CLI), c.arguments);
        // Ends the whole test and not just the row, whereas the checks below report a wrong row
        // and go on to the next.
        ASSERT_TRUE(cli.waitForFinished(30000));
        const QString row = c.arguments.join(QLatin1Char(' '));
        EXPECT_EQ(cli.exitCode(), 2) << row.toStdString();
        // Equality and not a search: a second line, or a usage text after the message, would fail.
        EXPECT_EQ(cli.readAllStandardError(), QByteArray(c.message)) << row.toStdString();
        // Nothing may reach standard output on an error, so that a caller who pipes the result
        // gets no partial data.
        EXPECT_TRUE(cli.readAllStandardOutput().isEmpty()) << row.toStdString();
    }
}

TEST(CliUsage, VersionIsTheBuildsForBothPrograms)
{
    // The long and the short spelling have to give the same line and the same status.
    for (const char *option : {"--version", "-V"}) {
        QProcess cli;
        cli.start(QStringLiteral(TARNVALE_CLI), {QLatin1String(option)});
        ASSERT_TRUE(cli.waitForFinished(30000));
        EXPECT_EQ(cli.exitCode(), 0) << option;
        const QByteArray out = cli.readAllStandardOutput();
        // The literals around the macro are joined when compiling, so the version is exactly what
        // the build passed to this test.
        EXPECT_EQ(out, QByteArray("tarnvale-cli " TARNVALE_VERSION "\n")) << option;
        // The comparison above would also hold if the build passed an empty or malformed version
        // to both sides. This asks for three numbers with dots: "1.4.0" fits, "1.4" and "1.4.0-rc"
        // do not.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^tarnvale-cli \\d+\\.\\d+\\.\\d+\\n$"))
                        .match(QString::fromUtf8(out))
                        .hasMatch())
            << out.toStdString();
    }
}
