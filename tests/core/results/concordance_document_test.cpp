// Loading a concordance: lines, sort keys, sorting, export lines and the preview.
#include "core/results/concordance_document.h"

#include "core/common/errors.h"
#include "core/results/corpus_files.h"
#include "core/settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Gives each test default settings, since the settings object is shared by the whole program, and
// its own set of corpus files.
class ConcordanceDocument : public ::testing::Test {
protected:
    void SetUp() override { appSettings().SetDefaults(); }

    // A bin with one match per (first, last) byte range of `file`.
    static TBin binOf(int file, const std::vector<std::pair<int, int>> &ranges)
    {
        TBin bin;
        int line = 1;
        // Positions count from 1 and include both ends: {10, 12} in "The word end" is "end". Line
        // numbers simply count up from 1 in the order of the ranges.
        for (const auto &[first, last] : ranges)
            bin.AddMatch(eightBitMatch(file, first, last, line++));
        return bin;
    }

    // The shown lines in their present order, so a test can compare the whole list at once.
    QStringList lines(const TConcordanceDocument &document) const
    {
        QStringList result;
        for (int row = 0; row < document.LineCount(); ++row)
            result.append(document.LineText(row));
        return result;
    }

    // Documents find their files through lookup() on this object. As a fixture member it outlives
    // the documents made in a test body.
    CorpusFiles files;
};

TEST_F(ConcordanceDocument, LinesShowTheMatchInBracketsWithLineBreaksAsSpaces)
{
    const int file = files.add("The word end\r\nnext comes.");
    TConcordanceDocument document(files.lookup());
    // The later match is given first, which shows that lines follow the order of the bin and not
    // of the text. The two characters of the line break come out as one space.
    document.GetInfoFromBin(binOf(file, {{10, 12}, {1, 3}}));
    EXPECT_EQ(lines(document), (QStringList{"The word [end] next comes.", "[The] word end next comes."}));
    // OriOrder counts from 0 in load order, so the second line has 1.
    EXPECT_EQ(document.Line(1).Match.OriOrder, 1);
}

TEST_F(ConcordanceDocument, SortKeysAreTheWordsAroundTheMatch)
{
    struct Case {
        const char *name;
        QByteArray text;
        // Byte positions, not characters: in the row with umlauts the first word takes 6 bytes and
        // the space 1, so the match starts at 8.
        int first, last;
        const char *keys[5];   // 2nd left, 1st left, match, 1st right, 2nd right
    };
    // A side with too few words gives empty keys. With "One" as the only word before the match,
    // the 1st left key is "one" and the 2nd left key is empty.
    const Case cases[] = {
        {"words on both sides", "One Two THREE four Five", 9, 13, {"one", "two", "three", "four", "five"}},
        {"one word before", "One Two three", 5, 7, {"", "one", "two", "three", ""}},
        {"at the end of the file", "one two Three", 9, 13, {"one", "two", "three", "", ""}},
        {"tags are not words", "<p>Alpha</p> beta <b>Gamma</b>", 14, 17,
         {"", "alpha", "beta", "gamma", ""}},
        {"tabs separate words", "One\tTwo\tTHREE four\tFive", 9, 13,
         {"one", "two", "three", "four", "five"}},
        {"only A to Z are lowered", "\xC3\x84pfel \xC3\x89t\xC3\xA9", 8, 12, {"", "\u00C4pfel", "\u00C9t\u00E9", "", ""}},
        // “Hello,” she said — don’t: typographic punctuation parts words as ASCII does.
        {"typographic quotes, dash and apostrophe", "\xE2\x80\x9CHello,\xE2\x80\x9D she said \xE2\x80\x94 don\xE2\x80\x99t",
         14, 16, {"", "hello", "she", "said", "don"}},
    };
    for (const Case &c : cases) {
        const int file = files.add(c.text);
        TConcordanceDocument document(files.lookup());
        document.GetInfoFromBin(binOf(file, {{c.first, c.last}}));
        const TConcordanceLine &m = document.Line(0);
        // SortWords holds 2nd left, 1st left, 1st right and 2nd right; the match is stored apart
        // and is put in the middle here to follow the text.
        const QStringList got = {m.SortWords[0], m.SortWords[1], m.SortMatch, m.SortWords[2], m.SortWords[3]};
        QStringList expected;
        for (const char *key : c.keys)
            expected.append(QString::fromUtf8(key));
        EXPECT_EQ(got, expected) << c.name;
    }
}

// Tags are skipped only when the sort keys are formed; the line shown keeps them.
TEST_F(ConcordanceDocument, StoredTextsKeepTheirTags)
{
    const int file = files.add("<p>Alpha</p> beta");
    TConcordanceDocument document(files.lookup());
    document.GetInfoFromBin(binOf(file, {{14, 17}}));
    EXPECT_EQ(document.LineText(0), QStringLiteral("<p>Alpha</p> [beta]"));
}

TEST_F(ConcordanceDocument, UnreadableFileLeavesItsLinesEmptyAndReadsTheOthers)
{
    // The missing file has the first and the last match, with a readable one between, so a failure
    // must neither stop the loading nor shift the lines.
    const int missing = files.addMissing();
    const int file = files.add("a hit here");
    TBin bin = binOf(missing, {{1, 3}});
    bin.AddMatch(eightBitMatch(file, 3, 5));
    bin.AddMatch(eightBitMatch(missing, 4, 6));
    TConcordanceDocument document(files.lookup());
    document.GetInfoFromBin(bin);
    EXPECT_EQ(lines(document), (QStringList{"[]", "a [hit] here", "[]"}));
    EXPECT_EQ(document.Line(0).SortMatch, QString());
    // Two matches lie in the missing file, yet it is reported once.
    ASSERT_EQ(document.UnreadableFiles().size(), 1) << "one message per file";
    // Only the start is compared; the reason after the colon is left open.
    EXPECT_TRUE(document.UnreadableFiles()[0].startsWith("cannot open " + files.path(missing) + ": "))
        << document.UnreadableFiles()[0].toStdString();
}

TEST_F(ConcordanceDocument, FileChangedSinceIndexingLeavesAllItsLinesEmpty)
{
    // The second match of the changed file lies past its new end, so its first match,
    // which still fits, may stand on other text too.
    const int changed = files.add("one two three four");
    const int intact = files.add("five six");
    // The changed file has 18 bytes. Range 5 to 7 still fits it, while 40 to 44 lies past its end
    // and gives the change away.
    TBin bin = binOf(changed, {{5, 7}, {40, 44}});
    bin.AddMatch(eightBitMatch(intact, 6, 8));
    TConcordanceDocument document(files.lookup());
    document.GetInfoFromBin(bin);
    EXPECT_EQ(lines(document), (QStringList{"[]", "[]", "five [six]"}));
    // The 1st right key would be "three" if the fitting match had kept its words.
    EXPECT_EQ(document.Line(0).SortWords[2], QString());
    const QString reason = "cannot read " + files.path(changed) + ": it has changed since it was indexed";
    EXPECT_EQ(document.UnreadableFiles(), QStringList{reason});
    // The preview of the fitting match gives the reason, not the text now there.
    try {
        // The preview must refuse the match that fits as well, with the same reason that loading
        // recorded.
        document.PreviewHtml(0);
        ADD_FAILURE() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(), reason);
    }
    // A changed file does not affect the preview of lines from other files.
    EXPECT_NO_THROW(document.PreviewHtml(2));
}

TEST_F(ConcordanceDocument, EveryFileReadMeansNoUnreadableFiles)
{
    const int file = files.add("one two");
    TConcordanceDocument document(files.lookup());
    document.GetInfoFromBin(binOf(file, {{1, 3}}));
    EXPECT_TRUE(document.UnreadableFiles().isEmpty());
}

// The sorts run one after another on the same document, so each expected order depends on the one
// before; moving or removing a call changes the later results.
TEST_F(ConcordanceDocument, SortingIsStableAndOriginalOrderRestoresTheLoadOrder)
{
    // Matched words:   Beta  alpha  beta  ALPHA  gamma
    // Word before:     x     z      y     w      v
    const int file = files.add("x Beta z alpha y beta w ALPHA v gamma");
    TConcordanceDocument document(files.lookup());
    document.GetInfoFromBin(binOf(file, {{3, 6}, {10, 14}, {18, 21}, {25, 29}, {33, 37}}));
    // Names each line by its load position, so the lists below show where every match went.
    auto order = [&] {
        QList<int> result;
        for (const TConcordanceLine &line : document.Lines())
            result.append(line.Match.OriOrder);
        return result;
    };

    document.Sort(cskSearchTerm, cskNone);   // equal terms keep their load order
    // Case is ignored: alpha and ALPHA are 1 and 3, Beta and beta are 0 and 2, and gamma is 4.
    EXPECT_EQ(order(), (QList<int>{1, 3, 0, 2, 4}));
    document.Sort(csk1stLeft, cskNone);
    // The words before run v, w, x, y, z, which belong to matches 4, 3, 0, 2 and 1.
    EXPECT_EQ(order(), (QList<int>{4, 3, 0, 2, 1}));
    document.Sort(cskSearchTerm, cskNone);   // within equal terms, the 1st Left order stays
    EXPECT_EQ(order(), (QList<int>{3, 1, 0, 2, 4}));
    // Here the second key settles the ties: w before z puts 3 ahead of 1, and x before y puts 0
    // ahead of 2.
    document.Sort(cskSearchTerm, csk1stLeft);
    EXPECT_EQ(order(), (QList<int>{3, 1, 0, 2, 4}));
    document.Sort(cskOriginal, cskSearchTerm);   // the second key is ignored after Original Order
    EXPECT_EQ(order(), (QList<int>{0, 1, 2, 3, 4}));
}

// Results are exactly -1, 0 or 1. Keys compare by character code, not by the rules of a language:
// U+00C4 comes after "z" but before U+00E4.
TEST(ConcordanceSort, CompareMatchesByKey)
{
    struct Case {
        const char *name;
        const char *key1;
        const char *key2;
        int expected;
    };
    const Case cases[] = {
        {"equal", "zebra", "zebra", 0},
        {"case of A-Z was folded before", "abc", "abc", 0},
        {"greater", "b", "a", 1},
        {"less", "a", "b", -1},
        {"prefix is less", "ab", "abc", -1},
        {"empty before all", "", "a", -1},
        {"non-ASCII after zebra", "\u00C4pfel", "zebra", 1},
        {"lower umlaut after zebra", "\u00E4pfel", "zebra", 1},
        {"umlauts differ in case", "\u00C4pfel", "\u00E4pfel", -1},
    };
    for (const Case &c : cases) {
        for (int key = csk2ndLeft; key <= csk2ndRight; ++key) {
            TConcordanceLine m1, m2;
            // All the sort words and the match get the same text, so one row holds for each key
            // from 2nd left to 2nd right.
            m1.SortWords.fill(QString::fromUtf8(c.key1));
            m1.SortMatch = m1.SortWords[0];
            m2.SortWords.fill(QString::fromUtf8(c.key2));
            m2.SortMatch = m2.SortWords[0];
            EXPECT_EQ(CompareMatches(m1, m2, key), c.expected) << c.name << ", key " << key;
        }
    }
    TConcordanceLine first, second;
    first.Match.OriOrder = 1;
    second.Match.OriOrder = 5;
    EXPECT_EQ(CompareMatches(first, second, cskOriginal), -1);
    EXPECT_EQ(CompareMatches(second, first, cskOriginal), 1);
    // Makes the two match texts differ, so the zeros below show that an unknown key and "none"
    // compare nothing, rather than finding equal texts.
    first.SortMatch = QStringLiteral("b");
    EXPECT_EQ(CompareMatches(first, second, 6), 0) << "unknown key";
    EXPECT_EQ(CompareMatches(first, second, cskNone), 0);
}

TEST_F(ConcordanceDocument, ExportLinesFollowTheOptions)
{
    const int file = files.add("one two three four five six seven eight nine ten");
    TBin bin;
    // Ten matches on the same word, told apart only by line numbers 100 to 109.
    for (int i = 0; i < 10; ++i)
        bin.AddMatch(eightBitMatch(file, 1, 3, 100 + i));
    TConcordanceDocument document(files.lookup());
    document.GetInfoFromBin(bin);

    struct Case {
        const char *name;
        // The options are, in order, the highest number of matches with 0 for no limit, file
        // names, concealed hits and line numbers.
        TExportOptions options;
        qsizetype lineCount;
    };
    const Case cases[] = {
        {"no limit", {0, false, false, false}, 10},
        {"limit 3", {3, false, false, false}, 3},
        {"limit above count", {20, false, false, false}, 10},
        {"file names double the lines", {0, true, false, false}, 20},
    };
    for (const Case &c : cases)
        EXPECT_EQ(document.MakeText(c.options).size(), c.lineCount) << c.name;

    // Exported lines put the match in double brackets, where the lines on screen have single ones.
    EXPECT_EQ(document.MakeText({1, false, false, false}),
              QStringList{"[[one]] two three four five six seven eight nine ten"});
    // The limit counts matches, not lines of output: one match with its file name gives two lines.
    // The line number shown is the one stored with the match.
    EXPECT_EQ(document.MakeText({1, true, true, true}),
              (QStringList{files.path(file), "Line 100: [[___]] two three four five six seven eight nine ten"}));
}

TEST_F(ConcordanceDocument, ConcealHitsWritesOneLowLinePerCharacter)
{
    const int file = files.add("say hello now");
    TConcordanceDocument document(files.lookup());
    document.GetInfoFromBin(binOf(file, {{5, 9}}));
    // The five letters of "hello" become five low lines, so the length of the hit still shows.
    EXPECT_EQ(document.MakeText({0, false, true, false}), QStringList{"say [[_____]] now"});
}

TEST_F(ConcordanceDocument, PreviewEscapesTheCorpusTextAndMarksTheMatch)
{
    const int file = files.add("a <script>x</script> &\r\nsee <b>here</b> end");
    TConcordanceDocument document(files.lookup());
    // Byte 33 is the first "e" of "here": the line break takes bytes 23 and 24, and the tag before
    // the word takes 29 to 31. The match lies inside a word, so the markup has to split it.
    document.GetInfoFromBin(binOf(file, {{33, 33}}));
    // Markup from the corpus appears as text; the font and bold tags around the match are the only
    // real ones.
    EXPECT_EQ(document.PreviewHtml(0),
              QStringLiteral("a &lt;script&gt;x&lt;/script&gt; &amp; see &lt;b&gt;h"
                             "<font color=\"blue\"><b>e</b></font>"
                             "re&lt;/b&gt; end"));
}

TEST_F(ConcordanceDocument, PreviewReachesFiveHundredCharactersEachSide)
{
    // With 1200 characters and a match near the middle, both sides have more than 500 to offer, so
    // the limit and not the end of the file cuts the text.
    QString text(1200, u'x');
    const int file = files.add(utf16Bytes(text, false));
    const int ansi = files.add(QByteArray(1200, 'x'));
    TBin bin;
    bin.AddMatch(utf16Match(file, 600, 600));
    bin.AddMatch(eightBitMatch(ansi, 601, 601));
    TConcordanceDocument document(files.lookup());
    document.GetInfoFromBin(bin);
    const QString marked = QStringLiteral("<font color=\"blue\"><b>x</b></font>");
    // The left side differs by encoding: 500 characters for the UTF-16 match at 600, but 499 for
    // the eight-bit match at 601. The right side has 500 in both.
    EXPECT_EQ(document.PreviewHtml(0), QString(500, u'x') + marked + QString(500, u'x'));
    EXPECT_EQ(document.PreviewHtml(1), QString(499, u'x') + marked + QString(500, u'x'));
}

TEST_F(ConcordanceDocument, PreviewOfAFileThatCannotBeOpenedThrows)
{
    const int missing = files.addMissing();
    TConcordanceDocument document(files.lookup());
    // Loading does not throw for a missing file; it leaves the line empty, and the error comes
    // only when the preview is asked for.
    document.GetInfoFromBin(binOf(missing, {{1, 2}}));
    EXPECT_THROW(document.PreviewHtml(0), FileError);
}

}  // namespace
