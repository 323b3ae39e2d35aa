// Files walked at once: Cancel and errors leave what a walk through the files one
// after another would have left at some point of it.

#include "core/common/errors.h"
#include "core/common/progress.h"
#include "core/search/indexed_corpus.h"
#include "core/search/search_engine.h"
#include "core/settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

constexpr int Files = 8;

class ParallelSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        usePlainStructureSettings();
        StopProcessing = false;
        // Files of different lengths, so that walks end out of order.
        for (int file = 0; file < Files; ++file) {
            QByteArray text;
            for (int sentence = 0; sentence < 2000 + 3000 * (file % 3); ++sentence)
                text += sentence % 5 == file % 5 ? "a cat sat here.\n" : "a dog sat there.\n";
            FCorpus.add(QStringLiteral("f%1.txt").arg(file), text);
        }
    }
    void TearDown() override
    {
        appSettings().SetDefaults();
        StopProcessing = false;
    }

    std::unique_ptr<TSearchEngine> engine(int threads, ProgressSink *progress = nullptr)
    {
        auto e = std::make_unique<TSearchEngine>();
        e->Files = FCorpus.files();
        e->Pattern = QStringLiteral("cat");
        e->Threads = threads;
        e->ProgressForm = progress;
        return e;
    }

    // The texts of the text set as "name words matches".
    static QStringList parts(const TSearchEngine &engine)
    {
        QStringList result;
        for (const TextShare &part : engine.BinSets.front().bsText->Baseline.parts)
            result.append(QStringLiteral("%1 %2 %3").arg(part.name).arg(part.words).arg(part.matches));
        return result;
    }

    IndexedCorpus FCorpus;
};

// Sets StopProcessing once the first file is done, as Cancel pressed then would.
class CancelAfterTheFirstFile : public ProgressSink {
public:
    void setAllValue(double value) override
    {
        if (value >= 1)
            StopProcessing = true;
    }
};

} // namespace

TEST_F(ParallelSearch, CancelKeepsWholeFilesThenTheOneCutShort)
{
    std::unique_ptr<TSearchEngine> whole = engine(1);
    whole->Search();
    const QStringList all = parts(*whole);
    ASSERT_EQ(all.size(), Files);

    CancelAfterTheFirstFile cancel;
    std::unique_ptr<TSearchEngine> cancelled = engine(3, &cancel);
    cancelled->Search();

    const QStringList kept = parts(*cancelled);
    ASSERT_FALSE(kept.isEmpty());
    ASSERT_LT(kept.size(), Files) << "the search went on after Cancel";
    for (qsizetype i = 0; i + 1 < kept.size(); ++i)
        EXPECT_EQ(kept[i], all[i]) << "a file before the last one kept is whole";
    EXPECT_TRUE(kept.back().startsWith(all[kept.size() - 1].section(u' ', 0, 0) + u' '));
    const TBinSet &text = *cancelled->BinSets.front().bsText;
    int placed = 0;
    for (const TBin &bin : text.BinList())
        placed += bin.Count();
    EXPECT_EQ(placed, text.TotalMatches);
    EXPECT_EQ(text.TotalTexts, kept.size());
}

// A file whose index cannot be read ends the search with its error; the files before
// it are kept whole, as when they are walked one after another.
TEST_F(ParallelSearch, ErrorEndsTheSearchAfterTheFilesBeforeIt)
{
    TIndexedFile neverIndexed;
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        std::unique_ptr<TSearchEngine> e = engine(threads);
        e->Files.insert(e->Files.begin() + 3, &neverIndexed);
        EXPECT_THROW(e->Search(), FileError);
        ASSERT_EQ(e->BinSets.size(), 1u);
        EXPECT_EQ(parts(*e).size(), 3);
        EXPECT_EQ(e->BinSets.front().bsText->TotalTexts, 3);
    }
}

// A corpus of many small files is walked in runs of files, each thread a run at a time;
// the stand-in groups of merged files are counted into again by later walks. Whatever
// the runs and the threads, every group, bin, match and total is that of one thread.
TEST(ParallelSearchOfSmallFiles, GivesWhatOneThreadGives)
{
    const struct {
        const char *row;
        void (*tweak)(TAppSettings &);
    } cases[] = {
        {"one group", [](TAppSettings &) {}},
        {"a group per text", [](TAppSettings &s) { s.SeparateBinSetsForEachText = true; }},
        {"a group per section, position bins",
         [](TAppSettings &s) {
             s.SeparateBinSetsForEachSection = true;
             s.SentType = s.ParaType = s.SectType = s.TextType = 2;
             s.TextPositions = QStringLiteral("1 2 Other 1# #");
         }},
        {"short sentences and paragraphs left out",
         [](TAppSettings &s) {
             s.ExclSentLessThan = 2;
             s.ExclParaLessThan = 2;
         }},
    };
    usePlainStructureSettings();
    StopProcessing = false;
    IndexedCorpus corpus;
    // More files than one run holds; a few with no match, a few with no words.
    for (int file = 0; file < 700; ++file) {
        QByteArray text;
        for (int sentence = 0; sentence < file % 6; ++sentence)
            text += (file + sentence) % 4 == 0 ? "a cat sat.\n" : "the dog sat on a mat. a cat.\n";
        if (file % 9 == 0)
            text += "<Sec> cat and cat.";
        corpus.add(QStringLiteral("s%1.txt").arg(file), text.isEmpty() ? QByteArray(" ") : text);
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        usePlainStructureSettings();
        c.tweak(appSettings());
        std::vector<QStringList> found;
        for (const int threads : {1, 2, 3}) {
            TSearchEngine engine;
            engine.Files = corpus.files();
            engine.Pattern = QStringLiteral("cat");
            engine.Threads = threads;
            engine.Search();
            found.push_back(describeSearch(engine));
        }
        ASSERT_GT(found[0].size(), 200) << "matches in many files";
        EXPECT_EQ(found[1], found[0]) << "two threads";
        EXPECT_EQ(found[2], found[0]) << "three threads";
    }
    appSettings().SetDefaults();
}
