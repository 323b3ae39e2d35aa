// The corpus files of `tarnvale-cli search` as the desktop's Load Corpus takes them: an
// XML settings file applies to the files after it, and a file that gives no word is
// named on standard error without changing the exit status.

#include "cli_runner.h"

#include "support/qt_print.h"
#include "support/test_files.h"

namespace {

const QString BncFixture = QStringLiteral(TARNVALE_FIXTURES "/xml/bnc.xml");
const QString BncPreset = QStringLiteral(TARNVALE_SOURCE_DIR "/data/presets/bnc.xxs");

QByteArray noWordsInXml(const QString &file)
{
    return "tarnvale-cli: warning: No words were found in " + file.toUtf8()
           + ". Check the XML settings (Options > XML Settings...): its presets read TEI and BNC XML, and their "
             "files tei.xxs and bnc.xxs can also be loaded with the corpus, before the files they are for.\n";
}

} // namespace

// Regression: the settings file was indexed as a text of no words, and the XML files
// after it were read with the settings of before.
TEST(CliCorpusFiles, AnXmlSettingsFileAppliesToTheFilesAfterIt)
{
    CliRunner cli;
    const QString copy = writeTestFile(cli.file(QStringLiteral("copy.xml")), readTestFile(BncFixture));
    const CliResult search = cli.run({"search", "--distributions", "text", "--separate", "texts", "--pattern",
                                      "*&NN1", "--syntax", "tag", BncFixture, BncPreset, copy});

    ASSERT_EQ(search.exitCode, 0) << search.err.toStdString();
    EXPECT_EQ(search.err, noWordsInXml(BncFixture) + "tarnvale-cli: note: XML settings is loaded from file bnc.xxs.\n");
    // The copy read with the preset: "CHAPTER", "dog" and "bit" in the first third of
    // its twelve words; the file before the preset holds no word and no match.
    EXPECT_TRUE(search.out.contains("\"*&NN1\" distribution in text(s) of \"copy.xml\" text\n0% - 33%,2\n34% - 67%,1\n"))
        << search.out.toStdString();
}

TEST(CliCorpusFiles, AFileWithoutWordsIsNamedAndTheSearchGoesOn)
{
    CliRunner cli;
    const QString empty = writeTestFile(cli.file(QStringLiteral("ca01")), " -- ;; \n");
    const QString words = writeTestFile(cli.file(QStringLiteral("b.txt")), "A cat sat.\n");
    const CliResult search = cli.run({"search", "--distributions", "text", "--pattern", "cat", empty, words});

    EXPECT_EQ(search.exitCode, 0);
    EXPECT_EQ(search.err, "tarnvale-cli: warning: No words were found in " + empty.toUtf8()
                              + ". Check that it is a text file, and the Text Settings and Tag Settings (File "
                                "menu).\n");
    EXPECT_TRUE(search.out.contains("\"cat\" distribution in text(s)\n")) << search.out.toStdString();
}
