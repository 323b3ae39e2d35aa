// The same searches, run over one small corpus (four files, one of them UTF-16, one
// tagged), must give every group, bin, match and total that was recorded in
// fixtures/search/search_cases_expected.txt: each syntax, word and character mode,
// every distribution kind with percentage and position bins, one group, groups per text
// and per section, excluded sentences and paragraphs, boundaries crossed or not; with
// the files walked one after another and at once.

#include "core/common/progress.h"
#include "core/search/indexed_corpus.h"
#include "core/search/search_engine.h"
#include "core/settings/app_settings.h"
#include "support/qt_print.h"
#include "support/test_files.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// Decodes the UTF-8 literal first, since the Greek letters take several bytes each there.
QByteArray utf16Text(const char *text)
{
    const QString decoded = QString::fromUtf8(text);
    // FF FE is the byte order mark of little-endian UTF-16. size() counts 16-bit units, hence the
    // doubling: "Cat" gives 3 units, 6 bytes, and 8 with the mark.
    return QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char *>(decoded.utf16()), decoded.size() * 2);
}

// The content is a QByteArray and not a C string, because UTF-16 text holds zero bytes that would
// end a C string early.
struct CorpusText {
    const char *name;
    QByteArray bytes;
};

// The recorded results contain offsets, line numbers and totals of these texts, so changing a
// single character or the order of the files calls for new recorded results. "Concatenate" and
// "category" contain the pattern "cat" inside longer words, which separates word searches from
// searches within words.
std::vector<CorpusText> corpusTexts()
{
    return {
        {"north.txt", "The cat sat on the mat. The cat saw the other cat.\nA dog barked. The cat ran.\n"
                      "<Sec> Then the cat came home. The old cat slept and the young cat played with the cat toy.\n"
                      "End.\n<Sec> The cat.\n"},
        {"south.txt", "Cat. Cat cat cat. The cat.\nOne short.\n"
                      "The black cat and the white cat met the cat of the house. Concatenate cat category.\n"
                      "cat\n"},
        {"east.txt", utf16Text("The grey cat sat. Ο γάτος. The cat and the cat.\nCat cat.\n")},
        {"tags.txt", "The<w DT> black<w JJ> cat<w NN> sat<w VBD>. The<w DT> cat<w NN> can<w MD> run<w VB> "
                     "fast<w RB>.\nA<w DT> cot<w NN> is<w VBZ> not<w RB> a<w DT> cat<w NN>.\n"},
    };
}

// The same texts, each repeated over several index blocks (index_record_codec.h) with
// a rarer word, "gnu", in a few of them; and a file of plain words whose "gnu" stands
// at the last item of its first block, the word after it at the first of the next.
std::vector<CorpusText> blockSpanningTexts()
{
    std::vector<CorpusText> texts;
    for (const CorpusText &text : corpusTexts()) {
        const bool utf16 = text.bytes.startsWith("\xff\xfe");
        const QByteArray rare = utf16 ? utf16Text("The gnu sat, a gnu.\n").mid(2) : QByteArray("The gnu sat, a gnu.\n");
        QByteArray repeated = text.bytes;
        for (int copy = 1; copy < 300; ++copy) {
            if (copy % 97 == 0)
                repeated += rare;
            repeated += utf16 ? text.bytes.mid(2) : text.bytes;
        }
        texts.push_back({text.name, repeated});
    }
    QByteArray edges;
    for (int word = 0; word < 3 * 4096; ++word)
        edges += word == 4095 || word == 8192 ? "gnu " : word == 4096 ? "sat " : "a ";
    edges += "the end.\n";
    texts.push_back({"edges.txt", edges});
    return texts;
}

// The pattern with its "cat" made the rarer "gnu".
QString rarerPattern(const char *pattern)
{
    QString rarer = QString::fromUtf8(pattern);
    rarer.replace(QLatin1String("cat"), QLatin1String("gnu"))
        .replace(QLatin1String("Cat"), QLatin1String("Gnu"))
        .replace(QLatin1String("c.t"), QLatin1String("g.u"))
        .replace(QLatin1String("c?t"), QLatin1String("g?u"))
        .replace(QLatin1String("ca+t"), QLatin1String("gn+u"))
        .replace(QLatin1String("hec"), QLatin1String("egn"));
    return rarer;
}

using Tweak = std::function<void(TAppSettings &)>;

// One search to run. The name is also the key of its section in the recorded results, so a new or
// renamed case needs a matching "== name" header there.
struct SearchCase {
    const char *name;
    const char *pattern;
    // Changes the global settings after the plain ones are applied. It is called without a check,
    // and calling an empty std::function throws, so a case without changes passes a function that
    // does nothing.
    Tweak tweak;
    // Which distributions: sentence, paragraph, section, text.
    std::array<bool, 4> kinds = {true, true, true, true};
    // A regular expression in character mode: every file is indexed for it first.
    bool characterExpression = false;
};

// Switches all four distributions to position bins. Positions are given for sections and texts
// only; sentences and paragraphs keep those from the defaults.
void positionBins(TAppSettings &s)
{
    s.SentType = s.ParaType = s.SectType = s.TextType = 2;
    s.SectPositions = QStringLiteral("1 Other #");
    s.TextPositions = QStringLiteral("1 2 3 Other 2# 1# #");
}

// Each case starts from the plain settings, so its function lists only what differs. The pattern
// "hec" is in no single word of the corpus; its letters follow one another only across a word gap,
// as in "The cat".
std::vector<SearchCase> searchCases()
{
    auto none = [](TAppSettings &) {};
    // Turns on the part-of-speech setting that the plain settings switch off, for patterns such as
    // "cat&NN" on the tagged file.
    auto tags = [](TAppSettings &s) { s.psOutsideOfWord = true; s.swSyntax = 3; };
    return {
        {"word, percentage bins", "cat", none},
        {"word, position bins", "cat", positionBins},
        {"word, position bins counted from the end first", "cat",
         [](TAppSettings &s) { positionBins(s); s.soForwardBinsPreffered = false; }},
        {"word, unequal percentage bins", "the",
         [](TAppSettings &s) { s.SentPercentBins = 7; s.ParaPercentBins = 1; s.SectPercentBins = 10; s.TextPercentBins = 100; }},
        {"case-sensitive word", "Cat", [](TAppSettings &s) { s.soCaseSensitive = true; }},
        {"phrase", "the cat", none},
        {"phrase with a gap", "the @ cat", none},
        {"phrase across boundaries", "cat the", [](TAppSettings &s) { s.NoBndrsCross = false; }},
        {"wildcards", "th* c?t", none},
        {"regular expression over words", "^c.t$", [](TAppSettings &s) { s.swSyntax = 2; }},
        {"regular expression inside words", "at", [](TAppSettings &s) { s.swSyntax = 2; positionBins(s); }},
        {"word and tag", "cat&NN", tags},
        {"tag only", "*&DT", tags},
        {"characters with wildcards", "c?t", [](TAppSettings &s) { s.soWords = false; }},
        {"characters across words", "hec", [](TAppSettings &s) { s.soWords = false; positionBins(s); }},
        {"regular expression over characters", "ca+t",
         [](TAppSettings &s) { s.soWords = false; s.swSyntax = 2; }, {true, true, true, true}, true},
        {"one group per text", "cat", [](TAppSettings &s) { s.SeparateBinSetsForEachText = true; }},
        {"one group per section", "cat", [](TAppSettings &s) { s.SeparateBinSetsForEachSection = true; },
         {true, true, true, false}},
        {"groups per section, position bins", "the",
         [](TAppSettings &s) { s.SeparateBinSetsForEachSection = true; positionBins(s); }},
        {"short sentences left out", "cat", [](TAppSettings &s) { s.ExclSentLessThan = 3; }},
        {"short paragraphs left out", "cat", [](TAppSettings &s) { s.ExclParaLessThan = 2; }},
        {"both left out, position bins, per text", "cat",
         [](TAppSettings &s) {
             // The same two limits as in the single cases above, now combined with groups per text
             // and position bins.
             s.ExclSentLessThan = 3;
             s.ExclParaLessThan = 2;
             s.SeparateBinSetsForEachText = true;
             positionBins(s);
         }},
        {"both left out, per section", "the",
         [](TAppSettings &s) {
             s.ExclSentLessThan = 4;
             s.ExclParaLessThan = 2;
             s.SeparateBinSetsForEachSection = true;
         }},
        {"only sentences and texts", "cat", none, {true, false, false, true}},
        {"only paragraphs", "the", none, {false, true, false, false}},
        {"nothing matches", "zebra", none},
    };
}

// The recorded results: "== <case name>" followed by its lines.
std::map<QString, QStringList> expectedResults()
{
    // The macro has to be a string literal, since it is joined with the path after it at compile
    // time.
    const QString text =
        QString::fromUtf8(readTestFile(QStringLiteral(TARNVALE_FIXTURES "/search/search_cases_expected.txt")));
    std::map<QString, QStringList> results;
    // Points at the list of the section being read. It is null until the first header, so lines
    // before that are ignored.
    QStringList *current = nullptr;
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        // "== phrase" opens the section "phrase". Result lines start with "set" or a space, so
        // none can be mistaken for a header. The lookup creates the list at once, so a header with
        // no lines under it still counts as recorded.
        if (line.startsWith(QLatin1String("== ")))
            current = &results[line.mid(3)];
        else if (current)
            current->append(line);
    }
    return results;
}

class SearchCases : public ::testing::Test {
protected:
    void TearDown() override
    {
        appSettings().SetDefaults();
        StopProcessing = false;
    }

    QStringList run(const SearchCase &c, int threads)
    {
        return run(c, QString::fromUtf8(c.pattern), corpusTexts(), threads, true);
    }

    QStringList run(const SearchCase &c, const QString &pattern, const std::vector<CorpusText> &texts, int threads,
                    bool skipBlocks, qint64 *blocksSkipped = nullptr)
    {
        usePlainStructureSettings();
        c.tweak(appSettings());
        StopProcessing = false;
        IndexedCorpus corpus;
        for (const CorpusText &text : texts) {
            TIndexedFile &file = corpus.add(QString::fromUtf8(text.name), text.bytes);
            if (c.characterExpression) {
                file.RegExPattern = pattern;
                file.ParceIt();
            }
        }
        TSearchEngine engine;
        engine.Threads = threads;
        engine.SkipBlocks = skipBlocks;
        engine.Files = corpus.files();
        engine.Pattern = pattern;
        engine.DistrOverSentence = c.kinds[0];
        engine.DistrOverParagraph = c.kinds[1];
        engine.DistrOverSection = c.kinds[2];
        engine.DistrOverText = c.kinds[3];
        engine.Search();
        if (blocksSkipped)
            *blocksSkipped = engine.BlocksSkipped;
        return describeSearch(engine);
    }
};

} // namespace

// With one thread the files are walked one after another; with more, at once, and the
// results merged in corpus order must be the same.
TEST_F(SearchCases, GiveTheRecordedBinsMatchesAndTotalsWithAnyNumberOfThreads)
{
    const std::map<QString, QStringList> expected = expectedResults();
    // One set of recorded results serves all thread counts, so a difference that appears only with
    // 2 or 3 threads points at the merging of files walked at once.
    for (const int threads : {1, 2, 3}) {
        for (const SearchCase &c : searchCases()) {
            const QString name = QString::fromUtf8(c.name);
            SCOPED_TRACE(QStringLiteral("%1, %2 threads").arg(name).arg(threads).toStdString());
            const QStringList results = run(c, threads);
            const auto recorded = expected.find(name);
            // A missing section is a failure of its own, not an empty expectation. Neither check
            // stops the loop, so one run reports every case that differs.
            if (recorded == expected.end())
                ADD_FAILURE() << "no recorded results";
            else
                EXPECT_EQ(results, recorded->second);
        }
    }
}

// Over files of several index blocks, a walk that handles the blocks in which no
// candidate can begin from their summaries gives every group, bin, match, total and
// baseline the walk of every item gives: for each search of the table, with its own
// pattern and with a rarer word that stands in a few blocks only (also at a block's
// last item, the rest of its match in the next).
TEST_F(SearchCases, SkippingBlocksWithoutACandidateGivesWhatTheWholeWalkGives)
{
    const std::vector<CorpusText> texts = blockSpanningTexts();
    qint64 skippedInAll = 0;
    for (const int threads : {1, 3}) {
        for (const SearchCase &c : searchCases()) {
            for (const QString &pattern : {QString::fromUtf8(c.pattern), rarerPattern(c.pattern)}) {
                SCOPED_TRACE(QStringLiteral("%1, '%2', %3 threads").arg(QString::fromUtf8(c.name), pattern).arg(threads)
                                 .toStdString());
                qint64 skipped = 0;
                const QStringList skipping = run(c, pattern, texts, threads, true, &skipped);
                qint64 none = 0;
                const QStringList whole = run(c, pattern, texts, threads, false, &none);
                EXPECT_EQ(skipping, whole);
                EXPECT_EQ(none, 0);
                skippedInAll += skipped;
                if (pattern == QLatin1String("zebra")) {
                    EXPECT_GT(skipped, 0) << "a word that never occurs reads no block";
                }
            }
        }
    }
    EXPECT_GT(skippedInAll, 0);
}

// The rarer word's matches, one of them the phrase across the block edge, are found.
TEST_F(SearchCases, AMatchBeginningAtABlocksLastItemIsFoundWhenTheNextBlockIsSkipped)
{
    const SearchCase phrase{"phrase", "gnu sat", [](TAppSettings &) {}};
    qint64 skipped = 0;
    const QStringList lines = run(phrase, QStringLiteral("gnu sat"), {blockSpanningTexts().back()}, 1, true, &skipped);
    EXPECT_EQ(skipped, 2) << "the blocks after those with a gnu hold none";
    EXPECT_TRUE(lines.filter(QStringLiteral(" of edges.txt")).size() == 4) << lines.join(u'\n').toStdString();
}
