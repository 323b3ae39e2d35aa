// Searching vertical and CoNLL-U files: the totals count the tokens and units the
// markup gives, Word/Tag patterns find the tags of the chosen column, and concordance
// lines show the word forms joined by spaces - never columns, tags or line breaks.
#include "core/results/corpus_files.h"
#include "core/results/search_concordance.h"
#include "core/search/indexed_corpus.h"
#include "core/settings/app_settings.h"
#include "support/qt_print.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

namespace {

// Runs searches over vertical and CoNLL-U texts and compares the corpus totals and the concordance
// lines with what the token markup should give. Most tests go through search(), which resets the
// settings, indexes the bytes, searches and returns plain strings. The texts come from fixture
// files or are built in place, and the fixtures are searched a second time as UTF-16, which has to
// give the same totals and lines. The last test does these steps itself because it needs a setting
// that search() would reset.
QByteArray tokenFixture(const char *name)
{
    return readTestFile(QStringLiteral(TARNVALE_FIXTURES "/token_lines/") + QLatin1String(name));
}

struct SearchResult {
    QString totals;
    QStringList lines;
};

// The defaults come first, so nothing carries over from an earlier search, and the syntax is set
// after them because SetDefaults would overwrite it. The corpus ends with this function, so the
// lines are built here and returned as strings instead of handing out matches that point into it.
SearchResult search(const QString &name, const QByteArray &bytes, const QString &pattern, int syntax)
{
    appSettings().SetDefaults();
    appSettings().swSyntax = syntax;
    IndexedCorpus corpus;
    TIndexedFile &file = corpus.add(name, bytes);
    TBinSet textSet;
    const TBin all = searchAllMatches({&file}, pattern, &textSet);
    return {describeTotals(textSet), concordanceLines(all)};
}

// These numbers go straight into swSyntax and have to stay in step with the meaning the settings
// give them.
constexpr int WordPhrase = 1;
constexpr int WordTag = 3;

TEST(TokenLineSearch, TotalsTagsAndConcordanceLinesOfTheFixtures)
{
    // Punctuation marks count as words, which makes 16 for the vertical story; "does n't sleep" in
    // place of "sleeps" brings the CoNLL-U one to 18. The fifth total is the number of matches and
    // equals the number of lines listed. Contexts stop after 50 characters even at a space: "
    // quick fox ... the owl " is exactly 50, hence the space at the end of the first line.
    const struct {
        const char *fixture;
        const char *pattern;
        int syntax;
        const char *totals;  // words sentences paragraphs sections matches texts
        QStringList lines;
    } rows[] = {
        {"story.vrt", "the&DET", WordTag, "16 4 3 2 4 1",
         {"[The] quick fox jumps . The dog sleeps A cat ! the owl ",
          "The quick fox jumps . [The] dog sleeps A cat ! the owl sees the fox",
          "The quick fox jumps . The dog sleeps A cat ! [the] owl sees the fox",
          "k fox jumps . The dog sleeps A cat ! the owl sees [the] fox"}},
        {"story.vrt", "*&NOUN", WordTag, "16 4 3 2 5 1",
         {"The quick [fox] jumps . The dog sleeps A cat ! the owl sees the f",
          "The quick fox jumps . The [dog] sleeps A cat ! the owl sees the fox",
          "The quick fox jumps . The dog sleeps A [cat] ! the owl sees the fox",
          "The quick fox jumps . The dog sleeps A cat ! the [owl] sees the fox",
          "x jumps . The dog sleeps A cat ! the owl sees the [fox]"}},
        {"story.vrt", "fox&VERB", WordTag, "16 4 3 2 0 1", {}},
        {"story.vrt", "dog sleeps", WordPhrase, "16 4 3 2 1 1",
         {"The quick fox jumps . The [dog sleeps] A cat ! the owl sees the fox"}},
        {"story.conllu", "the&DET", WordTag, "18 4 3 2 4 1",
         {"[The] quick fox jumps . The dog does n't sleep A cat ! ",
          "The quick fox jumps . [The] dog does n't sleep A cat ! the owl sees the fox",
          " quick fox jumps . The dog does n't sleep A cat ! [the] owl sees the fox",
          "mps . The dog does n't sleep A cat ! the owl sees [the] fox"}},
        // The multiword token and the empty node are not words of the text.
        {"story.conllu", "doesn't", WordPhrase, "18 4 3 2 0 1", {}},
        {"story.conllu", "does n't sleep", WordPhrase, "18 4 3 2 1 1",
         {"The quick fox jumps . The dog [does n't sleep] A cat ! the owl sees the fox"}},
    };
    for (const auto &row : rows) {
        const QByteArray bytes = tokenFixture(row.fixture);
        const QString name = QLatin1String(row.fixture);
        const QString pattern = QLatin1String(row.pattern);
        const SearchResult eightBit = search(name, bytes, pattern, row.syntax);
        EXPECT_EQ(eightBit.totals, QLatin1String(row.totals)) << row.fixture << " " << row.pattern;
        EXPECT_EQ(eightBit.lines, row.lines) << row.fixture << " " << row.pattern;
        // The same text with a byte-order mark and two bytes per unit: every offset in the file
        // changes, but neither the totals nor the 50-character contexts may.
        const SearchResult sixteenBit = search(name, utf16Bytes(QString::fromUtf8(bytes), false), pattern, row.syntax);
        EXPECT_EQ(sixteenBit.totals, eightBit.totals) << row.fixture << " " << row.pattern << " (UTF-16)";
        EXPECT_EQ(sixteenBit.lines, eightBit.lines) << row.fixture << " " << row.pattern << " (UTF-16)";
    }
}

// The context counts the characters of the rebuilt text, and a context that lies
// beyond a long stretch of structure lines is still found.
TEST(TokenLineSearch, ContextIsCutFromTheRebuiltText)
{
    QByteArray vrt = "<text id=\"t\">\n";
    for (int i = 1; i <= 30; ++i)
        vrt += "w" + QByteArray::number(i) + "\tX\tlemma\n";
    vrt += "</text>\n";
    // Each empty text takes 26 bytes, so more than 10,000 bytes without a token lie between "w30"
    // and "last". A context read from a fixed number of bytes around the match would not reach
    // across.
    for (int i = 0; i < 400; ++i)
        vrt += "<text id=\"empty\">\n</text>\n";
    vrt += "<text>\nlast\tX\n</text>\n";
    // Of the 52 characters from "w6" to the space before the match, the first two are cut. That
    // removes "w6" but keeps the space after it, so the line starts with a space.
    const SearchResult words = search(QStringLiteral("c.vrt"), vrt, QStringLiteral("w20"), WordPhrase);
    ASSERT_EQ(words.lines.size(), 1);
    // 50 characters each side: "w6 w7 ... w19 " is 52, " w21 ... w30 last" 45.
    EXPECT_EQ(words.lines.front(), " w7 w8 w9 w10 w11 w12 w13 w14 w15 w16 w17 w18 w19 [w20] w21 w22 w23 w24 w25 w26 "
                                   "w27 w28 w29 w30 last");
    // The same gap crossed the other way: the words on the left have to be found by going back
    // over the empty texts.
    const SearchResult last = search(QStringLiteral("c.vrt"), vrt, QStringLiteral("last"), WordPhrase);
    ASSERT_EQ(last.lines.size(), 1);
    EXPECT_TRUE(last.lines.front().endsWith("w28 w29 w30 [last]")) << last.lines.front().toStdString();
}

// A vertical file writes "<" as "&lt;": the index and the concordance hold the character.
TEST(TokenLineSearch, ReferencesInVerticalTokensStandForTheirCharacters)
{
    // Covers named, decimal and hexadecimal references: "&#233;" and "&#xE9;" both stand for "é".
    // The "&" in "x&y" begins no reference and stays as it is.
    const QByteArray vrt = "<s>\n&lt;\tSYM\nR&amp;D\tNN\n&#233;t&#xE9;\tNN\nx&y\tNN\n&gt;\tSYM\n</s>\n";
    const SearchResult found = search(QStringLiteral("e.vrt"), vrt, QString::fromUtf8("été"), WordPhrase);
    // Five tokens in one sentence. The markup names no paragraph, section or text, yet each of
    // these counts as one.
    EXPECT_EQ(found.totals, QLatin1String("5 1 1 1 1 1"));
    EXPECT_EQ(found.lines, QStringList{QString::fromUtf8("< R&D [été] x&y >")});
}

TEST(TokenLineSearch, ChosenColumnGivesTheTags)
{
    const QByteArray conllu = tokenFixture("story.conllu");
    appSettings().SetDefaults();
    // Column 5 of a CoNLL-U line holds the language-specific tag, such as NN, and column 4 the
    // universal one, such as NOUN. The column is chosen before the file is added, so that indexing
    // and searching both run under it.
    appSettings().psConlluPOSColumn = 5;
    appSettings().swSyntax = WordTag;
    IndexedCorpus corpus;
    TIndexedFile &file = corpus.add(QStringLiteral("x.conllu"), conllu);
    EXPECT_EQ(searchAllMatches({&file}, QStringLiteral("*&NN")).Count(), 5);
    // The chosen column replaces the usual tags instead of adding to them, so a pattern with a
    // universal tag finds nothing.
    EXPECT_EQ(searchAllMatches({&file}, QStringLiteral("*&NOUN")).Count(), 0);
    appSettings().SetDefaults();
}

} // namespace
