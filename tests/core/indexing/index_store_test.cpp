#include "core/indexing/index_store.h"

#include "core/common/errors.h"
#include "indexing_test_support.h"

#include <QFile>
#include <QtEndian>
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
    // Sizes around the window (65,536), half of it, and what one and two flushes write
    // (61,440 and 122,880).
    for (int count : {0, 1, 32768, 61440, 65536, 65537, 122880, 126977, 140000}) {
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
        EXPECT_EQ(QFile(store.tempFileName()).size(), qint64(count) * 28) << "count " << count;
        store.releaseWindow();
    }
}

TEST_F(IndexStoreTest, RecordsAreTwentyEightLittleEndianBytes)
{
    IndexStore store(QStringLiteral("corpus.txt"));
    store.allocateWindow();
    TIndexItem item;
    item.ItemType = iitSectionDelimiter;
    item.IndexID = 0x01020304;
    item.LocationStart = 0x1112131415161718LL;
    item.LocationEnd = 0x2122232425262728LL;
    item.LineNo = 0x31323334;
    store.add(item, -1);
    store.finishWriting();
    QFile file(store.tempFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 28);
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    EXPECT_EQ(data[0], 3);
    EXPECT_EQ(QByteArray(bytes.constData() + 1, 3), QByteArray(3, '\0')) << "padding is zero";
    EXPECT_EQ(qFromLittleEndian<qint32>(data + 4), 0x01020304);
    EXPECT_EQ(qFromLittleEndian<qint64>(data + 8), 0x1112131415161718LL);
    EXPECT_EQ(qFromLittleEndian<qint64>(data + 16), 0x2122232425262728LL);
    EXPECT_EQ(qFromLittleEndian<qint32>(data + 24), 0x31323334);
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

TEST_F(IndexStoreTest, TemporaryFileIsNamedInTheTarnvaleFolderAndDiscarded)
{
    QString name;
    {
        IndexStore store(QStringLiteral("corpus.txt"));
        store.allocateWindow();
        store.finishWriting();
        name = store.tempFileName();
        EXPECT_EQ(name.section(u'/', 0, -2), QDir::tempPath() + QStringLiteral("/Tarnvale"));
        EXPECT_TRUE(name.endsWith(QStringLiteral("tvk")));
        EXPECT_TRUE(QFile::exists(name));
    }
    EXPECT_FALSE(QFile::exists(name)) << "the store deletes its file";
    EXPECT_TRUE(indexFiles().isEmpty());
}

// The folder is made once, not looked for at every file; when it has gone since, it
// is made again.
TEST_F(IndexStoreTest, TemporaryFolderRemovedBetweenFilesIsMadeAgain)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/Tarnvale");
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
