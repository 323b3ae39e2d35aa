// IndexCorpusFiles: any number of threads, and any order in which they finish, gives
// the dictionary, word numbers, indexes and search results of indexing the files one
// after another; Cancel and errors end the run where one file after another would.
#include "core/indexing/corpus_indexer.h"

#include "core/common/errors.h"
#include "core/search/bin_set.h"
#include "core/search/search_engine.h"
#include "core/settings/xml_document.h"
#include "indexing_test_support.h"
#include "several_files_corpus.h"

#include <QFile>
#include <QStringEncoder>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

QByteArray utf16Text(const QString &text)
{
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encoder(text);
}

struct IndexSnapshot {
    QString dictionary;                        // every entry, by word number
    std::vector<std::vector<TIndexItem>> items;  // per file, as stored
    std::vector<QStringList> sectionNames;
    QByteArray searches;                        // the bin sets of a few searches, as XML
    std::vector<QByteArray> indexFileBytes;     // the index files, in byte order

    bool operator==(const IndexSnapshot &) const = default;
};

class CorpusIndexerTest : public IndexingTest {
protected:
    void SetUp() override
    {
        IndexingTest::SetUp();
        for (int file = 0; file < 7; ++file)
            FPaths << writeFile(QStringLiteral("f%1.txt").arg(file), textOf(file, 200 + 150 * file));
        FPaths << writeFile(QStringLiteral("wide.txt"), utf16Text(QStringLiteral("Wide f9w1 cat. Ünïcode <w NN9> the.")));
        FPaths << writeFile(QStringLiteral("tagged.xml"),
                            "<text><Sentence><word word=\"Dog\" pos=\"NN\"/><word word=\"f10w2\"/></Sentence>"
                            "<Sentence><word word=\"Mat\"/><word word=\"the\" pos=\"AT\"/></Sentence></text>");
    }

    void TearDown() override
    {
        FFiles.clear();
        indexDictionary().ClearItems();
        IndexingTest::TearDown();
    }

    // Files named after `paths`, not yet indexed, and an empty dictionary.
    std::vector<TIndexedFile *> freshCorpus(const QStringList &paths) { return ::freshCorpus(paths, FFiles); }

    // Indexes the corpus afresh (empty dictionary) and snapshots the result.
    IndexSnapshot indexWith(TCorpusIndexingOptions options, const QStringList &paths)
    {
        const std::vector<TIndexedFile *> files = freshCorpus(paths);
        const TCorpusIndexing result = IndexCorpusFiles(files, options);
        EXPECT_EQ(result.Handled, int(files.size()));
        IndexSnapshot snapshot;
        for (int n = 0; n < indexDictionary().ItemsCount(); ++n)
            snapshot.dictionary += indexDictionary().ItemByIndex(n).sWord + QLatin1Char('/')
                + indexDictionary().ItemByIndex(n).sPOS + QLatin1Char(' ');
        for (TIndexedFile *file : files) {
            snapshot.items.push_back(indexItemsOf(*file));
            QStringList names;
            for (int i = 0; i < file->SectionNamesCount(); ++i)
                names << file->GetSectionName(i);
            snapshot.sectionNames.push_back(names);
        }
        snapshot.searches = searchResults(files);
        const QString folder = indexFolder() + u'/';
        for (const QString &name : indexFiles()) {
            QFile file(folder + name);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
            snapshot.indexFileBytes.push_back(file.readAll());
        }
        std::sort(snapshot.indexFileBytes.begin(), snapshot.indexFileBytes.end());
        return snapshot;
    }

    QStringList FPaths;
    std::vector<std::unique_ptr<TIndexedFile>> FFiles;
};

TCorpusIndexingOptions threads(int count)
{
    TCorpusIndexingOptions options;
    options.Threads = count;
    return options;
}

} // namespace

TEST_F(CorpusIndexerTest, AnyThreadCountAndFinishingOrderGivesTheOneByOneResult)
{
    // A file of several windows, last in the corpus: started first, it outgrows a small
    // hold long before its turn, spills its index and is renumbered at its commit.
    const QStringList paths = FPaths + QStringList{writeFile(QStringLiteral("long.txt"), textOf(11, 80000))};
    const IndexSnapshot oneByOne = indexWith(threads(1), paths);
    ASSERT_FALSE(oneByOne.items.front().empty());
    ASSERT_GT(oneByOne.dictionary.size(), 100);
    // long.txt's index has a file of its own, the small files' indexes follow each other
    // in the shared one, in corpus order.
    ASSERT_EQ(oneByOne.indexFileBytes.size(), 2u) << "the long file's index file and the shared one";

    TCorpusIndexingOptions reversed = threads(3);
    reversed.ReverseStartForTests = true;
    TCorpusIndexingOptions smallHold = reversed;
    smallHold.HeldItemsBudget = 1000;
    const struct {
        const char *row;
        TCorpusIndexingOptions options;
    } runs[] = {{"two threads", threads(2)}, {"eight threads", threads(8)},
                {"later files finish first", reversed}, {"held index outgrown", smallHold}};
    for (const auto &run : runs) {
        const IndexSnapshot sideBySide = indexWith(run.options, paths);
        EXPECT_EQ(sideBySide.dictionary, oneByOne.dictionary) << run.row;
        EXPECT_TRUE(sideBySide.items == oneByOne.items) << run.row;
        EXPECT_EQ(sideBySide.sectionNames, oneByOne.sectionNames) << run.row;
        EXPECT_EQ(sideBySide.searches, oneByOne.searches) << run.row;
        EXPECT_TRUE(sideBySide.indexFileBytes == oneByOne.indexFileBytes) << run.row;
    }
}

TEST_F(CorpusIndexerTest, AFileThatFailsEndsTheRunOrIsPassedOverAsOneByOne)
{
    QStringList paths = FPaths.mid(0, 3);
    paths << writeFile(QStringLiteral("broken.xml"), "<text><Sentence><word word=\"Broken\"/><word word=\"f99w1\"/></Sentence><Sentence>") << FPaths[3];
    for (const bool stopAtFirstError : {true, false}) {
        SCOPED_TRACE(stopAtFirstError ? "stop at the first error" : "go on after errors");
        IndexSnapshot expected;
        for (const int count : {1, 2, 4}) {
            SCOPED_TRACE(count);
            const std::vector<TIndexedFile *> files = freshCorpus(paths);
            TCorpusIndexingOptions options = threads(count);
            options.StopAtFirstError = stopAtFirstError;
            const TCorpusIndexing result = IndexCorpusFiles(files, options);
            EXPECT_EQ(result.Handled, stopAtFirstError ? 4 : 5);
            EXPECT_FALSE(result.Cancelled);
            ASSERT_TRUE(result.Errors[3]);
            EXPECT_THROW(std::rethrow_exception(result.Errors[3]), XmlError);
            EXPECT_FALSE(files[3]->Parced());
            EXPECT_EQ(files[4]->Parced(), !stopAtFirstError);
            IndexSnapshot snapshot;
            snapshot.dictionary = indexDictionary().SortedToString();
            for (TIndexedFile *file : files)
                snapshot.items.push_back(file->Parced() ? indexItemsOf(*file) : std::vector<TIndexItem>{});
            if (count == 1)
                expected = snapshot;
            EXPECT_TRUE(snapshot == expected);
        }
        EXPECT_TRUE(expected.dictionary.contains(QStringLiteral("F99W1/")))
            << "the words met before the error stay, as after a failed parse";
    }
}

// Sets StopProcessing when the indexer lets events run for the second time, as a
// Cancel pressed while the files are indexed.
class CancelDuringIndexing : public ProgressSink {
public:
    void processEvents() override
    {
        if (++FRuns == 2)
            StopProcessing = true;
    }

private:
    int FRuns = 0;
};

TEST_F(CorpusIndexerTest, CancelKeepsTheFilesBeforeItAndTheirWordsOnly)
{
    // Files large enough that Cancel comes while they are being indexed.
    QStringList paths;
    for (int file = 0; file < 6; ++file)
        paths << writeFile(QStringLiteral("big%1.txt").arg(file), textOf(file, 60000));
    const IndexSnapshot complete = indexWith(threads(1), paths);

    for (const int count : {1, 2, 3}) {
        SCOPED_TRACE(count);
        StopProcessing = false;
        const std::vector<TIndexedFile *> files = freshCorpus(paths);
        CancelDuringIndexing progress;
        TCorpusIndexingOptions options = threads(count);
        options.Progress = &progress;
        const TCorpusIndexing result = IndexCorpusFiles(files, options);
        ASSERT_GE(result.Handled, 1);
        ASSERT_LT(result.Handled, int(files.size()));
        // Cancel cuts the file being indexed, unless it comes after one file was kept
        // and before the next began (a fast machine): then no file is cut, as when the
        // files are indexed one after another.
        const int cut = result.Cancelled ? result.Handled - 1 : result.Handled;
        for (int k = 0; k < cut; ++k)
            EXPECT_TRUE(indexItemsOf(*files[size_t(k)]) == complete.items[size_t(k)]) << "file " << k;
        if (result.Cancelled) {
            EXPECT_TRUE(files[size_t(cut)]->Parced()) << "the file cut short keeps what was found";
        }
        for (size_t k = size_t(result.Handled); k < files.size(); ++k)
            EXPECT_FALSE(files[k]->Parced()) << "file " << k << " is left as it was";
        // The words of the files up to the cancelled one, in their order; the last word
        // or two of the cancelled file may be cut where the scan stopped.
        QString dictionary;
        for (int n = 0; n < indexDictionary().ItemsCount() - 2; ++n)
            dictionary += indexDictionary().ItemByIndex(n).sWord + QLatin1Char('/')
                + indexDictionary().ItemByIndex(n).sPOS + QLatin1Char(' ');
        EXPECT_TRUE(complete.dictionary.startsWith(dictionary));
    }
}
