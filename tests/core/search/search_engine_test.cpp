/*
 * Runs whole searches over small texts and compares the bins, matches and totals with values
 * worked out by hand. A test first changes the application settings, then adds texts to an
 * IndexedCorpus, gives its files and a pattern to a TSearchEngine and calls Search; the results
 * are then read from the groups in BinSets, each with a set per sentence, paragraph, section and
 * text where requested. Settings and StopProcessing are shared by the whole program, so the
 * fixture resets them around its tests. Most expectations are strings from describeMatches and
 * describeTotals, which keep positions and counts readable in one line.
 */
#include "core/common/errors.h"
#include "core/common/progress.h"
#include "core/indexing/index_dictionary.h"
#include "core/search/indexed_corpus.h"
#include "core/search/search_engine.h"
#include "core/settings/app_settings.h"

#include "support/qt_print.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class SearchEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests change only the settings they are about, on top of this common base; a change has
        // to come before the texts are added if the indexing is to run under it as well.
        usePlainStructureSettings();
        // The cancel test leaves this flag set, and a search started with it still set would be
        // cut short.
        StopProcessing = false;
    }
    void TearDown() override
    {
        appSettings().SetDefaults();
        StopProcessing = false;
    }

    // Searches the corpus with the current settings; the engine keeps the result.
    TSearchEngine &search(const QString &pattern)
    {
        // Replaces the previous engine, so a reference taken from an earlier call dangles after
        // the next one. Settings and corpus must be complete before the call, because Search runs
        // at once.
        FEngine = std::make_unique<TSearchEngine>();
        FEngine->Files = FCorpus.files();
        FEngine->Pattern = pattern;
        FEngine->Search();
        return *FEngine;
    }

    // Declared before FEngine and therefore destroyed after it, so the corpus outlives the engine
    // that was given its files.
    IndexedCorpus FCorpus;
    std::unique_ptr<TSearchEngine> FEngine;
};

struct Row {
    const char *name;
    const char *text;
    const char *pattern;
    // Applied before the row's text is added, so the change is in force for the indexing and for
    // the search.
    std::function<void(TAppSettings &)> tweak;
    QStringList sentenceMatches;    // describeMatches of the sentence set
    QStringList paragraphMatches;   // of the paragraph set; not checked when empty
};

void noTweak(TAppSettings &) {}

// A match reads "position from the start/position from the end:percent", both positions counted
// from 1. The expected values put the first word at 1 % and the last at 100 %, with the rest
// spread evenly and rounded up: word 2 of 3 is 1 + 99/2 = 50.5, so "2/2:51", and word 2 of 4 is
// "2/3:34". A sentence of one word gives "1/1:1".
TEST_F(SearchEngineTest, WordModeMatchesAndPositions)
{
    // Here "@" takes one or two words, so three words between "computer" and "program" are too
    // many. In "a x b b c" the pattern "a @ b c" fails with a gap of one, since another "b"
    // follows the first, and succeeds with a gap of two; settling for the first "b" would lose the
    // match. A marker at either end, or two in a row, makes the whole pattern find nothing.
    const std::vector<Row> rows = {
        {"gap of one or two words", "computer aided program. computer aided design program. computer program. "
                                    "computer a b c program.",
         "computer @ program", noTweak, {"1/3:1", "1/4:1"}, {}},
        {"failed candidate is retried from the next word", "of of the.", "of the", noTweak, {"2/2:51"}, {}},
        {"overlapping matches", "a a a.", "a a", noTweak, {"1/3:1", "2/2:51"}, {}},
        {"marker at the start", "a b.", "@ b", noTweak, {}, {}},
        {"marker at the end", "a b c.", "a @", noTweak, {}, {}},
        {"two markers in a row", "a x y b.", "a @ @ b", noTweak, {}, {}},
        {"a gap may be spent in more than one way", "a x b b c.", "a @ b c", noTweak, {"1/5:1"}, {}},
        {"terms after a gap stay neighbours",
         "a x b y c.", "a @ b c", [](TAppSettings &s) { s.sdAtMaxWords = 3; }, {}, {}},
        {"boundary stops a candidate", "x end. start y.", "end start", noTweak, {}, {}},
        {"boundary crossed: counted where the match begins",
         "x end. start y.", "end start", [](TAppSettings &s) { s.NoBndrsCross = false; }, {"2/1:100"},
         {"1/2:34"}},
        {"one-word sentence", "a.", "a", noTweak, {"1/1:1"}, {"1/1:1"}},
        {"last of five words", "x x x x a.", "a", noTweak, {"5/1:100"}, {}},
        {"middle of three words", "x a x.", "a", noTweak, {"2/2:51"}, {}},
        {"last sentence without a delimiter", "x. x a", "a", noTweak, {"2/1:100"}, {"2/1:100"}},
        {"wildcards in a term", "colour color Colour colr.", "colo%r", noTweak, {"1/4:1", "2/3:34", "3/2:67"}, {}},
        {"case-sensitive search", "colour Colour.", "Colour",
         [](TAppSettings &s) { s.soCaseSensitive = true; }, {"2/1:100"}, {}},
        {"empty pattern finds nothing", "a b.", "", noTweak, {}, {}},
        {"regular expression inside words", "concatenate cat category.", "cat",
         [](TAppSettings &s) { s.swSyntax = 2; }, {"1/3:1", "2/2:51", "3/1:100"}, {}},
        {"anchored regular expression", "concatenate cat category.", "^cat$",
         [](TAppSettings &s) { s.swSyntax = 2; }, {"2/2:51"}, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Undoes the tweak of the row before; without it a case-sensitive or regular-expression
        // row would change the rows after it.
        usePlainStructureSettings();
        row.tweak(appSettings());
        // A corpus for each row keeps the texts of earlier rows out of its counts; the fixture's
        // corpus would go on growing.
        IndexedCorpus corpus;
        corpus.add(QStringLiteral("t.txt"), row.text);
        TSearchEngine engine;
        engine.Files = corpus.files();
        engine.Pattern = QString::fromUtf8(row.pattern);
        engine.Search();
        // Patterns that find nothing, the empty one included, still yield one group. The assertion
        // stops the test before front() is called on an empty vector.
        ASSERT_EQ(engine.BinSets.size(), 1u);
        const TBinSets &group = engine.BinSets.front();
        EXPECT_EQ(describeMatches(*group.bsSentence), row.sentenceMatches);
        if (!row.paragraphMatches.isEmpty()) {
            EXPECT_EQ(describeMatches(*group.bsParagraphs), row.paragraphMatches);
        }
        // The text set is filled separately from the sentence set, yet must have counted the same
        // matches.
        EXPECT_EQ(group.bsText->TotalMatches, row.sentenceMatches.size());
    }
}

TEST_F(SearchEngineTest, CharacterModeWildcards)
{
    struct CharacterRow {
        const char *pattern;
        QStringList matches;
    };
    // Positions now count characters, so "axxb" gives "1/4:1" where "ab" gives "1/2:1". "?" takes
    // exactly one character, "%" none or one, and "*" any number from none up to its limit.
    const CharacterRow rows[] = {
        {"a?b", {"1/3:1"}},                  // axb, not ab or axxb
        {"a%b", {"1/3:1", "1/2:1"}},         // axb and ab
        {"a*b", {"1/3:1", "1/2:1", "1/4:1"}},
        {"*a?b%", {"1/3:1"}},                // leading and trailing wildcards are dropped
    };
    for (const CharacterRow &row : rows) {
        SCOPED_TRACE(row.pattern);
        usePlainStructureSettings();
        appSettings().soWords = false;
        IndexedCorpus corpus;
        corpus.add(QStringLiteral("c.txt"), "axb.ab.axxb.");
        TSearchEngine engine;
        engine.Files = corpus.files();
        engine.Pattern = QString::fromUtf8(row.pattern);
        engine.Search();
        EXPECT_EQ(describeMatches(*engine.BinSets.front().bsSentence), row.matches);
    }
}

TEST_F(SearchEngineTest, StarLetsUpToOneHundredCharactersPass)
{
    appSettings().soWords = false;
    // The first sentence has exactly 100 characters between "a" and "b" and matches; the second
    // has 101, because of the extra "x", and must not.
    const QByteArray gap100(100, 'x');
    FCorpus.add(QStringLiteral("c.txt"), "a" + gap100 + "b.a" + gap100 + "xb.");
    EXPECT_EQ(search(QStringLiteral("a*b")).BinSets.front().bsText->TotalMatches, 1);
}

TEST_F(SearchEngineTest, MatchOffsetsAndLines)
{
    FCorpus.add(QStringLiteral("o.txt"), "x y.\nab cd ef.");
    const TBinSet &set = *search(QStringLiteral("cd ef")).BinSets.front().bsSentence;
    // With three bins, 51 % falls into the one with index 1, which is read next.
    ASSERT_EQ(set.Count(), 3);
    const TMatch &match = set.GetBin(1).GetMatch(0);  // word 2 of 3: 51 %, the second bin
    EXPECT_EQ(match.BeginOffest, 9);   // "cd" is bytes 9-10, counted from 1
    EXPECT_EQ(match.EndOffset, 13);    // the last byte of "ef"
    EXPECT_EQ(match.LineNo, 2);
    EXPECT_FALSE(match.isUnicode);
}

// The walk reads the index a window at a time; candidates near a window's end read on
// past it, and every start is still tried once.
TEST_F(SearchEngineTest, PhrasesAcrossTheEdgesOfTheIndexWindowAreEachFoundOnce)
{
    // A whole number of sevens, so that the counts below hold.
    constexpr int Words = 3 * kIndexWindowItems / 2 / 7 * 7;
    // Without a full stop the text is a single sentence, so no boundary hides a match that spans
    // two windows. Each seven words read "a a a b a a a", which keeps a neighbour on both sides of
    // every "b".
    QByteArray text;
    for (int i = 0; i < Words; ++i)
        text += i % 7 == 3 ? "b " : "a ";
    FCorpus.add(QStringLiteral("w.txt"), text);
    // With 14 words the text has runs of 3, 6 and 3 "a". That gives 2 + 5 + 2 = 9 pairs, the same
    // as 13 - 2 * 2; 4 starts for "a @ b"; and 1 stretch from one "b" to the next, one fewer than
    // there are sevens.
    const struct {
        const char *pattern;
        int matches;
    } rows[] = {
        {"a a", Words - 1 - 2 * (Words / 7)},  // every pair without the b of each seven
        {"a @ b", 2 * (Words / 7)},             // the two a before each b: two words apart or one
        {"b a a a a a a b", Words / 7 - 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.pattern);
        const TBinSet &set = *search(QString::fromUtf8(row.pattern)).BinSets.front().bsSentence;
        EXPECT_EQ(set.TotalMatches, row.matches);
        // TotalMatches is a counter of its own, so the bins are added up too; a match counted but
        // not placed, or placed twice, shows here.
        int placed = 0;
        for (const TBin &bin : set.BinList())
            placed += bin.Count();
        EXPECT_EQ(placed, row.matches);
    }
}

TEST_F(SearchEngineTest, Utf16OffsetsAreBytesFromZero)
{
    // The two bytes of the byte order mark count towards the offsets: "x" is at 0-based byte 2,
    // the space at 4, "a" at 6 and "b" at 8. EndOffset is thus the first byte of the last
    // character, not its second.
    QByteArray text("\xFF\xFE");
    for (const char c : QByteArray("x ab."))
        text += QByteArray(1, c) + QByteArray(1, '\0');
    FCorpus.add(QStringLiteral("u.txt"), text);
    const TBinSet &set = *search(QStringLiteral("ab")).BinSets.front().bsSentence;
    // "ab" is the last of two words, so it stands at 100 % and lands in the third bin.
    const TMatch &match = set.GetBin(2).GetMatch(0);
    EXPECT_EQ(match.BeginOffest, 6);
    EXPECT_EQ(match.EndOffset, 8);
    EXPECT_TRUE(match.isUnicode);
}

// The indexer marks the matches of the expression after their first character; the
// match takes the counters as they stand at its mark.
TEST_F(SearchEngineTest, CharacterModeRegularExpressionTakesTheMarksOfTheIndex)
{
    appSettings().soWords = false;
    appSettings().swSyntax = 2;
    // The expression has to be in the file before ParceIt runs, since the marks are made during
    // parsing; the engine is later given the same expression as its pattern.
    TIndexedFile &file = FCorpus.add(QStringLiteral("r.txt"), "abbc.xb.");
    file.RegExPattern = QStringLiteral("b+");
    file.ParceIt();
    // Without marks in the index the expectations below would mean nothing, so the test stops here
    // if the file was not parsed for the expression.
    ASSERT_TRUE(file.ParcedForChracterRegEx());
    const TBinSet &set = *search(QStringLiteral("b+")).BinSets.front().bsSentence;
    EXPECT_EQ(describeMatches(set), QStringList({"2/2:51", "2/1:100"}));
    ASSERT_EQ(set.GetBin(1).Count(), 1);
    // Offsets count from 1, and the match covers both "b" of "abbc", bytes 2 and 3, although it
    // was marked after the first.
    EXPECT_EQ(set.GetBin(1).GetMatch(0).BeginOffest, 2);
    EXPECT_EQ(set.GetBin(1).GetMatch(0).EndOffset, 3);
}

TEST_F(SearchEngineTest, ExcludedSentenceKeepsItsPlaceButLeavesTheCounts)
{
    // "a b." has two words and is left out, together with its match; "a b c." has three and stays,
    // because the limit itself is not excluded.
    appSettings().ExclSentLessThan = 3;
    FCorpus.add(QStringLiteral("e.txt"), "a b. a b c.");
    const TBinSets &group = search(QStringLiteral("a")).BinSets.front();
    EXPECT_EQ(describeMatches(*group.bsSentence), QStringList({"1/3:1"}));
    // Second sentence of the paragraph, word 3 of 5.
    EXPECT_EQ(describeMatches(*group.bsParagraphs), QStringList({"2/1:51"}));
    // The totals read words, sentences, paragraphs, sections, matches, texts. Only the three words
    // and the single match of the second sentence are left.
    EXPECT_EQ(describeTotals(*group.bsParagraphs), QStringLiteral("3 1 1 1 1 1"));
}

TEST_F(SearchEngineTest, ExcludedParagraphIsWithdrawnFromEveryLevel)
{
    // This limit counts sentences: the first and third paragraphs have one each and go, the middle
    // one has two and stays. A paragraph's length is known only at its end, when its matches have
    // already been met.
    appSettings().ExclParaLessThan = 2;
    FCorpus.add(QStringLiteral("e.txt"), "a x.\na y. a z.\nb a.");
    const TBinSets &group = search(QStringLiteral("a")).BinSets.front();
    EXPECT_EQ(describeMatches(*group.bsSentence), QStringList({"1/2:1", "1/2:1"}));
    // The second match is word 3 of the 4 in its paragraph: 1 + 99 * 2/3 = 67.
    EXPECT_EQ(describeMatches(*group.bsParagraphs), QStringList({"1/2:1", "2/1:67"}));
    EXPECT_EQ(describeTotals(*group.bsText), QStringLiteral("4 2 1 1 2 1"));
}

// A paragraph excluded in the second file takes back its own sentence-level matches,
// not those of the paragraph with the same number in the first file.
TEST_F(SearchEngineTest, ExcludedParagraphLeavesOtherFilesAlone)
{
    appSettings().ExclParaLessThan = 2;
    FCorpus.add(QStringLiteral("1.txt"), "a x. a y.\n");
    FCorpus.add(QStringLiteral("2.txt"), "a z.\n");
    const TBinSets &group = search(QStringLiteral("a")).BinSets.front();
    EXPECT_EQ(describeMatches(*group.bsSentence), QStringList({"1/2:1", "1/2:1"}));
    // The second file loses its words, sentence, paragraph and match, but still counts as a
    // section and as a text.
    EXPECT_EQ(describeTotals(*group.bsSentence), QStringLiteral("4 2 1 2 2 2"));
}

TEST_F(SearchEngineTest, GroupPerSectionNamedByNumber)
{
    appSettings().SeparateBinSetsForEachSection = true;
    FCorpus.add(QStringLiteral("s.txt"), "a b.<Sec>c a. a.");
    TSearchEngine &engine = search(QStringLiteral("a"));
    ASSERT_EQ(engine.BinSets.size(), 2u);
    const QString names[] = {QStringLiteral("#1"), QStringLiteral("#2")};
    // "c a. a." has three words, two sentences and two matches. Counting starts afresh with each
    // group, so the first section adds nothing to the second.
    const QString totals[] = {QStringLiteral("2 1 1 1 1 1"), QStringLiteral("3 2 1 1 2 1")};
    for (size_t i = 0; i < 2; ++i) {
        const TBinSet &sections = *engine.BinSets[i].bsSections;
        EXPECT_EQ(sections.SectionName, names[i]);
        EXPECT_EQ(sections.TextName, QStringLiteral("s.txt"));
        EXPECT_EQ(describeTotals(sections), totals[i]);
    }
    // Percentages run over the words of the section: "a" is word 2 of 3, then word 3 of 3.
    EXPECT_EQ(describeMatches(*engine.BinSets[1].bsSections), QStringList({"1/2:51", "2/1:100"}));
}

// A heading before the first word names the first section and stays part of its text;
// a later heading ends the section before it and names the next.
TEST_F(SearchEngineTest, GroupPerSectionNamedByHeadings)
{
    appSettings().SeparateBinSetsForEachSection = true;
    appSettings().tsSectionsType = 1;
    appSettings().tsSectionsStart = QStringLiteral("Chapter ?");
    FCorpus.add(QStringLiteral("h.txt"), "Chapter 1 a b. Chapter 2 c a.");
    TSearchEngine &engine = search(QStringLiteral("a"));
    ASSERT_EQ(engine.BinSets.size(), 2u);
    EXPECT_EQ(engine.BinSets[0].bsSentence->SectionName, QStringLiteral("Chapter 1"));
    EXPECT_EQ(engine.BinSets[1].bsSentence->SectionName, QStringLiteral("Chapter 2"));
    // "Chapter 1 a b" counts four words, as the opening heading is included; the second section
    // counts only "c a", without its heading.
    EXPECT_EQ(describeTotals(*engine.BinSets[0].bsSentence), QStringLiteral("4 1 1 1 1 1"));
    EXPECT_EQ(describeTotals(*engine.BinSets[1].bsSentence), QStringLiteral("2 1 1 1 1 1"));
}

TEST_F(SearchEngineTest, GroupPerTextAndOneGroupForThreeTexts)
{
    FCorpus.add(QStringLiteral("1.txt"), "a b.");
    FCorpus.add(QStringLiteral("2.txt"), "c a a.");
    FCorpus.add(QStringLiteral("3.txt"), "d.");
    EXPECT_EQ(describeTotals(*search(QStringLiteral("a")).BinSets.front().bsText), QStringLiteral("6 3 3 3 3 3"));

    // The texts are not added again: the grouping is chosen by the search, and the same index now
    // gives one group per text.
    appSettings().SeparateBinSetsForEachText = true;
    TSearchEngine &engine = search(QStringLiteral("a"));
    ASSERT_EQ(engine.BinSets.size(), 3u);
    EXPECT_EQ(engine.BinSets[1].bsText->TextName, QStringLiteral("2.txt"));
    EXPECT_TRUE(engine.BinSets[1].bsText->SectionName.isEmpty());
    EXPECT_EQ(describeTotals(*engine.BinSets[1].bsText), QStringLiteral("3 1 1 1 2 1"));
    // A text without a match keeps its group and its word, sentence and other totals, with zero
    // matches.
    EXPECT_EQ(describeTotals(*engine.BinSets[2].bsText), QStringLiteral("1 1 1 1 0 1"));
}

TEST_F(SearchEngineTest, OnlyTheRequestedDistributions)
{
    FCorpus.add(QStringLiteral("1.txt"), "a b.");
    // The engine is built by hand because the distribution flags must be set before Search, which
    // search() calls at once.
    FEngine = std::make_unique<TSearchEngine>();
    FEngine->Files = FCorpus.files();
    FEngine->Pattern = QStringLiteral("a");
    FEngine->DistrOverSentence = false;
    FEngine->DistrOverSection = false;
    FEngine->Search();
    const TBinSets &group = FEngine->BinSets.front();
    // A set that was not requested is a null pointer, so code reading a group must test for it
    // unless it knows the flags.
    EXPECT_FALSE(group.bsSentence);
    EXPECT_FALSE(group.bsSections);
    ASSERT_TRUE(group.bsParagraphs);
    EXPECT_EQ(group.bsParagraphs->Kind, bskPargraph);
    EXPECT_EQ(group.bsParagraphs->Pattern, QStringLiteral("a"));
    EXPECT_EQ(describeMatches(*group.bsText), QStringList({"1/1:1"}));
}

TEST_F(SearchEngineTest, InvalidRegularExpressionFailsAfterReleasingTheDictionary)
{
    appSettings().swSyntax = 2;
    FCorpus.add(QStringLiteral("r.txt"), "a b.");
    TSearchEngine engine;
    engine.Files = FCorpus.files();
    // The pattern splits at the space: "a" is a valid expression and "(b" is not. The error quotes
    // only the failing term, and the longer message checked below shows that a reason follows it.
    engine.Pattern = QStringLiteral("a (b");
    try {
        engine.Search();
        FAIL() << "no error";
    } catch (const RegexError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("invalid regular expression \"(b\": ")))
            << error.what();
        EXPECT_GT(error.message().size(), QStringLiteral("invalid regular expression \"(b\": ").size());
    }
    // By the time the second term fails, entries may already be marked for "a". The dictionary is
    // shared by all searches, so no entry may stay marked in slot 0 once the error has left
    // Search.
    for (int entry = 0; entry < indexDictionary().ItemsCount(); ++entry)
        EXPECT_FALSE(engine.CompiledPattern().Fills(entry, 0)) << "entry " << entry;
}

TEST_F(SearchEngineTest, PositionListThatIsNotANumberIsAConversionError)
{
    appSettings().ParaType = 2;
    // "first" stands where a number is expected. The list is converted during Search, so adding
    // the text beforehand does not fail.
    appSettings().ParaPositions = QStringLiteral("1 first #");
    FCorpus.add(QStringLiteral("p.txt"), "a b.");
    TSearchEngine engine;
    engine.Files = FCorpus.files();
    engine.Pattern = QStringLiteral("a");
    EXPECT_THROW(engine.Search(), ConversionError);
}

// Cancels when the walk first reports progress inside the second file.
class CancelInSecondFile : public ProgressSink {
public:
    // The file being walked is recognised by the end of the progress text, so the flag drops again
    // when another file is announced.
    void setText(const QString &text) override { FInSecond = text.endsWith(QStringLiteral("2.txt")); }
    void setTextValue(double value) override
    {
        // A report of zero is ignored, so the walk is already inside the file when the flag is
        // set.
        if (FInSecond && value > 0)
            StopProcessing = true;
    }
    void setAllValue(double value) override { FilesDone = int(value); }
    int FilesDone = 0;

private:
    bool FInSecond = false;
};

TEST_F(SearchEngineTest, CancelFinishesTheFileBeingWalkedAndStops)
{
    // 3,000 sentences of three items make 9,000 items, enough for progress to be reported long
    // before the file ends.
    QByteArray big;
    for (int i = 0; i < 3000; ++i)
        big += "a b.";
    FCorpus.add(QStringLiteral("1.txt"), "a b.");
    FCorpus.add(QStringLiteral("2.txt"), big);
    FCorpus.add(QStringLiteral("3.txt"), "a b.");
    CancelInSecondFile progress;
    FEngine = std::make_unique<TSearchEngine>();
    FEngine->Files = FCorpus.files();
    FEngine->Pattern = QStringLiteral("a");
    FEngine->ProgressForm = &progress;
    FEngine->Search();
    // The second file is walked up to item 4,095 (3 items a sentence): 1,365 sentences
    // and the first word of the next.
    EXPECT_EQ(describeTotals(*FEngine->BinSets.front().bsText), QStringLiteral("2733 1367 2 2 1367 2"));
    // The cancelled file is finished off and reported as done; the third is never started, which
    // is also why the totals show two texts.
    EXPECT_EQ(progress.FilesDone, 2);
}

} // namespace
