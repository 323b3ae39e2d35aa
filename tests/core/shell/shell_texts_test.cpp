/*
 * Checks the wording the shell shows to the user: status lines, captions, messages about loaded
 * files, and the filter string of the Load Corpus dialog. The functions get plain names and
 * counts, and the tests create none of the files they name, so the expected texts follow from the
 * arguments alone.
 */
#include "core/shell/shell_texts.h"

#include "core/common/native_file_name.h"
#include "core/indexing/corpus_file_format.h"
#include "support/qt_print.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(ShellTexts, CorpusStatusTextByFileCount)
{
    // Zero and one have wordings of their own, and the plural starts at two.
    const struct {
        int files;
        const char *text;
    } rows[] = {
        {0, "No files loaded"},
        {1, "1 file in current corpus"},
        {2, "2 files in current corpus"},
        {12, "12 files in current corpus"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(CorpusStatusText(row.files), QString::fromUtf8(row.text)) << row.files << " files";
}

TEST(ShellTexts, ViewerAndMessageTexts)
{
    EXPECT_EQ(TextFileStatusText(QStringLiteral("/d/a.txt")), QStringLiteral("Text File: /d/a.txt"));
    EXPECT_EQ(TextViewerCaption(QStringLiteral("/d/a.txt")), QStringLiteral("Text file - [/d/a.txt]"));
    // The byte E9 is a Latin-1 letter and not valid UTF-8 before a dot. Such a name still has to
    // be shown, so both texts put the replacement character U+FFFD in its place.
    const QString latin1 = FileNameFromNative("/d/caf\xE9.txt");
    EXPECT_EQ(TextFileStatusText(latin1), QStringLiteral("Text File: /d/caf\uFFFD.txt"));
    EXPECT_EQ(TextViewerCaption(latin1), QStringLiteral("Text file - [/d/caf\uFFFD.txt]"));
    EXPECT_EQ(XmlSettingsLoadedMessage(QStringLiteral("tei.xxs")),
              QStringLiteral("XML settings is loaded from file tei.xxs."));
}

TEST(ShellTexts, NoWordsWarningSaysWhatToCheckForTheKindOfFile)
{
    // The advice is chosen by the extension: XML settings for .xml, columns and tabs for .vrt and
    // .conllu, and the text and tag settings for a name without one.
    const struct {
        const char *file;
        const char *text;
    } rows[] = {
        {"/c/a.xml",
         "No words were found in /c/a.xml. Check the XML settings (Options > XML Settings...): its presets read TEI "
         "and BNC XML, and their files tei.xxs and bnc.xxs can also be loaded with the corpus, before the files they "
         "are for."},
        {"/c/ca01",
         "No words were found in /c/ca01. Check that it is a text file, and the Text Settings and Tag Settings (File "
         "menu)."},
        {"/c/a.vrt", "No words were found in /c/a.vrt. Check that it holds one token per line, its columns separated "
                     "by tabs."},
        {"/c/a.conllu", "No words were found in /c/a.conllu. Check that it holds one token per line, its columns "
                        "separated by tabs."},
    };
    for (const auto &row : rows)
        EXPECT_EQ(NoWordsWarning(QString::fromUtf8(row.file)), QString::fromUtf8(row.text)) << row.file;
    // Each file gets its full warning, with a blank line between two of them.
    EXPECT_EQ(FilesWithoutWordsMessage({QStringLiteral("/c/a.vrt"), QStringLiteral("/c/b.vrt")}),
              NoWordsWarning(QStringLiteral("/c/a.vrt")) + QStringLiteral("\n\n")
                  + NoWordsWarning(QStringLiteral("/c/b.vrt")));
}

// The filter the Load Corpus dialog starts with shows every file the program reads,
// those without an extension included; "All supported files" shows each kind that is
// read in its own way.
TEST(ShellTexts, LoadCorpusFilterShowsEveryCorpusFile)
{
    // Labels and patterns alternate between the bars: parts 0 and 2 are labels, parts 1 and 3 the
    // patterns that belong to them.
    const QStringList parts = LoadCorpusFilter.split(QLatin1Char('|'));
    ASSERT_GE(parts.size(), 4);
    EXPECT_EQ(parts[0], QStringLiteral("All files (*)"));
    EXPECT_EQ(parts[2], QStringLiteral("All supported files"));
    // One filter entry may hold several patterns separated by semicolons, and a name is shown if
    // one of them fits. Case is ignored, so "b.XML" fits a lower-case pattern.
    auto matches = [](const QString &patterns, const QString &name) {
        for (const QString &pattern : patterns.split(QLatin1Char(';'))) {
            const QRegularExpression glob(QRegularExpression::wildcardToRegularExpression(pattern),
                                          QRegularExpression::CaseInsensitiveOption);
            if (glob.match(name).hasMatch())
                return true;
        }
        return false;
    };
    const struct {
        const char *name;
        bool supported;
    } rows[] = {
        {"ca01", false}, {"a.txt", true}, {"b.XML", true}, {"c.vrt", true}, {"d.CoNLLU", true}, {"e.xxs", true},
    };
    for (const auto &row : rows) {
        const QString name = QString::fromUtf8(row.name);
        EXPECT_TRUE(matches(parts[1], name)) << row.name;
        EXPECT_EQ(matches(parts[3], name), row.supported) << row.name;
        // Guards the table itself: a name that corpusFileFormat does not treat as plain text must
        // be marked as supported, so a special format cannot be listed here as left out.
        if (corpusFileFormat(name) != TCorpusFormat::cfPlainText) {
            EXPECT_TRUE(row.supported) << row.name;
        }
    }
}
