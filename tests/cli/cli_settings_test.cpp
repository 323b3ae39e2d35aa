// tarnvale-cli settings and --set.

#include "cli_runner.h"

#include "core/jobs/test_job.h"
#include "core/settings/app_settings.h"
#include "core/settings/xml_document.h"
#include "support/qt_print.h"

#include <QFileInfo>

namespace {

// The NAME=VALUE lines of a listing, by name.
QMap<QString, QString> listedValues(const QByteArray &out)
{
    // Keyed by name, so the order of the listing is lost and a name listed twice would keep its
    // last value. Tests that care about order or neighbouring lines read the raw output instead.
    QMap<QString, QString> values;
    for (const QString &line : QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        // Splits at the first equals sign only, as a value may hold one itself: the WrdDelims line
        // has an "=" among its delimiters, and everything after the first sign stays in the value.
        const qsizetype equals = line.indexOf(u'=');
        values.insert(line.left(equals), line.mid(equals + 1));
    }
    return values;
}

} // namespace

TEST(CliSettings, ListsEveryFieldWithItsMeaningAndTheValuesSet)
{
    CliRunner cli;
    // The three values take different paths: a number is listed as given, "true" comes back as 1,
    // and the list "Mr,Dr" comes back sorted as "Dr,Mr".
    const CliResult result = cli.run({"settings", "--set", "tsParagraphsType=1", "--set", "psEmbeddedInWord=true",
                                      "--set", "SentencesExceptions=Mr,Dr"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString out = QString::fromUtf8(result.out);
    // Looks in the raw output, not in the map, because the comment line has to stand directly
    // above its value line.
    EXPECT_TRUE(out.contains(QStringLiteral(
        "# tsParagraphsType: how paragraphs are found in plain text; 0 = start and stop markers, 1 = each new line, "
        "2 = two new lines, 3 = an indented line\ntsParagraphsType=1\n")))
        << out.toStdString();
    const QMap<QString, QString> values = listedValues(result.out);
    EXPECT_EQ(values.value("psEmbeddedInWord"), "1");
    EXPECT_EQ(values.value("psOutsideOfWord"), "0");    // the dialog's check boxes exclude each other
    EXPECT_EQ(values.value("SentencesExceptions"), "Dr,Mr");
    EXPECT_EQ(values.value("WrdDelims"), ",. ;/\\:'\"`~-_=+()[]{}");
    EXPECT_EQ(values.value("xmlWordTempl.VNodeName"), "word");
    // Every value line has its comment line before it.
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    // Must stop the test when it fails: the loop below reads lines[i + 1], which for an odd count
    // would run past the end.
    ASSERT_EQ(lines.size() % 2, 0);
    // Steps by pairs. For "TextType=2" at i + 1, the text before the first "=" is "TextType", so
    // line i has to begin with "# TextType: ".
    for (qsizetype i = 0; i < lines.size(); i += 2)
        EXPECT_TRUE(lines[i].startsWith("# " + lines[i + 1].section(u'=', 0, 0) + ": ")) << lines[i].toStdString();
}

// The listing and --set start from the settings file given, or the user's.
TEST(CliSettings, StartFromTheSettingsFileAndAreWrittenForTheDesktop)
{
    CliRunner cli;
    TAppSettings mine;
    mine.SetDefaults();
    // No --set below names this field or TextPositions, so the run has to carry both over from the
    // settings file to the written one.
    mine.TextType = 2;
    mine.TextPositions = QStringLiteral("1 #");
    XmlDocument document;
    mine.ToXml(document);
    const QString settingsFile = cli.file(QStringLiteral("mine.xml"));
    document.save(settingsFile);

    const QString written = cli.file(QStringLiteral("written.xml"));
    const CliResult result = cli.run({"settings", "--settings", settingsFile, "--set", "psEmbeddedInWord=1", "--set",
                                      "psDelimeter=/", "--set", "xmlSectionTempl.VNodeName=div", "--write", written});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // With --write the settings go to the file and the listing is not printed.
    EXPECT_TRUE(result.out.isEmpty());

    TAppSettings read;
    // Defaults come first, as for "mine" above, so that both objects start from the same state
    // before anything else is put in.
    read.SetDefaults();
    XmlDocument back = XmlDocument::load(written);
    read.FromXml(back);
    EXPECT_EQ(read.TextType, 2);
    EXPECT_EQ(read.TextPositions, QStringLiteral("1 #"));
    EXPECT_TRUE(read.psEmbeddedInWord);
    EXPECT_FALSE(read.psOutsideOfWord);
    EXPECT_EQ(read.psDelimeter, QStringLiteral("/"));
    EXPECT_EQ(read.xmlSectionTempl.NodeName, QStringLiteral("div"));
    // The rest as the file had it: written by the same writer, byte for byte.
    read.psEmbeddedInWord = mine.psEmbeddedInWord;
    // Put back as well, though no --set named it: switching psEmbeddedInWord on may have cleared
    // it, and the comparison of bytes below would then differ.
    read.psOutsideOfWord = mine.psOutsideOfWord;
    read.psDelimeter = mine.psDelimeter;
    read.xmlSectionTempl.NodeName = mine.xmlSectionTempl.NodeName;
    XmlDocument again;
    read.ToXml(again);
    // Comparing the serialized bytes covers whatever ToXml writes, without naming the fields here;
    // a change to a field that was not set shows up as a difference.
    EXPECT_EQ(again.toBytes(), document.toBytes());
}

TEST(CliSettings, RefusedValuesStopTheRunWithStatusTwoAndTheirMessage)
{
    CliRunner cli;
    const QString written = cli.file(QStringLiteral("never.xml"));
    // Messages are kept without the program's name and the line end, which the loop adds. The rows
    // cover a number out of range, a word where a flag is expected, a flag value of 2, a negative
    // limit and an unknown name. "Wrddelims" differs from WrdDelims in one letter's case, so names
    // are matched by case.
    const struct {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{"settings", "--set", "SectPercentBins=0", "--write", written},
         "--set SectPercentBins=0: Incorrect value of \"Number of bins for sections\", it should be positive number "
         "not greater than 100."},
        {{"settings", "--set", "soWords=maybe", "--write", written},
         "--set soWords=maybe: soWords takes 0 or 1 (or true or false), not \"maybe\""},
        {{"settings", "--set", "tsSentencesType=2"}, "--set tsSentencesType=2: tsSentencesType takes 0 or 1, not \"2\""},
        {{"search", "--set", "sdAtMaxWords=-2", "-p", "cat", fixtureJobCorpusFile("a.txt")},
         "--set sdAtMaxWords=-2: Incorrect value of \"Maximal number of words\", it should be positive number."},
        {{"search", "--set", "Wrddelims=,", "-p", "cat", fixtureJobCorpusFile("a.txt")},
         "--set Wrddelims=,: unknown setting \"Wrddelims\""},
    };
    for (const auto &c : cases) {
        const CliResult result = cli.run(c.arguments);
        const QString row = c.arguments.join(u' ');
        EXPECT_EQ(result.exitCode, 2) << row.toStdString();
        EXPECT_EQ(QString::fromUtf8(result.err), "tarnvale-cli: " + QString::fromUtf8(c.message) + "\n")
            << row.toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << row.toStdString();
        // A refused value has to stop the run before --write touches its file; the path is shared
        // by the rows that pass it.
        EXPECT_FALSE(QFileInfo::exists(written)) << row.toStdString();
    }
}

// A search runs with the settings --set gives: "cat" counted in texts by positions.
TEST(CliSettings, SetChangesTheSearchOfThisRunOnly)
{
    CliRunner cli;
    const QStringList search{"search", "--distributions", "text", "-p", "cat", fixtureJobCorpusFile("a.txt")};
    const CliResult plain = cli.run(search);
    // Appends to a copy, since << changes the list it is applied to and the plain search has to
    // stay as it is.
    const CliResult set = cli.run(QStringList(search) << "--set" << "TextType=2" << "--set" << "TextPositions=1 #");
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    // The positions "1 #" give two bins, labelled "1" and "#". The one text falls in the first,
    // hence "1,1" and "#,0".
    EXPECT_EQ(set.out, QByteArray(80, '-') + "\n\"cat\" distribution in text(s)\n1,1\n#,0\n");
    EXPECT_NE(plain.out, set.out);
    // Values given by --set last for one run: neither search may leave a settings file behind for
    // the user.
    EXPECT_FALSE(QFileInfo::exists(cli.userSettingsFile()));
}
