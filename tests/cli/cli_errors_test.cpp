/*
 * Runs the command line program on input it must refuse and checks that each failure gives status
 * 1, one exact line on standard error and no leftovers. A table of cases covers jobs, corpus
 * files, expressions, settings and output paths; a second test covers the user's own settings
 * file. Expected messages are either written out or obtained by making the core code fail in the
 * same way inside the test process, so the wording of the system or of Qt is not fixed here. The
 * input files must be written before the table is built, since its rows use their paths and
 * provoke some of the errors at once.
 */
#include "cli_runner.h"

#include "core/common/errors.h"
#include "core/common/text_lines_file.h"
#include "core/jobs/test_job.h"
#include "core/settings/app_settings.h"
#include "core/settings/xml_document.h"
#include "support/qt_print.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

namespace {

// The message of the error `action` throws, as the program itself would word it.
QString messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Error &error) {
        return error.message();
    }
    // Reached only when the action threw nothing. The failure is recorded without leaving the
    // function, which still has to return a string.
    ADD_FAILURE() << "no error";
    return QString();
}

QString writeBytes(const QString &path, const QByteArray &bytes)
{
    return writeTestFile(path, bytes);
}

// A settings file of the defaults changed by `adjust`.
template <typename Adjust>
QString writeSettings(const QString &path, Adjust adjust)
{
    // The change is made after the defaults are set, which would otherwise overwrite it. Values
    // outside the permitted range reach the file as they are, which is what the tests need.
    TAppSettings settings;
    settings.SetDefaults();
    adjust(settings);
    XmlDocument document;
    settings.ToXml(document);
    document.save(path);
    return path;
}

// The common end of the messages for the three percentage settings tested here, with the values
// 2000000000, 0 and 101.
const QString kPercentageRule = QStringLiteral("a number of percentage bins must be a whole number from 1 to 100");

} // namespace

// All cases share one runner, and several jobs share one result path, so a file left by one case
// also makes later ones fail.
TEST(CliErrors, BadInputGivesOneLineStatusOneAndNoResultFile)
{
    CliRunner cli;
    const QString missingJob = cli.file(QStringLiteral("missing.tvj"));
    // The text breaks off inside a tag, so the file opens but cannot be parsed.
    const QString notXml = writeBytes(cli.file(QStringLiteral("broken.tvj")), "<SearchPatterns><Item");
    const QString missingCorpusFile = cli.file(QStringLiteral("gone.txt"));
    const QString textResult = cli.file(QStringLiteral("result.txt"));
    const QString missingCorpusJob = cli.file(QStringLiteral("missing-corpus.tvj"));
    // The first corpus file exists and the second does not, so the job must fail as a whole and
    // not give a result for the first alone.
    writeTestJob(missingCorpusJob, {{1, QStringLiteral("cat")}}, {fixtureJobCorpusFile("a.txt"), missingCorpusFile},
                 textResult, jrtTextFile);
    const QString regexJob = cli.file(QStringLiteral("regex.tvj"));
    writeTestJob(regexJob, {{2, QStringLiteral("ca(t")}}, twoTestCorpusFiles(), textResult, jrtTextFile);
    const QString unwritable = cli.file(QStringLiteral("no-folder/result.txt"));
    const QString unwritableJob = cli.file(QStringLiteral("unwritable.tvj"));
    writeTestJob(unwritableJob, {{1, QStringLiteral("cat")}}, twoTestCorpusFiles(), unwritable, jrtTextFile);
    const QString unwritableWorkspace = cli.file(QStringLiteral("no-folder/result.twf"));
    const QString hugeBinsJob = cli.file(QStringLiteral("huge-bins.tvj"));
    // The number still fits a 32-bit integer, whose largest value is 2147483647, so it is the
    // range rule that refuses it and not the reading of the number.
    writeTestJob(hugeBinsJob, {{1, QStringLiteral("cat")}}, twoTestCorpusFiles(), textResult, jrtTextFile,
                 [](TAppSettings &s) { s.SentPercentBins = 2000000000; });
    const QString longPositionsJob = cli.file(QStringLiteral("long-positions.tvj"));
    writeTestJob(longPositionsJob, {{1, QStringLiteral("cat")}}, twoTestCorpusFiles(), textResult, jrtTextFile,
                 [](TAppSettings &s) {
                     s.TextType = 2;
                     // Each # counts as one position, so 10001 of them are one more than the limit
                     // of 10000.
                     s.TextPositions = QStringList(10001, QStringLiteral("#")).join(u' ');
                 });
    // The c after the 39 letters a keeps (a+)+$ from matching, and the engine would have to try
    // the 2^38 ways of dividing the run into groups before giving up. The b at the start matches
    // at once, so the case also shows that matches found earlier do not turn the failure into a
    // result.
    const QString manyAs = writeBytes(cli.file(QStringLiteral("many-a.txt")), "b " + QByteArray(39, 'a') + "c b.\n");
    const QString noBinsSettings = writeSettings(cli.file(QStringLiteral("no-bins.xml")),
                                                 [](TAppSettings &s) { s.ParaPercentBins = 0; });

    // The reason is taken from Qt's own check of the same expression, so it agrees with whatever
    // words the library uses.
    const QString invalidRegex =
        RegexError::invalid(QStringLiteral("ca(t"), QRegularExpression(QStringLiteral("ca(t")).errorString())
            .message();
    // The message leaves out the program's name, which the loop puts in front. An empty result
    // means that the case has no output file to look for.
    const struct {
        const char *row;
        QStringList arguments;
        QString message;
        QString result;
    } cases[] = {
        {"missing job", {"run", missingJob}, "cannot open " + missingJob + ": No such file or directory", QString()},
        {"job that is not XML", {"run", notXml}, messageOf([&] { XmlDocument::load(notXml); }), QString()},
        {"missing corpus file in a job", {"run", missingCorpusJob},
         "cannot open " + missingCorpusFile + ": No such file or directory", textResult},
        {"invalid expression in a job", {"run", regexJob}, invalidRegex, textResult},
        {"unwritable result of a job", {"run", unwritableJob},
         messageOf([&] { writeTextLinesFile(unwritable, {}); }), unwritable},
        {"missing corpus file to search", {"search", "--pattern", "cat", fixtureJobCorpusFile("a.txt"), missingCorpusFile},
         "cannot open " + missingCorpusFile + ": No such file or directory", QString()},
        {"missing settings file", {"search", "--settings", missingJob, "--pattern", "cat", fixtureJobCorpusFile("a.txt")},
         "cannot open " + missingJob + ": No such file or directory", QString()},
        {"invalid expression to search", {"search", "--syntax", "regex", "--pattern", "ca(t", fixtureJobCorpusFile("a.txt")},
         invalidRegex, QString()},
        {"expression the engine cannot finish on the text in character mode",
         {"search", "--set", "soWords=0", "--syntax", "regex", "--pattern", "(a+)+$|b", manyAs},
         manyAs + ": regular expression \"(a+)+$|b\" is too complex: the expression engine could not finish "
                  "matching it on the text of the file",
         QString()},
        {"unwritable workspace", {"search", "--workspace", unwritableWorkspace, "--pattern", "cat", fixtureJobCorpusFile("a.txt")},
         messageOf([&] { XmlDocument().save(unwritableWorkspace); }), unwritableWorkspace},
        {"job asking for 2,000,000,000 percentage bins", {"run", hugeBinsJob},
         hugeBinsJob + ": SentPercentBins is 2000000000, but " + kPercentageRule, textResult},
        {"job with a position list past the bound", {"run", longPositionsJob},
         longPositionsJob + ": TextPositions has 10001 positions, but a position list may make at most 10000 bins",
         textResult},
        {"settings asking for no bins", {"search", "--settings", noBinsSettings, "--pattern", "cat", fixtureJobCorpusFile("a.txt")},
         noBinsSettings + ": ParaPercentBins is 0, but " + kPercentageRule, QString()},
    };
    for (const auto &c : cases) {
        const CliResult result = cli.run(c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.row;
        // The whole of standard error is compared, so an additional warning or a second line fails
        // the case.
        EXPECT_EQ(QString::fromUtf8(result.err), "tarnvale-cli: " + c.message + "\n") << c.row;
        EXPECT_TRUE(result.out.isEmpty()) << c.row;
        if (!c.result.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(c.result)) << c.row;
        }
        // Checked after every case, so that a leftover is reported with the row that made it.
        EXPECT_EQ(cli.temporaryFiles(), QStringList()) << c.row;
    }
}

// The run reads a private copy of the user's settings file; its messages still name the
// file the user knows.
TEST(CliErrors, UnusableUserSettingsFileIsNamedAsTheUserKnowsIt)
{
    CliRunner cli;
    // Saving does not create folders, as the unwritable workspace case above relies on, so the
    // folder is made first.
    QDir().mkpath(QFileInfo(cli.userSettingsFile()).path());
    // 101 is the first value above the permitted range of 1 to 100.
    writeSettings(cli.userSettingsFile(), [](TAppSettings &s) { s.SectPercentBins = 101; });
    // No --settings is given, so the bad value can only come from the user's file.
    const CliResult result = cli.run({"search", "--pattern", "cat", fixtureJobCorpusFile("a.txt")});
    EXPECT_EQ(result.exitCode, 1);
    // The path expected is the one the test wrote to, so a message naming the private copy would
    // fail.
    EXPECT_EQ(QString::fromUtf8(result.err),
              "tarnvale-cli: " + cli.userSettingsFile() + ": SectPercentBins is 101, but " + kPercentageRule + "\n");
    EXPECT_EQ(cli.temporaryFiles(), QStringList());
}
