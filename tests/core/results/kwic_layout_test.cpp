// Concordance lines with every match in one column of a fixed-pitch font.
#include "core/results/kwic_layout.h"

#include "core/results/concordance_document.h"
#include "core/results/concordance_line.h"
#include "core/results/corpus_files.h"
#include "core/settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Checks how many screen columns a text takes, how the context left of a match is fitted to a
// fixed number of columns, and that whole lines put every match in the same column. KwicColumns is
// the ruler: the fitting cases compare its count with the width asked for, and matchColumn applies
// it to finished lines. The last test runs the full path, from bytes in a temporary file through
// match offsets and a concordance document to KwicLineText.
TEST(KwicLayout, ColumnsOfCharacters)
{
    const struct {
        const char *name;
        QString text;
        int columns;
    } cases[] = {
        {"plain letters", QStringLiteral("word"), 4},
        {"a tab reaches the next stop of eight", QStringLiteral("ab\tc"), 9},
        {"a tab on a stop takes a whole stop", QStringLiteral("abcdefgh\tc"), 17},
        {"other control characters are one space", QStringLiteral("a\vb\fc"), 5},
        {"combining marks take none", QStringLiteral("e\u0301te\u0301"), 3},
        {"a zero-width space and a soft hyphen take none", QStringLiteral("a\u200Bb\u00ADc"), 3},
        {"East Asian characters take two", QStringLiteral("\u65E5\u672C a"), 6},
        {"a character outside the first plane is one", QString::fromUcs4(U"\U00010348x"), 2},
        {"a wide one outside the first plane is two", QString::fromUcs4(U"\U0001F600x"), 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KwicColumns(c.text), c.columns) << c.name;
}

// A tab is widened from the start of the text before any padding goes in front: "a\tb" takes 9
// columns (a, seven spaces, b), so a width of 12 adds three spaces on the left.
TEST(KwicLayout, LeftContextIsPaddedOrCutOnItsLeftToTheWidth)
{
    const struct {
        const char *name;
        QString text;
        int columns;
        QString fitted;
    } cases[] = {
        {"short: spaces in front", QStringLiteral("ab"), 5, QStringLiteral("   ab")},
        {"exact: as it is", QStringLiteral("abcde"), 5, QStringLiteral("abcde")},
        {"long: the far end goes", QStringLiteral("abcdefg"), 5, QStringLiteral("cdefg")},
        {"a tab becomes spaces", QStringLiteral("a\tb"), 12, QStringLiteral("   a       b")},
        {"a mark goes with its letter", QStringLiteral("e\u0301xyz"), 3, QStringLiteral("xyz")},
        {"an orphan mark at the cut goes too", QStringLiteral("\u0301ab"), 2, QStringLiteral("ab")},
        {"a wide character cut in half leaves a space", QStringLiteral("\u65E5\u672Cx"), 4,
         QStringLiteral(" \u672Cx")},
        {"a surrogate pair is never split", QString::fromUcs4(U"\U0001F600ab"), 3, QStringLiteral(" ab")},
        {"nothing left", QStringLiteral("abc"), 0, QString()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FitLeftContext(c.text, c.columns), c.fitted) << c.name;
        // Holds for every case, a width of 0 included: the result is exactly as wide as asked. A
        // wide character cut in half therefore has to leave a space, or the match would move one
        // column to the left.
        EXPECT_EQ(KwicColumns(FitLeftContext(c.text, c.columns)), c.columns) << c.name;
    }
}

TEST(KwicLayout, LeftContextGetsHalfANarrowList)
{
    // The left context gets half of the list's columns, rounded down (61 gives 30), until
    // kKwicLeftColumns caps it, which a list of 100 columns already reaches.
    EXPECT_EQ(KwicLeftColumnsFor(200), kKwicLeftColumns);
    EXPECT_EQ(KwicLeftColumnsFor(100), kKwicLeftColumns);
    EXPECT_EQ(KwicLeftColumnsFor(61), 30);
    EXPECT_EQ(KwicLeftColumnsFor(0), 0);
}

// The column of the first character of the match: the columns before it.
int matchColumn(const QString &line)
{
    // The bracket itself is included, so a left context of 20 columns gives 21. A line without a
    // bracket gives 0, because indexOf returns -1, and a "[" inside the left context would be
    // taken for the match.
    return KwicColumns(line.left(line.indexOf(u'[') + 1));
}

TEST(KwicLayout, EveryMatchStartsInOneColumn)
{
    appSettings().SetDefaults();
    CorpusFiles files;
    // Matches of two lengths, a tab and a line break before them, a match at the start
    // of its file and one with more than 50 bytes before it, a wide character and a
    // combining mark on the left.
    const QByteArray text = "cat\tand a long\tstretch of text before the second cat: caterpillar here\n"
                            "\xE6\x97\xA5 cafe\xCC\x81 cat";
    const int file = files.add(text);
    TBin bin;
    qsizetype from = 0;
    for (const QByteArray &word : {QByteArray("cat"), QByteArray("cat"), QByteArray("caterpillar"),
                                   QByteArray("cat")}) {
        // The search goes on behind the previous match. Starting from 0 again would find the first
        // "cat" each time.
        const qsizetype at = text.indexOf(word, from);
        // `at` counts from 0 while the match counts bytes from 1 with the last one included: the
        // first "cat", at 0, becomes 1 to 3.
        bin.AddMatch(eightBitMatch(file, at + 1, at + word.size()));
        from = at + word.size();
    }
    TConcordanceDocument document(files.lookup());
    document.GetInfoFromBin(bin);
    ASSERT_EQ(document.LineCount(), 4);
    // At 20 columns the long context before the second "cat" has to be cut while the empty one of
    // the first match is still padded, so both ways of fitting are met.
    for (const int left : {kKwicLeftColumns, 20}) {
        for (int row = 0; row < document.LineCount(); ++row) {
            const QString line = KwicLineText(document.Line(row), left);
            EXPECT_EQ(matchColumn(line), left + 1) << row << ": " << line.toStdString();
            EXPECT_FALSE(line.contains(u'\t')) << row;
        }
    }
    // Tabs stop every eight columns from the start of the context they stand in.
    EXPECT_TRUE(KwicLineText(document.Line(0), 4).startsWith(QStringLiteral("    [cat]        and a long      stretch")))
        << KwicLineText(document.Line(0), 4).toStdString();
}

}  // namespace
