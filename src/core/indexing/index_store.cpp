#include "core/indexing/index_store.h"

#include "core/common/errors.h"
#include "core/common/text_lines_file.h"
#include "core/indexing/index_cache.h"
#include "core/indexing/index_checksum.h"
#include "core/indexing/index_record_codec.h"
#include "core/indexing/shared_index_file.h"

#include "core/common/private_folder.h"

#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <mutex>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

void FreeIndexItems::operator()(TIndexItem *items) const noexcept
{
    std::free(items);
}

namespace {

// Room for `count` items; the items are not initialised. Throws std::bad_alloc.
ItemBuffer allocateItems(size_t count)
{
    void *room = std::malloc(count * sizeof(TIndexItem));
    if (!room)
        throw std::bad_alloc();
    return ItemBuffer(static_cast<TIndexItem *>(room));
}

// A window is 460 KB. Taken fresh for every file of a corpus of small files, each
// would cost pages from the system and their zeroing; freed windows wait here for the
// next file instead (a few, one per indexing thread).
class WindowPool {
public:
    static ItemBuffer take()
    {
        {
            const std::lock_guard lock(mutex());
            if (!kept().empty()) {
                ItemBuffer window = std::move(kept().back());
                kept().pop_back();
                return window;
            }
        }
        return allocateItems(kIndexWindowItems);
    }

    static void give(ItemBuffer window) noexcept
    {
        const std::lock_guard lock(mutex());
        if (kept().size() < kKept)
            kept().push_back(std::move(window));
    }

private:
    static constexpr size_t kKept = 8;
    static std::mutex &mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::vector<ItemBuffer> &kept()
    {
        static std::vector<ItemBuffer> windows = [] {
            std::vector<ItemBuffer> reserved;
            reserved.reserve(kKept);
            return reserved;
        }();
        return windows;
    }
};

} // namespace

namespace {

// Opens `name` of `folder` by the folder's handle, never by a path.
bool openInFolder(QFile &file, const TPrivateFolder &folder, const QString &name, QIODevice::OpenMode mode)
{
    const int handle = folder.openFile(name, mode & QIODevice::WriteOnly ? O_RDWR : O_RDONLY);
    if (handle < 0)
        return false;
    if (file.open(handle, mode, QFileDevice::AutoCloseHandle))
        return true;
    ::close(handle);
    return false;
}

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

IndexStore::~IndexStore()
{
    discard();
}

void IndexStore::takeWindow()
{
    if (!FWindow)
        FWindow = WindowPool::take();
}

void IndexStore::allocateWindow()
{
    takeWindow();
    FItemsCount = 0;
    FIDFirst = 0;
    FCurrPos = 0;
}

void IndexStore::releaseWindow() noexcept
{
    FLoaded = false;
    if (FWindow)
        WindowPool::give(std::move(FWindow));
    FHolding = false;
    dropHeld();
    FFile.close();
}

void IndexStore::discard() noexcept
{
    FLoaded = false;
    FFile.close();
    if (FShared)
        FShared->release(FBase, FFileBytes);
    if (FSharedSummaries)
        FSharedSummaries->release(FSummaryBase, FSummarised * kBlockFilterBytes + FUnitBytes);
    FShared.reset();
    FSharedSummaries.reset();
    FSummaryBase = 0;
    if (FFolder)
        FFolder->removeFile(FTempName);
    FFolder.reset();
    FTempName.clear();
    FTempFileName.clear();
    FKeptPath.clear();
    FBase = 0;
    FEntryPath.clear();
    FBlockSums = {};
    FBlockChecked = {};
    FKeptDamaged = false;
    FReadNumbers = {};
    FRecords = 0;
    FFileBytes = 0;
    FBlockOffsets.clear();
    FBlockOffsets.shrink_to_fit();
    forgetSummaries();
    dropHeld();
    FItemsCount = 0;
    FIDFirst = 0;
    FCurrPos = 0;
}

namespace {

// One item copied field by field, which the compiler does not turn into a call.
inline void copyItem(const TIndexItem &from, TIndexItem &to)
{
    to.ItemType = from.ItemType;
    to.Padding[0] = to.Padding[1] = to.Padding[2] = 0;
    to.IndexID = from.IndexID;
    to.LocationStart = from.LocationStart;
    to.LocationEnd = from.LocationEnd;
    to.LineNo = from.LineNo;
}

} // namespace

void IndexStore::insertOrMakeRoom(const TIndexItem &item, qint64 insertAt)
{
    if (windowFull())
        makeRoom();
    int slot = FItemsCount;
    if (insertAt >= 0 && insertAt - FIDFirst <= FItemsCount) {
        // An item can only be inserted among those still in memory; the parsers
        // insert at most a few items back, far fewer than the tail a flush keeps.
        if (insertAt < FIDFirst)
            throw std::logic_error("index item inserted behind the window");
        slot = static_cast<int>(insertAt - FIDFirst);
        // Usually one or two items move: a call to memmove for them cost more than
        // the parsing of the word.
        for (int i = FItemsCount; i > slot; --i)
            copyItem(FWindow[i - 1], FWindow[i]);
    }
    FWindow[slot] = item;
    ++FItemsCount;
}

void IndexStore::makeRoom()
{
    moveOutAllButTail();
}

namespace {
// Items that stay in the window when it is written out. The parsers insert at most a
// few items back from the end (a word before the boundaries found in its step), so a
// small tail is enough; every item kept is moved once more.
constexpr int kItemsKeptAtFlush = 4096;
}  // namespace

// Writes, or packs into memory while holding, all but the window's last items.
void IndexStore::moveOutAllButTail()
{
    // Only whole blocks go out before the last, so that item n lies in block
    // n / kIndexBlockItems.
    const int out = (FItemsCount - kItemsKeptAtFlush) / kIndexBlockItems * kIndexBlockItems;
    if (FHolding) {
        holdPacked(&FWindow[0], out);
        if (FHeldItems > FMaxHeld)
            spillHeld();
    } else {
        ensureTempFile();
        writeItems(&FWindow[0], out);
    }
    const int kept = FItemsCount - out;
    std::memmove(&FWindow[0], &FWindow[out], size_t(kept) * sizeof(TIndexItem));
    FItemsCount = kept;
    FIDFirst += out;
}

namespace {

void renumber(std::span<TIndexItem> items, const std::vector<int> &numbers)
{
    for (TIndexItem &item : items)
        if (item.ItemType == iitWord)
            item.IndexID = numbers[size_t(item.IndexID)];
}

} // namespace

// One whole block packed while the word numbers were not final: unpacked, renumbered
// and written.
void IndexStore::writeRenumbered(std::span<const std::uint8_t> packed, const std::vector<int> &numbers)
{
    thread_local std::vector<TIndexItem> block(kIndexBlockItems);
    if (!unpackIndexBlock(packed, block))
        throw std::logic_error("a held index block does not unpack");
    renumber(block, numbers);
    writeItems(block.data(), kIndexBlockItems);
}

void IndexStore::endHold(const std::vector<int> &numbers)
{
    FHolding = false;
    renumber({&FWindow[0], size_t(FItemsCount)}, numbers);
    if (FRecords > 0)
        renumberSpilled(numbers);
    if (FHeldItems == 0)
        return;
    ensureTempFile();
    for (size_t b = 0; b < FHeldBlockOffsets.size(); ++b) {
        const qint64 from = FHeldBlockOffsets[b];
        const qint64 to = b + 1 < FHeldBlockOffsets.size() ? FHeldBlockOffsets[b + 1] : qint64(FHeldBytes.size());
        writeRenumbered({FHeldBytes.data() + from, size_t(to - from)}, numbers);
    }
    dropHeld();
}

// The held blocks go to the file as they are, their word numbers not final yet, so a
// file that outgrows what it may hold in memory goes on at full speed until its turn.
void IndexStore::spillHeld()
{
    ensureTempFile();
    for (const qint64 offset : FHeldBlockOffsets)
        FBlockOffsets.push_back(FFileBytes + offset);
    const qint64 bytes = qint64(FHeldBytes.size());
    writeToFile(FHeldBytes.data(), bytes);
    FFileBytes += bytes;
    FRecords += FHeldItems;
    // The room is kept for the next blocks held.
    FHeldBytes.clear();
    FHeldBlockOffsets.clear();
    FHeldItems = 0;
}

// While holding, the file holds only spilled blocks. Each is read back, renumbered and
// written to a new file, which takes the place of the old one.
void IndexStore::renumberSpilled(const std::vector<int> &numbers)
{
    if (!FFile.flush())
        fail(QStringLiteral("write"));
    FFile.close();
    const std::shared_ptr<TPrivateFolder> spilledFolder = std::move(FFolder);
    const QString spilledName = std::exchange(FTempName, QString());
    const QString spilledPath = std::exchange(FTempFileName, QString());
    const std::vector<qint64> offsets = std::move(FBlockOffsets);
    const qint64 spilledBytes = FFileBytes;
    const auto spilledGoes = qScopeGuard([&] { spilledFolder->removeFile(spilledName); });
    QFile spilled;
    const auto failSpilled = [&](const QString &reason) {
        throw FileError(QStringLiteral("cannot read index file %1 of %2: %3").arg(spilledPath, FCorpusFile, reason));
    };
    if (!openInFolder(spilled, *spilledFolder, spilledName, QIODevice::ReadOnly))
        failSpilled(systemReason());
    FBlockOffsets = {};
    ensureTempFile();
    thread_local std::vector<std::uint8_t> packed;
    for (size_t b = 0; b < offsets.size(); ++b) {
        const qint64 end = b + 1 < offsets.size() ? offsets[b + 1] : spilledBytes;
        packed.resize(size_t(end - offsets[b]));
        if (spilled.read(reinterpret_cast<char *>(packed.data()), qint64(packed.size())) != qint64(packed.size()))
            failSpilled(spilled.errorString());
        writeRenumbered(packed, numbers);
    }
}

qint64 IndexStore::finishWriting()
{
    if (FHolding)
        throw std::logic_error("an index cannot be finished while its writing is held");
    if (!FFolder && !FShared && FKeptPath.isEmpty()) {
        finishInSharedFile();
        return FRecords;
    }
    ensureTempFile();
    writeItems(&FWindow[0], FItemsCount);
    writeSummaries();
    const qint64 summaryBytes = FSummarised > 0 ? (FSummarised + 1) * kBlockFilterBytes + FUnitBytes : 0;
    // Every write was checked; a size that still differs is another's doing.
    if (FFile.size() != FFileBytes + summaryBytes)
        fail(QStringLiteral("write"), QStringLiteral("the file is damaged"));
    FFile.close();
    return FRecords;
}

// Nothing was written before: the whole index is in the window. Its blocks and their
// summaries are packed as they would be written to a file of its own, then appended
// to the shared files, a write each.
void IndexStore::finishInSharedFile()
{
    thread_local std::vector<std::uint8_t> blocks;
    thread_local std::vector<std::uint8_t> summaries;
    blocks.clear();
    summaries.clear();
    {
        const auto collected = qScopeGuard([this] { FSharedBytes = nullptr; });
        FRecords = 0;
        FFileBytes = 0;
        FBlockOffsets.clear();
        forgetSummaries();
        FSharedBytes = &blocks;
        writeItems(&FWindow[0], FItemsCount);
        FSharedBytes = &summaries;
        writeSummaries();
    }
    std::shared_ptr<SharedIndexFile> shared = SharedIndexFile::current(SharedIndexFile::Holds::Blocks);
    FBase = shared->append(blocks, FCorpusFile);
    FTempFileName = shared->path();
    FShared = std::move(shared);
    if (FSummarised > 0) {
        std::shared_ptr<SharedIndexFile> kept = SharedIndexFile::current(SharedIndexFile::Holds::Summaries);
        FSummaryBase = kept->append(summaries, FCorpusFile);
        FSharedSummaries = std::move(kept);
    }
}

// Blocks are summarised in the order written, from the first, as long as the
// summaries fit in memory.
void IndexStore::summarise(std::span<const TIndexItem> block)
{
    if (!FSummarising)
        return;
    if (qint64(FFilters.size() + FUnits.size()) + kBlockFilterBytes > kMaxSummaryBytes) {
        FSummarising = false;
        return;
    }
    if (FUnitStarts.empty())
        FUnitStarts.push_back(0);
    summariseIndexBlock(block, FFilters, FUnits);
    FUnitStarts.push_back(qint64(FUnits.size()));
    ++FSummarised;
}

void IndexStore::writeSummaries()
{
    if (FSummarised > 0) {
        FSummaryAt = FFileBytes;
        FUnitBytes = qint64(FUnits.size());
        std::uint8_t fileFilter[kBlockFilterBytes] = {};
        for (size_t at = 0; at < FFilters.size(); ++at)
            fileFilter[at % kBlockFilterBytes] |= FFilters[at];
        writeToFile(FFilters.data(), qint64(FFilters.size()));
        writeToFile(fileFilter, kBlockFilterBytes);
        writeToFile(FUnits.data(), FUnitBytes);
        FFileFilter = true;
    }
    // Given back, not only emptied: every store of a corpus keeps its summaries' room
    // otherwise, memory that grows with the corpus.
    std::vector<std::uint8_t>().swap(FFilters);
    std::vector<std::uint8_t>().swap(FUnits);
}

void IndexStore::forgetSummaries() noexcept
{
    FSummarised = 0;
    FSummarising = true;
    std::vector<std::uint8_t>().swap(FFilters);
    std::vector<std::uint8_t>().swap(FUnits);
    std::vector<qint64>().swap(FUnitStarts);
    FSummaryAt = 0;
    FUnitBytes = 0;
    FFileFilter = false;
    FFilterSum = FUnitSum = FFileFilterSum = 0;
}

void IndexStore::readSummaries(BlockSummaries &into, const std::vector<FilterBits> *words)
{
    into.blocks = 0;
    into.noneHeld = false;
    if (FSummarised == 0)
        return;
    readyToRead();
    const qint64 filterBytes = FSummarised * kBlockFilterBytes;
    const qint64 unitsAt = FSummaryAt + filterBytes + (FFileFilter ? kBlockFilterBytes : 0);
    bool filters = words != nullptr;
    // A word that is nowhere in the file needs no block's filter.
    if (filters && FFileFilter) {
        std::uint8_t fileFilter[kBlockFilterBytes];
        readSummaryAt(fileFilter, kBlockFilterBytes, FSummaryAt + filterBytes);
        if (!FEntryPath.isEmpty())
            checkKept(fileFilter, FFileFilterSum);
        into.noneHeld = std::none_of(words->begin(), words->end(),
                                     [&](const FilterBits &bits) { return filterMayHold(fileFilter, bits); });
        filters = !into.noneHeld;
    }
    // Read where the walk keeps them, not copied there: the units of a skipped block
    // cost little more than their bytes.
    if (filters) {
        into.filters.resize(size_t(filterBytes));
        readSummaryAt(into.filters.data(), filterBytes, FSummaryAt);
    }
    into.units.resize(size_t(FUnitBytes));
    readSummaryAt(into.units.data(), FUnitBytes, unitsAt);
    // A kept index's summaries are checked whenever read: a walk trusts them.
    if (!FEntryPath.isEmpty()) {
        if (filters)
            checkKept(into.filters, FFilterSum);
        checkKept(into.units, FUnitSum);
    }
    // A walk replays them without checking again.
    for (qint64 block = 0; block < FSummarised; ++block) {
        const qint64 from = FUnitStarts[size_t(block)];
        const std::span<const std::uint8_t> units(into.units.data() + from, size_t(FUnitStarts[size_t(block) + 1] - from));
        if (!forEachBlockUnit(units, [](const BlockUnit &) {}))
            fail(QStringLiteral("read"), QStringLiteral("the file is damaged"));
    }
    into.unitStarts.assign(FUnitStarts.begin(), FUnitStarts.end());
    into.blocks = FSummarised;
}

// Creates the temporary file unless it exists.
void IndexStore::ensureTempFile()
{
    if (FFolder)
        return;
    std::shared_ptr<TPrivateFolder> folder = TPrivateFolder::current();
    QString name;
    const int handle = folder->createFile(QStringLiteral("tvk"), name);
    FFolder = std::move(folder);
    FTempName = name;
    FTempFileName = FFolder->filePath(name);
    if (!FFile.open(handle, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        fail(QStringLiteral("create"));
    }
    FRecords = 0;
    FFileBytes = 0;
    FBlockOffsets.clear();
    forgetSummaries();
}

namespace {

// Room for packed blocks on their way to or from a file: at most a window's worth, so
// one buffer per thread serves every store that thread writes or walks.
std::uint8_t *packedRoom(qint64 bytes)
{
    thread_local std::vector<std::uint8_t> room;
    if (room.size() < size_t(bytes))
        room.resize(size_t(bytes));
    return room.data();
}

} // namespace

// Packs `items` in whole blocks at the end of FHeldBytes.
void IndexStore::holdPacked(const TIndexItem *items, qint64 count)
{
    std::uint8_t *const room = packedRoom(count * kMaxPackedItemBytes);
    qint64 bytes = 0;
    for (qint64 block = 0; block < count; block += kIndexBlockItems) {
        FHeldBlockOffsets.push_back(qint64(FHeldBytes.size()) + bytes);
        bytes += qint64(packIndexBlock({items + block, size_t(kIndexBlockItems)}, room + bytes));
    }
    FHeldBytes.insert(FHeldBytes.end(), room, room + bytes);
    FHeldItems += count;
}

void IndexStore::dropHeld() noexcept
{
    FHeldBytes.clear();
    FHeldBytes.shrink_to_fit();
    FHeldBlockOffsets.clear();
    FHeldBlockOffsets.shrink_to_fit();
    FHeldItems = 0;
}

// Written to the handle past Qt's buffer: a write a full disk cuts short then gives
// the system's reason ("No space left on device"), where Qt gives none for the part
// written. The file's position is put where the bytes end, so that a walk begun on
// this handle seeks from the truth.
void IndexStore::writeToFile(const std::uint8_t *bytes, qint64 count)
{
    if (FSharedBytes) {
        FSharedBytes->insert(FSharedBytes->end(), bytes, bytes + count);
        return;
    }
    const qint64 at = FFile.pos();
    if (const int error = WriteAllBytes(int(FFile.handle()), QByteArray::fromRawData(
                              reinterpret_cast<const char *>(bytes), qsizetype(count)));
        error != 0)
        fail(QStringLiteral("write"), QString::fromLocal8Bit(std::strerror(error)));
    if (!FFile.seek(at + count))
        fail(QStringLiteral("write"));
}

// Packs `items` (at most a window's) in blocks and writes them with one write.
void IndexStore::writeItems(const TIndexItem *items, qint64 count)
{
    if (count == 0)
        return;
    if (FRecords % kIndexBlockItems != 0)
        throw std::logic_error("index items written after a short block");
    std::uint8_t *const room = packedRoom(count * kMaxPackedItemBytes);
    qint64 bytes = 0;
    for (qint64 block = 0; block < count; block += kIndexBlockItems) {
        FBlockOffsets.push_back(FFileBytes + bytes);
        const qint64 blockItems = std::min<qint64>(kIndexBlockItems, count - block);
        bytes += qint64(packIndexBlock({items + block, size_t(blockItems)}, room + bytes));
        summarise({items + block, size_t(blockItems)});
    }
    writeToFile(room, bytes);
    FRecords += count;
    FFileBytes += bytes;
}

void IndexStore::adoptKept(std::shared_ptr<TPrivateFolder> folder, const QString &name, TKeptBlocks blocks)
{
    discard();
    FFolder = std::move(folder);
    FTempName = FFolder ? name : QString();
    FTempFileName = FFolder ? FFolder->filePath(name) : blocks.EntryPath;
    FKeptPath = FFolder ? QString() : blocks.EntryPath;
    FEntryPath = std::move(blocks.EntryPath);
    FBase = blocks.Base;
    FBlockOffsets = std::move(blocks.Offsets);
    FBlockSums = std::move(blocks.Sums);
    FBlockChecked.assign(FBlockSums.size(), false);
    FRecords = blocks.Records;
    FFileBytes = blocks.Bytes;
    if (blocks.UnitStarts.size() == FBlockOffsets.size() + 1 && !FBlockOffsets.empty()) {
        FSummarised = qint64(FBlockOffsets.size());
        FSummaryAt = blocks.Bytes;
        FUnitBytes = blocks.UnitStarts.back();
        FUnitStarts = std::move(blocks.UnitStarts);
        FFilterSum = blocks.FilterSum;
        FUnitSum = blocks.UnitSum;
        FFileFilter = true;
        FFileFilterSum = blocks.FileFilterSum;
    }
}

// A block is checked once: the entry under the store's link is never written again.
void IndexStore::checkKeptBlock(size_t block, std::span<const std::uint8_t> packed)
{
    if (block >= FBlockSums.size() || FBlockChecked[block])
        return;
    checkKept(packed, FBlockSums[block]);
    FBlockChecked[block] = true;
}

void IndexStore::checkKept(std::span<const std::uint8_t> bytes, std::uint64_t sum)
{
    if (IndexChecksum::of(bytes) != sum)
        failKeptDamaged();
}

void IndexStore::failKeptDamaged()
{
    FKeptDamaged = true;
    ForgetCachedIndex(FEntryPath, FFile.handle());
    // Named by its place in the cache: the link the walk read goes with the index.
    throw FileError(
        QStringLiteral("cannot read index file %1 of %2: the file is damaged").arg(FEntryPath, FCorpusFile));
}

std::vector<int> IndexStore::storedWordNumbers(std::span<const int> entries) const
{
    if (FReadNumbers.empty())
        return {entries.begin(), entries.end()};
    std::vector<int> stored;
    for (size_t local = 0; local < FReadNumbers.size(); ++local) {
        if (std::binary_search(entries.begin(), entries.end(), FReadNumbers[local]))
            stored.push_back(int(local));
    }
    return stored;
}

void IndexStore::renumberOnRead(std::vector<int> numbers)
{
    // The first file of a corpus often numbers its words as the dictionary does.
    bool same = true;
    for (size_t i = 0; i < numbers.size() && same; ++i)
        same = numbers[i] == int(i);
    FReadNumbers = same ? std::vector<int>() : std::move(numbers);
    FReadLimit = same ? std::numeric_limits<std::uint32_t>::max() : std::uint32_t(FReadNumbers.size());
}

void IndexStore::forEachBlock(const std::function<void(std::span<const std::uint8_t>, qint64)> &use)
{
    const bool wasOpen = FFile.isOpen();
    if (!wasOpen)
        openForReading();
    const auto closeAgain = qScopeGuard([&] {
        if (!wasOpen)
            FFile.close();
    });
    thread_local std::vector<std::uint8_t> packed;
    for (size_t block = 0; block < FBlockOffsets.size(); ++block) {
        const qint64 from = FBlockOffsets[block];
        const qint64 to = block + 1 < FBlockOffsets.size() ? FBlockOffsets[block + 1] : FFileBytes;
        packed.resize(size_t(to - from));
        readAt(packed.data(), to - from, from);
        checkKeptBlock(block, packed);
        use(packed, std::min<qint64>(kIndexBlockItems, FRecords - qint64(block) * kIndexBlockItems));
    }
}

void IndexStore::readyToRead()
{
    if (!FShared && !FFile.isOpen())
        openForReading();
}

// Past Qt's buffer, which would only copy the bytes once more.
void IndexStore::readAt(void *into, qint64 count, qint64 offset)
{
    if (FShared) {
        if (const int error = FShared->read(into, count, FBase + offset); error != 0)
            fail(QStringLiteral("read"), error == EIO ? QStringLiteral("the file is damaged")
                                                      : QString::fromLocal8Bit(std::strerror(error)));
        return;
    }
    auto *to = static_cast<char *>(into);
    for (qint64 at = FBase + offset; count > 0;) {
        const ssize_t got = ::pread(int(FFile.handle()), to, size_t(count), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail(QStringLiteral("read"), systemReason());
        if (got == 0)
            fail(QStringLiteral("read"), QStringLiteral("the file is damaged"));
        to += got;
        at += got;
        count -= got;
    }
}

void IndexStore::readSummaryAt(void *into, qint64 count, qint64 offset)
{
    if (!FSharedSummaries) {
        readAt(into, count, offset);
        return;
    }
    if (const int error = FSharedSummaries->read(into, count, FSummaryBase + offset - FSummaryAt); error != 0)
        fail(QStringLiteral("read"), error == EIO ? QStringLiteral("the file is damaged")
                                                  : QString::fromLocal8Bit(std::strerror(error)));
}

void IndexStore::openForReading()
{
    if (FShared)
        return;
    if (!FKeptPath.isEmpty()) {
        const int handle = ::open(QFile::encodeName(FKeptPath).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (handle < 0 || !FFile.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            const QString reason = systemReason();
            if (handle >= 0)
                ::close(handle);
            fail(QStringLiteral("open"), reason);
        }
        return;
    }
    if (!FFolder)
        throw FileError(QStringLiteral("cannot read the index of %1: the file has not been indexed")
                            .arg(FCorpusFile));
    if (!openInFolder(FFile, *FFolder, FTempName, QIODevice::ReadOnly))
        fail(QStringLiteral("open"), systemReason());
}

namespace {
// Items kept behind the cursor when the window moves: more than any look-ahead of a
// candidate goes past its first word, so putting the cursor back finds them in memory.
constexpr qint64 kItemsKeptBehind = 4096;
}  // namespace

void IndexStore::load(qint64 recNo)
{
    readyToRead();
    takeWindow();
    FLoaded = true;
    FIDFirst = recNo - recNo % kIndexBlockItems;
    FItemsCount = 0;
    const qint64 available = std::clamp<qint64>(FRecords - FIDFirst, 0, kIndexWindowItems);
    readBlocks(FIDFirst, available, &FWindow[0]);
    FItemsCount = static_cast<int>(available);
}

void IndexStore::moveWindowTo(qint64 pos)
{
    const qint64 windowEnd = FIDFirst + FItemsCount;
    // At or past the end of the index the cursor is at its end: nothing to load.
    if (pos >= FRecords && windowEnd >= FRecords && FLoaded)
        return;
    qint64 first = std::max<qint64>(0, pos - kItemsKeptBehind);
    first -= first % kIndexBlockItems;
    if (FLoaded && pos >= windowEnd && first >= FIDFirst && first <= windowEnd)
        slideForwardTo(first);
    else
        load(first);
}

// Moves the items from `firstKept` to the window's end to the front and reads the
// blocks that follow them into the rest of the window.
void IndexStore::slideForwardTo(qint64 firstKept)
{
    const qint64 windowEnd = FIDFirst + FItemsCount;
    const int kept = static_cast<int>(windowEnd - firstKept);
    std::memmove(&FWindow[0], &FWindow[firstKept - FIDFirst], static_cast<size_t>(kept) * sizeof(TIndexItem));
    FIDFirst = firstKept;
    FItemsCount = kept;
    const qint64 available = std::clamp<qint64>(FRecords - windowEnd, 0, kIndexWindowItems - kept);
    if (available == 0)
        return;
    readyToRead();
    readBlocks(windowEnd, available, &FWindow[kept]);
    FItemsCount = kept + static_cast<int>(available);
}

// Reads the `count` items from `firstItem` (a block's first) with one read of their
// blocks and unpacks them into `into`.
void IndexStore::readBlocks(qint64 firstItem, qint64 count, TIndexItem *into)
{
    if (count == 0)
        return;
    const size_t firstBlock = size_t(firstItem / kIndexBlockItems);
    const size_t endBlock = size_t((firstItem + count + kIndexBlockItems - 1) / kIndexBlockItems);
    // Where block `block` begins; the end of the file after the last.
    const auto blockStart = [this](size_t block) {
        return block < FBlockOffsets.size() ? FBlockOffsets[block] : FFileBytes;
    };
    const qint64 from = FBlockOffsets[firstBlock];
    const qint64 bytes = blockStart(endBlock) - from;
    std::uint8_t *const room = packedRoom(bytes);
    readAt(room, bytes, from);
    for (size_t block = firstBlock; block < endBlock; ++block) {
        const qint64 item = qint64(block) * kIndexBlockItems;
        const size_t items = size_t(std::min<qint64>(kIndexBlockItems, FRecords - item));
        const std::span<const std::uint8_t> packed(room + (FBlockOffsets[block] - from),
                                                   size_t(blockStart(block + 1) - FBlockOffsets[block]));
        const std::span<TIndexItem> unpacked(into + (item - firstItem), items);
        checkKeptBlock(block, packed);
        if (!unpackIndexBlock(packed, unpacked) || (!FReadNumbers.empty() && !renumberRead(unpacked)))
            fail(QStringLiteral("read"), QStringLiteral("the file is damaged"));
    }
}

bool IndexStore::renumberRead(std::span<TIndexItem> items) const
{
    const int *const numbers = FReadNumbers.data();
    const std::uint32_t limit = FReadLimit;
    bool sound = true;
    for (TIndexItem &item : items) {
        if (item.ItemType != iitWord)
            continue;
        const std::uint32_t local = std::uint32_t(item.IndexID);
        sound &= local < limit;
        item.IndexID = numbers[local < limit ? local : 0];
    }
    return sound;
}

void IndexStore::fail(const QString &action) const
{
    fail(action, FFile.errorString());
}

void IndexStore::fail(const QString &action, const QString &reason) const
{
    throw FileError(QStringLiteral("cannot %1 index file %2 of %3: %4").arg(action, FTempFileName, FCorpusFile, reason));
}
