// The all-words baseline a search counts beside its matches: it must equal the
// distribution of a pattern that matches every word, whatever the bins, exclusions and
// grouping, and it must not depend on the pattern searched.

#include "core/statistics/baseline_counter.h"

#include "core/results/bin_set_builder.h"
#include "core/search/indexed_corpus.h"
#include "core/search/search_engine.h"
#include "core/search/unit_percent.h"
#include "core/settings/app_settings.h"

#include <gtest/gtest.h>

namespace {

// Sentences of 1 to 16 words, paragraphs of 1 to 3 sentences, sections in the first
// text, a last sentence without its full stop in the second.
const char *const FirstText = "a b c d e. f g. h i j k l m n o p q r s t u v w.\n"
                              "x. y z a.\n"
                              "b c d e f g h i j k l m n o p q. r s.\n"
                              "<Sec>\n"
                              "t u v. w x y z a b c d e.\n"
                              "f. g h. i j k l.\n";
const char *const SecondText = "m n o p. q r.\n"
                               "s t u v w x y z a b c.\n"
                               "d e f g h";

struct BaselineCase {
    const char *name;
    int type;               // 1: percentage bins, 2: positions
    int percentBins;
    const char *positions;
    bool forward;
    int exclSent;
    int exclPara;
    bool perText;
    bool perSection;
};

const BaselineCase BaselineCases[] = {
    {"three percentage bins", 1, 3, "", true, 0, 0, false, false},
    {"seven percentage bins, per text", 1, 7, "", true, 0, 0, true, false},
    {"default positions", 2, 0, "1 2 Other 1# #", true, 0, 0, false, false},
    {"positions from the end preferred", 2, 0, "1 2 Other 1# #", false, 0, 0, false, false},
    {"positions without Other", 2, 0, "1 3#", true, 0, 0, false, false},
    {"two Other bins", 2, 0, "Other 1 other", true, 0, 0, false, false},
    {"short sentences excluded", 2, 0, "1 2 Other 1# #", true, 3, 0, false, false},
    {"short paragraphs excluded, percent", 1, 4, "", true, 0, 2, false, false},
    {"both exclusions, per section", 2, 0, "1 Other #", true, 2, 2, false, true},
    {"percent, per section", 1, 5, "", true, 0, 0, false, true},
};

void applySettings(const BaselineCase &c)
{
    usePlainStructureSettings();
    TAppSettings &settings = appSettings();
    settings.SentType = settings.ParaType = settings.SectType = settings.TextType = c.type;
    settings.SentPercentBins = settings.ParaPercentBins = settings.SectPercentBins = settings.TextPercentBins =
        c.percentBins;
    settings.SentPositions = settings.ParaPositions = settings.SectPositions = settings.TextPositions =
        QString::fromLatin1(c.positions);
    settings.soForwardBinsPreffered = c.forward;
    settings.ExclSentLessThan = c.exclSent;
    settings.ExclParaLessThan = c.exclPara;
    settings.SeparateBinSetsForEachText = c.perText;
    settings.SeparateBinSetsForEachSection = c.perSection;
}

std::vector<const TBinSet *> setsOf(const TSearchEngine &engine)
{
    std::vector<const TBinSet *> sets;
    for (const TBinSets &group : engine.BinSets)
        for (const TBinSet *set :
             {group.bsSentence.get(), group.bsParagraphs.get(), group.bsSections.get(), group.bsText.get()})
            if (set)
                sets.push_back(set);
    return sets;
}

std::vector<qint64> binCounts(const TBinSet &set)
{
    std::vector<qint64> counts;
    for (const TBin &bin : set.BinList())
        counts.push_back(bin.Count());
    return counts;
}

void search(TSearchEngine &engine, const IndexedCorpus &corpus, const QString &pattern)
{
    engine.Files = corpus.files();
    engine.Pattern = pattern;
    engine.Search();
}

TEST(Baseline, EqualsTheDistributionOfAPatternMatchingEveryWord)
{
    for (const BaselineCase &c : BaselineCases) {
        SCOPED_TRACE(c.name);
        applySettings(c);
        IndexedCorpus corpus;
        corpus.add(QStringLiteral("first.txt"), FirstText);
        corpus.add(QStringLiteral("second.txt"), SecondText);
        TSearchEngine everyWord;
        search(everyWord, corpus, QStringLiteral("*"));
        TSearchEngine oneWord;
        search(oneWord, corpus, QStringLiteral("a"));

        const std::vector<const TBinSet *> everyWordSets = setsOf(everyWord);
        const std::vector<const TBinSet *> oneWordSets = setsOf(oneWord);
        ASSERT_EQ(everyWordSets.size(), oneWordSets.size());
        ASSERT_FALSE(everyWordSets.empty());
        for (size_t i = 0; i < everyWordSets.size(); ++i) {
            const TBinSet &all = *everyWordSets[i];
            SCOPED_TRACE(::testing::Message() << "set " << i << ", kind " << all.Kind);
            EXPECT_EQ(all.Baseline.binWords, binCounts(all));
            EXPECT_EQ(oneWordSets[i]->Baseline.binWords, all.Baseline.binWords);
            qint64 partWords = 0;
            for (const TextShare &part : all.Baseline.parts) {
                EXPECT_EQ(part.matches, part.words) << part.name.toStdString();
                partWords += part.words;
            }
            EXPECT_EQ(partWords, all.TotalWords);
        }
    }
    appSettings().SetDefaults();
}

// "a b c. d e." and "f." in two paragraphs, bins "1 2 Other 1# #" (first, second,
// other, last but one, last), forward bins preferred.
TEST(Baseline, PlacesEachWordByItsOwnPosition)
{
    usePlainStructureSettings();
    TAppSettings &settings = appSettings();
    settings.SentType = settings.ParaType = settings.SectType = settings.TextType = 2;
    IndexedCorpus corpus;
    corpus.add(QStringLiteral("t.txt"), "a b c. d e.\nf.\n");
    TSearchEngine engine;
    search(engine, corpus, QStringLiteral("e"));
    const TBinSets &group = engine.BinSets.front();

    // Sentences: a, d, f are first (3); b, e second (2); c is third of three, so no
    // forward bin takes it and the backward "#" does (1).
    EXPECT_EQ(group.bsSentence->Baseline.binWords, (std::vector<qint64>{3, 2, 0, 0, 1}));
    // Paragraphs by sentence: a b c and f in first sentences (4), d e in a second (2).
    EXPECT_EQ(group.bsParagraphs->Baseline.binWords, (std::vector<qint64>{4, 2, 0, 0, 0}));
    // The text's three sentences: first (3 words), second (2), third = last (1).
    EXPECT_EQ(group.bsText->Baseline.binWords, (std::vector<qint64>{3, 2, 0, 0, 1}));
    ASSERT_EQ(group.bsText->Baseline.parts.size(), 1u);
    EXPECT_EQ(group.bsText->Baseline.parts.front().words, 6);
    EXPECT_EQ(group.bsText->Baseline.parts.front().matches, 1);
    appSettings().SetDefaults();
}

TEST(Baseline, IsNotCountedWhenTheSearchNeedsNone)
{
    usePlainStructureSettings();
    IndexedCorpus corpus;
    corpus.add(QStringLiteral("t.txt"), "a b c. d e.\n");
    TSearchEngine engine;
    engine.CountBaseline = false;
    search(engine, corpus, QStringLiteral("a"));
    for (const TBinSet *set : setsOf(engine)) {
        EXPECT_TRUE(set->Baseline.binWords.empty());
        EXPECT_TRUE(set->Baseline.parts.empty());
    }
    appSettings().SetDefaults();
}

// Bin sets of every shape, including one no settings make (percentage and position
// bins mixed), counted straight through the counter, with and without a placement
// table: each word must land where CorespodingBin puts a one-word match at its place.
// The sentences repeat lengths (remembered per length), include one too long to be
// remembered, and two that were excluded.
TEST(Baseline, CountsEachWordWhereCorespodingBinPutsAMatchThere)
{
    appSettings().SetDefaults();
    struct Sentence {
        int words;
        bool counted;
    };
    const std::vector<Sentence> paragraph = {{1, true}, {2, true}, {3, false}, {7, true}, {1030, true},
                                             {7, true}, {12, false}, {2, true}};
    const std::vector<std::pair<const char *, std::vector<BinSpec>>> shapes = {
        {"percentage", {{btPrecentage, 0, 33, 0}, {btPrecentage, 34, 67, 0}, {btPrecentage, 68, 100, 0}}},
        {"positions", {{btPosFromBegin, 1, -1, 0}, {btPosFromBegin, 2, -1, 0}, {btOther, -1, -1, 0},
                       {btPosFromEnd, 2, -1, 0}, {btPosFromEnd, 1, -1, 0}}},
        {"mixed", {{btPosFromBegin, 1, -1, 0}, {btPrecentage, 40, 70, 0}, {btPosFromEnd, 1, -1, 0},
                   {btOther, -1, -1, 0}}},
    };
    for (const auto &[name, bins] : shapes) {
        for (const bool withTable : {false, true}) {
            SCOPED_TRACE(::testing::Message() << name << (withTable ? " with" : " without") << " a table");
            TBinSet sentences = makeBinSet(bins);
            TBinSet paragraphs = makeBinSet(bins);
            paragraphs.Kind = bskPargraph;
            const BinPlacement sentenceTable(sentences, true);
            const BinPlacement paragraphTable(paragraphs, true);
            BaselineCounter counter;
            counter.startSearch(true);
            counter.prepare(sentences);
            counter.prepare(paragraphs);
            counter.startFile();
            for (const Sentence &sentence : paragraph)
                counter.sentenceClosed(sentence.words, sentence.counted,
                                       {&sentences, withTable ? &sentenceTable : nullptr});
            counter.paragraphClosed({&paragraphs, withTable ? &paragraphTable : nullptr});

            std::vector<qint64> sentenceReference(bins.size(), 0);
            std::vector<qint64> paragraphReference(bins.size(), 0);
            qint64 unitWords = 0;
            for (const Sentence &sentence : paragraph)
                unitWords += sentence.words;
            qint64 wordsBefore = 0;
            const int count = int(paragraph.size());
            for (int number = 1; number <= count; ++number) {
                const Sentence &sentence = paragraph[size_t(number - 1)];
                for (int word = 1; word <= sentence.words && sentence.counted; ++word) {
                    TMatch match;
                    match.WordsFromBeginning = word;
                    match.WordsFromEnd = sentence.words - word + 1;
                    match.Percent = PercentOfPosition(word, sentence.words);
                    const int sentenceBin = sentences.CorespodingBin(match, false);
                    if (sentenceBin >= 0)
                        ++sentenceReference[size_t(sentenceBin)];
                    match.SentecesFromBeginning = number;
                    match.SentecesFromEnd = count - number + 1;
                    match.Percent = PercentOfPosition(wordsBefore + word, unitWords);
                    const int paragraphBin = paragraphs.CorespodingBin(match, true);
                    if (paragraphBin >= 0)
                        ++paragraphReference[size_t(paragraphBin)];
                }
                wordsBefore += sentence.words;
            }
            EXPECT_EQ(sentences.Baseline.binWords, sentenceReference);
            EXPECT_EQ(paragraphs.Baseline.binWords, paragraphReference);
        }
    }
}

} // namespace

// What the counter works out for a set's bins serves every later set of the same kind
// and bins in the search (a search makes the same bins for every file), never a set of
// other bins, though it stands where the last one stood, nor one of another kind.
TEST(Baseline, SetsOfOtherBinsOrKindInLaterFilesAreCountedByTheirOwnBins)
{
    appSettings().SetDefaults();
    const std::vector<BinSpec> percentage = {{btPrecentage, 0, 50, 0}, {btPrecentage, 51, 100, 0}};
    const std::vector<BinSpec> positions = {{btPosFromBegin, 1, -1, 0}, {btOther, -1, -1, 0}};
    const struct {
        const char *row;
        std::vector<BinSpec> bins;
        TBinSetKind kind;
    } files[] = {
        {"percentage, sentences", percentage, bskSentence},
        {"positions, same place", positions, bskSentence},
        {"percentage again", percentage, bskSentence},
        {"percentage, paragraphs", percentage, bskPargraph},
    };
    const std::vector<int> sentences = {4, 1, 4, 7};
    // One set, as the walk of each file makes it anew, at the same place.
    TBinSet set;
    BaselineCounter counter;
    counter.startSearch(true);
    for (const auto &file : files) {
        SCOPED_TRACE(file.row);
        counter.forgetSets();
        set = makeBinSet(file.bins);
        set.Kind = file.kind;
        counter.prepare(set);
        counter.startFile();
        // The same file counted by a counter that has seen no other set.
        TBinSet alone = makeBinSet(file.bins);
        alone.Kind = file.kind;
        BaselineCounter fresh;
        fresh.startSearch(true);
        fresh.prepare(alone);
        fresh.startFile();
        for (const int words : sentences) {
            counter.sentenceClosed(words, true, {file.kind == bskSentence ? &set : nullptr, nullptr});
            fresh.sentenceClosed(words, true, {file.kind == bskSentence ? &alone : nullptr, nullptr});
        }
        counter.paragraphClosed({file.kind == bskPargraph ? &set : nullptr, nullptr});
        fresh.paragraphClosed({file.kind == bskPargraph ? &alone : nullptr, nullptr});
        EXPECT_EQ(set.Baseline.binWords, alone.Baseline.binWords);
    }
}
