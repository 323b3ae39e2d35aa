#include "core/indexing/index_store.h"

#include "core/common/errors.h"
#include "core/indexing/index_record_codec.h"
#include "indexing_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

TIndexItem makeItem(int n)
{
    TIndexItem item;
    item.ItemType = static_cast<TIndexItemType>(n % 5);
    item.IndexID = n * 3;
    item.LocationStart = 10'000'000'000LL + n;
    item.LocationEnd = 10'000'000'000LL + n + 2;
    item.LineNo = n / 7;
    return item;
}

// The bytes of the summaries written after the blocks of `items` (index_block_summary.h):
// the blocks' filters, the file's, the units.
qint64 summaryBytesOf(const std::vector<TIndexItem> &items)
{
    std::vector<std::uint8_t> filters;
    std::vector<std::uint8_t> units;
    for (size_t first = 0; first < items.size(); first += kIndexBlockItems)
        summariseIndexBlock(std::span(items).subspan(first, std::min<size_t>(kIndexBlockItems, items.size() - first)),
                            filters, units);
    return items.empty() ? 0 : qint64(filters.size() + kBlockFilterBytes + units.size());
}

std::vector<TIndexItem> walk(IndexStore &store)
{
    std::vector<TIndexItem> items;
    store.load(0);
    for (store.seek(0); !store.eof(); store.seek(store.currentPos() + 1))
        items.push_back(store.current());
    return items;
}

} // namespace

using IndexStoreTest = IndexingTest;

TEST_F(IndexStoreTest, WalkGivesBackExactlyTheItemsAddedAcrossWindowsAndInsertions)
{
    // Sizes around the window, half of it, and what one and two flushes write (all but
    // the last 4,096 items).
    constexpr int window = kIndexWindowItems;
    constexpr int flush = window - 4096;
    for (int count : {0, 1, window / 2, flush, window, window + 1, 2 * flush, 2 * flush + 4097, 140000}) {
        IndexStore store(QStringLiteral("corpus.txt"));
        store.allocateWindow();
        std::vector<TIndexItem> expected;
        for (int n = 0; n < count; ++n) {
            // Every tenth item goes one place back, as a word held for its tag does.
            const bool insert = n % 10 == 9;
            const qint64 at = insert ? store.nextIndexNumber() - 1 : -1;
            store.add(makeItem(n), at);
            expected.insert(insert ? expected.end() - 1 : expected.end(), makeItem(n));
        }
        EXPECT_EQ(store.finishWriting(), count);
        store.releaseWindow();
        store.allocateWindow();
        const std::vector<TIndexItem> items = walk(store);
        ASSERT_EQ(items.size(), expected.size()) << "count " << count;
        EXPECT_TRUE(items == expected) << "count " << count;
        // Packed, these items take at most eight bytes each, the first of a block 26
        // (index_record_codec.h); the blocks' summaries follow them.
        const qint64 blocks = (count + kIndexBlockItems - 1) / kIndexBlockItems;
        EXPECT_LE(QFile(store.tempFileName()).size() - summaryBytesOf(expected), qint64(count) * 8 + blocks * 26)
            << "count " << count;
        store.releaseWindow();
    }
}

// The file holds the packed blocks and their summaries: a damaged block is reported,
// not walked as if it held other items.
TEST_F(IndexStoreTest, DamagedIndexFileIsReportedWhenLoaded)
{
    IndexStore store(QStringLiteral("corpus.txt"));
    store.allocateWindow();
    std::vector<TIndexItem> added;
    for (int n = 0; n < 70000; ++n) {
        store.add(makeItem(n), -1);
        added.push_back(makeItem(n));
    }
    store.finishWriting();
    {
        QFile file(store.tempFileName());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The last block holds the items from 69,632; its first tag becomes an unused one.
        std::vector<TIndexItem> last;
        for (int n = 69632; n < 70000; ++n)
            last.push_back(makeItem(n));
        std::vector<std::uint8_t> packed(last.size() * kMaxPackedItemBytes);
        const auto lastBlockBytes = qint64(packIndexBlock(last, packed.data()));
        ASSERT_TRUE(file.seek(file.size() - summaryBytesOf(added) - lastBlockBytes));
        ASSERT_EQ(file.write("\xFF", 1), 1);
    }
    store.load(0);
    store.seek(0);
    EXPECT_TRUE(store.current() == makeItem(0)) << "the first window is whole";
    try {
        store.seek(69999);
        FAIL() << "no exception";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("cannot read index file %1 of corpus.txt: the file is damaged")
                                       .arg(store.tempFileName()));
    }
}

// Items held while a file waits for the dictionary are packed in memory when the window
// fills, and past the limit spilled to the file as they are; ending the hold renumbers
// every word item, in memory, packed or spilled, and nothing else.
TEST_F(IndexStoreTest, HeldItemsBeyondTheWindowAreRenumberedWhenTheHoldEnds)
{
    constexpr int items = 3 * kIndexWindowItems + 100;
    const struct {
        const char *row;
        int heldInMemory;
    } rows[] = {{"held in memory", items}, {"spilled to the file", kIndexWindowItems / 2}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        IndexStore store(QStringLiteral("corpus.txt"));
        store.allocateWindow();
        store.beginHold(row.heldInMemory);
        std::vector<TIndexItem> expected;
        for (int n = 0; n < items; ++n) {
            TIndexItem item = makeItem(n);
            item.IndexID = item.ItemType == iitWord ? n % 1000 : n;
            store.add(item, n % 10 == 9 ? store.nextIndexNumber() - 1 : -1);
            if (item.ItemType == iitWord)
                item.IndexID = 7 * item.IndexID + 1;
            expected.insert(n % 10 == 9 ? expected.end() - 1 : expected.end(), item);
        }
        const bool spills = row.heldInMemory < items;
        EXPECT_EQ(indexFiles().size(), spills ? 1 : 0) << "nothing is written while it is held in memory";
        std::vector<int> numbers(1000);
        for (int local = 0; local < 1000; ++local)
            numbers[size_t(local)] = 7 * local + 1;
        store.endHold(numbers);
        EXPECT_EQ(indexFiles().size(), 1) << "the spilled file gives way to the renumbered one";
        store.add(makeItem(items), -1);
        expected.push_back(makeItem(items));
        EXPECT_EQ(store.finishWriting(), items + 1);
        store.releaseWindow();
        store.allocateWindow();
        const std::vector<TIndexItem> walked = walk(store);
        ASSERT_EQ(walked.size(), expected.size());
        EXPECT_TRUE(walked == expected);
        store.releaseWindow();
        store.discard();
    }
}

TEST_F(IndexStoreTest, SeekingBackBehindTheWindowReloadsIt)
{
    IndexStore store(QStringLiteral("corpus.txt"));
    store.allocateWindow();
    for (int n = 0; n < 200000; ++n)
        store.add(makeItem(n), -1);
    store.finishWriting();
    store.load(0);
    store.seek(0);
    for (int n = 0; n < 150000; ++n)
        store.seek(store.currentPos() + 1);
    EXPECT_TRUE(store.current() == makeItem(150000));
    for (qint64 back : {149999, 117000, 5, 0, 199999}) {
        store.seek(back);
        EXPECT_TRUE(store.current() == makeItem(int(back))) << "position " << back;
    }
    store.seek(200000);
    EXPECT_TRUE(store.eof());
}

// Windows begin on a block's edge (4,096 items); a look-ahead that steps forward and
// puts the cursor back must find the item it left whichever side of an edge it lies.
TEST_F(IndexStoreTest, SeekingBackAcrossABlockEdgeFindsTheItem)
{
    IndexStore store(QStringLiteral("corpus.txt"));
    store.allocateWindow();
    for (int n = 0; n < 140000; ++n)
        store.add(makeItem(n), n % 10 == 9 ? store.nextIndexNumber() - 1 : -1);
    store.finishWriting();
    std::vector<TIndexItem> expected;
    store.load(0);
    for (store.seek(0); !store.eof(); store.seek(store.currentPos() + 1))
        expected.push_back(store.current());
    ASSERT_EQ(expected.size(), 140000u);
    struct StepCase {
        qint64 from;
        qint64 to;
    };
    // Forward past the window to `from` (the window slides), then back to `to`.
    for (const StepCase c : {StepCase{65536, 65535}, StepCase{69632, 61439}, StepCase{69633, 65535},
                             StepCase{73728, 69631}, StepCase{131072, 4095}, StepCase{139999, 135168},
                             StepCase{139999, 135167}}) {
        store.load(0);
        for (store.seek(0); store.currentPos() < c.from; store.seek(store.currentPos() + 1)) {
        }
        EXPECT_TRUE(store.current() == expected[size_t(c.from)]) << "forward to " << c.from;
        store.seek(c.to);
        EXPECT_TRUE(store.current() == expected[size_t(c.to)]) << c.from << " back to " << c.to;
        store.seek(c.to + 1);
        EXPECT_TRUE(store.current() == expected[size_t(c.to + 1)]) << c.from << " back to " << c.to << ", then on";
    }
}

TEST_F(IndexStoreTest, TemporaryFileIsNamedInThePrivateFolderAndDiscarded)
{
    QString name;
    {
        IndexStore store(QStringLiteral("corpus.txt"));
        store.allocateWindow();
        store.finishWriting();
        name = store.tempFileName();
        EXPECT_EQ(name.section(u'/', 0, -2), indexFolder());
        EXPECT_EQ(name.section(u'/', 0, -3), QDir::tempPath() + QStringLiteral("/Tarnvale-%1").arg(geteuid()));
        EXPECT_TRUE(name.endsWith(QStringLiteral("tvk")));
        EXPECT_EQ(QFileInfo(name).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
    EXPECT_FALSE(QFile::exists(name)) << "the store deletes its file";
    EXPECT_TRUE(indexFiles().isEmpty());
}

// The folder is checked at every file; when it has gone since, it is made again.
TEST_F(IndexStoreTest, TemporaryFolderRemovedBetweenFilesIsMadeAgain)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/Tarnvale-%1").arg(geteuid());
    for (int round = 0; round < 2; ++round) {
        IndexStore store(QStringLiteral("corpus.txt"));
        store.allocateWindow();
        store.add(makeItem(round), -1);
        EXPECT_EQ(store.finishWriting(), 1) << "round " << round;
        EXPECT_TRUE(QFile::exists(store.tempFileName())) << "round " << round;
        store.discard();
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
}

// The index file is opened again by the folder's handle: a file put in its place by
// name is not read. (An index of more than a window, which has a file of its own.)
TEST_F(IndexStoreTest, IndexFileReplacedByALinkIsNotFollowed)
{
    IndexStore store(QStringLiteral("/data/a.txt"));
    store.allocateWindow();
    for (int n = 0; n <= kIndexWindowItems; ++n)
        store.add(makeItem(n), -1);
    store.finishWriting();
    const QString name = store.tempFileName();
    const QString elsewhere = writeFile(QStringLiteral("elsewhere"), QByteArray(64, 'x'));
    ASSERT_TRUE(QFile::remove(name));
    ASSERT_TRUE(QFile::link(elsewhere, name));
    try {
        store.load(0);
        FAIL() << "the link was followed";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("cannot open index file %1 of /data/a.txt: Too many levels of symbolic links")
                                       .arg(name));
    }
}

TEST_F(IndexStoreTest, WalkingWithoutAnIndexNamesTheFile)
{
    IndexStore store(QStringLiteral("/data/a.txt"));
    store.allocateWindow();
    try {
        store.load(0);
        FAIL() << "no exception";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("cannot read the index of /data/a.txt: the file has not been indexed"));
    }
}

// Small indexes follow each other in the shared files; each walk reads ahead of what it
// needs. Stores given back in between, walks in corpus order, backwards and from two
// threads at once, and summaries read beside the blocks must all give each store its
// own items, and nothing stays in the folder once the last store goes.
TEST_F(IndexStoreTest, SmallIndexesSharingAFileEachGiveTheirOwnItems)
{
    constexpr int stores = 60;
    std::vector<std::unique_ptr<IndexStore>> kept;
    std::vector<std::vector<TIndexItem>> expected;
    for (int s = 0; s < stores; ++s) {
        kept.push_back(std::make_unique<IndexStore>(QStringLiteral("c%1.txt").arg(s)));
        kept.back()->allocateWindow();
        expected.emplace_back();
        // From none to a whole window, each store's items its own.
        const int count = s == 0 ? 0 : s == 1 ? kIndexWindowItems : (s * 797) % 9000;
        for (int n = 0; n < count; ++n) {
            kept.back()->add(makeItem(n + 100 * s), -1);
            expected.back().push_back(makeItem(n + 100 * s));
        }
        kept.back()->finishWriting();
        kept.back()->releaseWindow();
        // Its bytes are given back, with those written after it still read.
        if (s % 3 == 0 && s > 0) {
            kept[size_t(s) - 1].reset();
            expected[size_t(s) - 1].clear();
        }
    }
    const QString shared = kept.front()->tempFileName();
    EXPECT_EQ(kept[7]->tempFileName(), shared) << "one file for the small indexes";
    const auto check = [&](int s) {
        if (!kept[size_t(s)])
            return;
        kept[size_t(s)]->allocateWindow();
        EXPECT_TRUE(walk(*kept[size_t(s)]) == expected[size_t(s)]) << "store " << s;
        BlockSummaries summaries;
        // Its first item is a word: the file's filter holds it, so the blocks' are read.
        const std::vector<FilterBits> present{filterBitsOf(makeItem(100 * s).IndexID)};
        kept[size_t(s)]->readSummaries(summaries, &present);
        EXPECT_FALSE(summaries.noneHeld);
        const bool empty = expected[size_t(s)].empty();
        EXPECT_EQ(qint64(summaries.filters.size() + (empty ? 0 : kBlockFilterBytes) + summaries.units.size()),
                  summaryBytesOf(expected[size_t(s)]))
            << "store " << s;
        const std::vector<FilterBits> absent{filterBitsOf(-5)};
        kept[size_t(s)]->readSummaries(summaries, &absent);
        EXPECT_EQ(summaries.noneHeld, !empty) << "store " << s;
        kept[size_t(s)]->releaseWindow();
    };
    for (int s = 0; s < stores; ++s)
        check(s);
    for (int s = stores - 1; s >= 0; --s)
        check(s);
    std::vector<std::vector<TIndexItem>> walked(stores);
    const auto walkEvery = [&](int from, int step) {
        for (int s = from; s < stores; s += step) {
            if (!kept[size_t(s)])
                continue;
            kept[size_t(s)]->allocateWindow();
            walked[size_t(s)] = walk(*kept[size_t(s)]);
            kept[size_t(s)]->releaseWindow();
        }
    };
    std::thread other(walkEvery, 0, 2);
    walkEvery(1, 2);
    other.join();
    for (int s = 0; s < stores; ++s)
        EXPECT_TRUE(walked[size_t(s)] == expected[size_t(s)]) << "store " << s << ", walked beside another";
    kept.clear();
    EXPECT_FALSE(QFileInfo::exists(shared));
    EXPECT_TRUE(QDir(indexFolder()).entryList(QDir::Files).isEmpty());
}

// A shared file cut short under a store is reported as an index file that is damaged.
TEST_F(IndexStoreTest, SharedIndexFileCutShortIsReportedAsDamaged)
{
    IndexStore first(QStringLiteral("first.txt"));
    IndexStore second(QStringLiteral("corpus.txt"));
    for (IndexStore *store : {&first, &second}) {
        store->allocateWindow();
        for (int n = 0; n < 3000; ++n)
            store->add(makeItem(n), -1);
        store->finishWriting();
        store->releaseWindow();
    }
    ASSERT_EQ(second.tempFileName(), first.tempFileName());
    ASSERT_TRUE(QFile::resize(second.tempFileName(), QFileInfo(second.tempFileName()).size() - 100));
    second.allocateWindow();
    try {
        second.load(0);
        FAIL() << "no exception";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("cannot read index file %1 of corpus.txt: the file is damaged")
                                       .arg(second.tempFileName()));
    }
    first.allocateWindow();
    std::vector<TIndexItem> items;
    for (int n = 0; n < 3000; ++n)
        items.push_back(makeItem(n));
    EXPECT_TRUE(walk(first) == items) << "the index before it is whole";
}
