/*
 * Runs the real search command and checks its exit code, its two output streams and the files it
 * writes. Some tests compare with fixed text, others with a second run that must agree: a batch
 * job, or the same search without an option or a repeated file. A runner with a home folder of its
 * own is made at the start of each test, and what a run reads from there has to be in place before
 * it starts. Workspaces are read back as XML.
 */
#include "cli_runner.h"

#include "core/jobs/test_job.h"
#include "core/settings/xml_document.h"
#include "support/qt_print.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>

namespace {

const QByteArray Utf8Mark("\xEF\xBB\xBF");

} // namespace

TEST(CliSearch, PrintsTheTablesOfTheBatchTextResult)
{
    CliRunner cli;
    const QString job = cli.file(QStringLiteral("job.tvj"));
    const QString result = cli.file(QStringLiteral("result.txt"));
    TestPattern pattern{1, QStringLiteral("cat"), true, true, false, false, true};
    writeTestJob(job, {pattern}, twoTestCorpusFiles(), result, jrtTextFile);
    // The job has to run before the comparison, as it writes the result file that the search must
    // match.
    ASSERT_EQ(cli.run({QStringLiteral("run"), job}).exitCode, 0);

    const CliResult search = cli.run({"search", "--distributions", "sent,para", "--separate", "texts", "--pattern",
                                      "cat", fixtureJobCorpusFile("a.txt"), fixtureJobCorpusFile("b.txt")});

    ASSERT_EQ(search.exitCode, 0) << search.err.toStdString();
    EXPECT_TRUE(search.err.isEmpty());
    // The result file starts with the UTF-8 byte order mark and standard output does not, so the
    // mark is put in front; the rest must agree byte for byte.
    EXPECT_EQ(Utf8Mark + search.out, readTestFile(result));
    // Guards against both sides lacking the tables of single texts, which the comparison alone
    // would let pass.
    EXPECT_TRUE(search.out.contains("\"cat\" distribution in paragraphs of \"b.txt\" text\n"));
}

TEST(CliSearch, SettingsComeFromTheGivenFileAndOptionsOverrideThem)
{
    CliRunner cli;
    XmlDocument settingsDocument;
    TAppSettings settings;
    settings.SetDefaults();
    settings.srSent = settings.srPara = settings.srSect = false;   // only texts
    settings.TextType = 2;                                           // positions, "1 2 Other 1# #"
    settings.ToXml(settingsDocument);
    const QString settingsFile = cli.file(QStringLiteral("mine.xml"));
    settingsDocument.save(settingsFile);
    const QString corpus = fixtureJobCorpusFile("a.txt");

    const CliResult fromSettings = cli.run({"search", "--settings", settingsFile, "--pattern", "cat", corpus});
    // The one text holds the pattern, so it is counted in row 1 and in row 1# as well; rows
    // without a match are still printed, with 0.
    EXPECT_EQ(fromSettings.out,
              QByteArray(80, '-') + "\n\"cat\" distribution in text(s)\n1,1\n2,0\nP,0\n1#,1\n#,0\n");

    // The settings file alone gives the text table and no sentences, so the two checks below hold
    // only if the option replaces the file's choice instead of adding to it.
    const CliResult overridden =
        cli.run({"search", "--settings", settingsFile, "--distributions", "sent", "--pattern", "cat", corpus});
    EXPECT_TRUE(overridden.out.contains("\n\"cat\" distribution in sentences\n"));
    EXPECT_FALSE(overridden.out.contains("text(s)"));
}

TEST(CliSearch, StatsGoToStandardErrorOnly)
{
    CliRunner cli;
    const QStringList arguments{"search", "--pattern", "cat", fixtureJobCorpusFile("a.txt")};
    const CliResult plain = cli.run(arguments);
    const CliResult withStats = cli.run(QStringList(arguments) << "--stats");

    EXPECT_EQ(withStats.exitCode, 0);
    EXPECT_EQ(withStats.out, plain.out);
    // The figures differ from run to run, so only their shape is checked, such as "indexing: 0.012
    // s". The anchors leave no room for other messages around the three lines.
    const QRegularExpression stats(QStringLiteral(
        "^indexing: \\d+\\.\\d{3} s\nsearching: \\d+\\.\\d{3} s\npeak memory: \\d+\\.\\d MiB\n$"));
    EXPECT_TRUE(stats.match(QString::fromUtf8(withStats.err)).hasMatch()) << withStats.err.toStdString();
}

TEST(CliSearch, WorkspaceHoldsTheCorpusAndTheDistributions)
{
    CliRunner cli;
    const QString workspace = cli.file(QStringLiteral("out.twf"));
    const CliResult search = cli.run({"search", "--workspace", workspace, "--distributions", "sent,text", "--pattern",
                                      "cat", fixtureJobCorpusFile("a.txt"), fixtureJobCorpusFile("b.txt")});
    ASSERT_EQ(search.exitCode, 0) << search.err.toStdString();

    XmlDocument document = XmlDocument::load(workspace);
    QStringList corpus;
    for (const auto &item : document.needTop(QStringLiteral("Corpus")).children())
        corpus.append(item->readText(QStringLiteral("FileName")));
    EXPECT_EQ(corpus, twoTestCorpusFiles());
    QStringList titles;
    for (const auto &form : document.needTop(QStringLiteral("Forms")).children())
        titles.append(form->readText(QStringLiteral("Title")));
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(titles, (QStringList{"\"cat\" distribution in sentences", "\"cat\" distribution in text(s)"}));
}

// The desktop program opens the workspace from wherever it was started.
TEST(CliSearch, WorkspaceNamesCorpusFilesGivenRelativelyByTheirAbsolutePaths)
{
    CliRunner cli;
    ASSERT_TRUE(QDir(cli.homePath()).mkdir(QStringLiteral("corp")));
    writeTestFile(cli.file(QStringLiteral("corp/ca01")), "The cat sat.\n");
    writeTestFile(cli.file(QStringLiteral("cb02")), "A cat.\n");
    // The runner starts the program in its home folder, so these relative names, out.twf too, are
    // resolved there. "./corp/../cb02" has to come out as cb02 in that folder, with the dots
    // worked away.
    const CliResult search = cli.run({"search", "--workspace", "out.twf", "--pattern", "cat", "corp/ca01", "./corp/../cb02"});
    ASSERT_EQ(search.exitCode, 0) << search.err.toStdString();
    XmlDocument document = XmlDocument::load(cli.file(QStringLiteral("out.twf")));
    QStringList corpus;
    for (const auto &item : document.needTop(QStringLiteral("Corpus")).children())
        corpus.append(item->readText(QStringLiteral("FileName")));
    EXPECT_EQ(corpus, QStringList({cli.file(QStringLiteral("corp/ca01")), cli.file(QStringLiteral("cb02"))}));
    QStringList cached;
    for (const auto &item : document.needTop(QStringLiteral("FNCache")).children())
        cached.append(item->readText(QStringLiteral("FileName")));
    EXPECT_EQ(cached, corpus) << "the distributions' matches name them so too";
}

TEST(CliSearch, ConcordanceAddsEachBinsExportLinesAfterItsTable)
{
    CliRunner cli;
    const CliResult search = cli.run({"search", "--distributions", "sent", "--concordance", "--pattern", "cat",
                                      fixtureJobCorpusFile("a.txt"), fixtureJobCorpusFile("b.txt")});
    ASSERT_EQ(search.exitCode, 0) << search.err.toStdString();

    const QStringList lines = QString::fromUtf8(search.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines.at(1), QStringLiteral("\"cat\" distribution in sentences"));
    // The table ("label,count" rows), then per bin with matches its caption and lines.
    int row = 2;
    // The first line with ", position: " is the caption of the first bin that has matches. The
    // bound here and the check after the loop keep lines.at(row) in range when there is no such
    // line.
    while (row < lines.size() && !lines.at(row).contains(QStringLiteral(", position: ")))
        ++row;
    ASSERT_LT(row, lines.size());
    EXPECT_TRUE(lines.at(row).startsWith(QStringLiteral("\"cat\" distribution in sentences, position: ")));
    int matchLines = 0;
    for (; row < lines.size(); ++row) {
        if (lines.at(row).contains(QStringLiteral("[[")))
            ++matchLines;
        else
            EXPECT_TRUE(lines.at(row).contains(QStringLiteral(", position: "))) << lines.at(row).toStdString();
    }
    EXPECT_EQ(matchLines, 3) << "three cats, one line each";
    EXPECT_TRUE(search.out.contains("The [[cat"));
}

// Regression: the concordance lines of a corpus file whose path has capitals were empty,
// as the file was looked for under its lower-cased path.
TEST(CliSearch, ConcordanceReadsAFileWhosePathHasCapitals)
{
    CliRunner cli;
    ASSERT_TRUE(QDir(cli.homePath()).mkpath(QStringLiteral("Corpus Mixed")));
    // The folder and the file name both have capitals, so lower-casing either would miss the file
    // on a file system that tells case apart.
    const QString corpus = cli.file(QStringLiteral("Corpus Mixed/Cats.TXT"));
    ASSERT_TRUE(QFile::copy(fixtureJobCorpusFile("a.txt"), corpus));

    const CliResult search = cli.run({"search", "--distributions", "sent", "--concordance", "--pattern", "cat", corpus});
    ASSERT_EQ(search.exitCode, 0) << search.err.toStdString();
    EXPECT_TRUE(search.out.contains("\nThe [[cat]] sat on the mat.")) << search.out.toStdString();
}

// A file given twice was indexed twice, and every count took its words twice.
TEST(CliSearch, AFileGivenTwiceIsCountedOnceAndNamedOnStandardError)
{
    CliRunner cli;
    const QString a = fixtureJobCorpusFile("a.txt");
    const QString b = fixtureJobCorpusFile("b.txt");
    const QString link = cli.file(QStringLiteral("link-to-a.txt"));
    ASSERT_TRUE(QFile::link(a, link));
    const QStringList search{"search", "--distributions", "sent", "--pattern", "cat"};

    const CliResult once = cli.run(search + QStringList{a, b});
    // Two kinds of repetition: the same path again, and a link whose own path is new but which
    // leads to the same file.
    const CliResult twice = cli.run(search + QStringList{a, b, a, link});

    ASSERT_EQ(twice.exitCode, 0) << twice.err.toStdString();
    EXPECT_EQ(twice.out, once.out);
    // One notice for each repeated argument, in the order given and by the name given, so the link
    // is not shown as its target. The repetition is no error: the exit code stays 0.
    EXPECT_EQ(QString::fromUtf8(twice.err),
              QStringLiteral("tarnvale-cli: %1 is given more than once; it is counted once\n"
                             "tarnvale-cli: %2 is given more than once; it is counted once\n")
                  .arg(a, link));
}

// A FIFO or a device is refused before it is opened: reading one could wait for ever.
TEST(CliSearch, CorpusFileThatIsNotARegularFileIsRefusedWithTheReason)
{
    CliRunner cli;
    const QString fifo = cli.file(QStringLiteral("fifo.txt"));
    // Nothing writes to this FIFO, so opening it for reading in the usual way would block until
    // the runner gives up after 120 seconds.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = cli.file(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // The readable a.txt comes first in each run, yet nothing may be printed for it: one unfit
    // path refuses the whole search.
    for (const QString &path : {fifo, folder, QStringLiteral("/dev/zero")}) {
        const CliResult result = cli.run({"search", "--pattern", "cat", fixtureJobCorpusFile("a.txt"), path});
        EXPECT_EQ(result.exitCode, 1) << path.toStdString();
        EXPECT_EQ(QString::fromUtf8(result.err), "tarnvale-cli: cannot open " + path + ": it is not a regular file\n");
        EXPECT_TRUE(result.out.isEmpty()) << path.toStdString();
    }
}
