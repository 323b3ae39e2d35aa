#pragma once
// IndexStore: the storage behind one TIndexedFile's index. The whole sequence of
// items lives in a temporary file of packed blocks (index_record_codec.h); a window of
// at most 16,384 plain TIndexItem records is held in memory with a cursor over it.
//
// Indexing appends (or inserts near the end); when the window is full all but its last
// few thousand items are packed in whole blocks, written to the file, and those left
// move to the front. finishWriting() writes the rest (the last block may be short) and
// closes the file. The store keeps the file offset of every block it wrote, so a
// window is loaded from any block with one read of the blocks it covers, unpacked into
// the window. Windows begin on a block's edge: a window loaded for item n may begin up
// to a block before it. Walking opens the file on the first load; releaseWindow()
// closes it again. A walk that steps past the window moves it forward: the last items
// before the new position stay (a look-ahead seeks back to them); the window slides
// and reads on from the file, so no block is read twice.
//
// Held writing: while an index is built with word numbers that are not final yet
// (files indexed side by side number their words on their own until the dictionary
// turn comes to them), a full window packs its blocks into memory, a fifth of their
// size in the window. Past the items beginHold() allows in memory, the packed blocks
// go to the file as they are (spilled). endHold() renumbers every word item held:
// spilled blocks are read back and written renumbered to a new file, which replaces
// the old; then what is packed in memory is written.
//
// Every block written with its final word numbers gets a summary
// (index_block_summary.h), kept in memory while the file is written and written after
// its last block by finishWriting(): the blocks' filters, a filter of the whole file
// (the union of theirs), the units; the store keeps where each block's units begin. A
// file whose summaries would pass kMaxSummaryBytes has summaries for its first blocks
// only. An index kept in the index cache has the summaries its entry keeps.
//
// The store owns the temporary file, made in the process's private folder
// (private_folder.h) and opened again by that folder's handle: discard() (and the
// destructor) deletes it. An index that never outgrew its window (a small corpus
// file) is instead written, when finished, to the folder's shared index file
// (shared_index_file.h), which stays open: walking it opens no file, and discard()
// gives its bytes back.
// Every failure of the temporary file throws FileError; `corpusFile` names the corpus
// file in those messages.

#include "core/indexing/index_block_summary.h"
#include "core/indexing/index_item.h"

class SharedIndexFile;
class TPrivateFolder;

#include <QFile>
#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// Room for index items, taken with malloc: a window need not be zeroed.
struct FreeIndexItems {
    void operator()(TIndexItem *items) const noexcept;
};
using ItemBuffer = std::unique_ptr<TIndexItem[], FreeIndexItems>;

class IndexStore {
public:
    explicit IndexStore(const QString &corpusFile) : FCorpusFile(corpusFile) {}
    ~IndexStore();
    IndexStore(const IndexStore &) = delete;
    IndexStore &operator=(const IndexStore &) = delete;

    void setCorpusFile(const QString &corpusFile) { FCorpusFile = corpusFile; }

    // Items a store may hold in memory (about 10 MB packed) before it spills them.
    static constexpr int kMaxHeldItems = 1 << 21;

    // ---- Window ----
    void allocateWindow();       // room for 16,384 items, empty; the cursor goes to 0
    void releaseWindow() noexcept;  // frees the window and closes the file
    bool hasWindow() const { return FWindow != nullptr; }

    // ---- Writing ----
    // Closes and deletes the temporary file; empties the window; cursor 0.
    void discard() noexcept;
    // insertAt: index number to insert at (later items move up), or -1 to append.
    void add(const TIndexItem &item, qint64 insertAt)
    {
        add(item.ItemType, item.IndexID, item.LocationStart, item.LocationEnd, item.LineNo, insertAt);
    }
    // The same from the item's fields. An item appended is written field by field in
    // its place: one built aside and copied costs a stall on every item.
    void add(TIndexItemType type, std::int32_t indexId, std::int64_t locationStart, std::int64_t locationEnd,
             std::int32_t lineNo, qint64 insertAt)
    {
        // Most items are appended to a window with room.
        if (FItemsCount < kIndexWindowItems && (insertAt < 0 || insertAt - FIDFirst >= FItemsCount)) {
            TIndexItem &slot = FWindow[FItemsCount++];
            slot.ItemType = type;
            slot.Padding[0] = slot.Padding[1] = slot.Padding[2] = 0;
            slot.IndexID = indexId;
            slot.LocationStart = locationStart;
            slot.LocationEnd = locationEnd;
            slot.LineNo = lineNo;
            return;
        }
        TIndexItem item;
        item.ItemType = type;
        item.IndexID = indexId;
        item.LocationStart = locationStart;
        item.LocationEnd = locationEnd;
        item.LineNo = lineNo;
        insertOrMakeRoom(item, insertAt);
    }
    // Writes what the window holds and closes the file; creates the file when none
    // exists yet, so even an empty index has one. Returns the number of items.
    // Must not be holding.
    qint64 finishWriting();

    // ---- Held writing ----
    // From now on word numbers are not final until endHold(); about `maxItems` are
    // held in memory, the rest spilled to the file.
    void beginHold(int maxItems = kMaxHeldItems)
    {
        FHolding = true;
        FMaxHeld = maxItems;
    }
    // Every word item held gets numbers[its IndexID] as its IndexID; the items packed
    // while holding are written, and writing goes on as the window fills.
    void endHold(const std::vector<int> &numbers);
    bool holding() const { return FHolding; }
    // The next item needs room made: a flush, or held blocks packed.
    bool windowFull() const { return FItemsCount >= kIndexWindowItems; }

    // ---- An index kept in the index cache (index_cache.h) ----
    // Where a kept index is and what its description says of its blocks.
    struct TKeptBlocks {
        QString EntryPath;                      // the entry in the cache folder
        qint64 Base = 0;                        // where its first block begins
        std::vector<qint64> Offsets;            // of each block, from Base
        std::vector<std::uint64_t> Sums;        // IndexChecksum of each block
        qint64 Records = 0;
        qint64 Bytes = 0;                       // of all the blocks
        // Their summaries after them, the blocks' filters, the file's, the units: where
        // each block's units begin (empty: no summaries), and the checksums of the
        // blocks' filters, the units and the file's filter, checked when a walk reads them.
        std::vector<qint64> UnitStarts;
        std::uint64_t FilterSum = 0;
        std::uint64_t UnitSum = 0;
        std::uint64_t FileFilterSum = 0;
    };
    // Walks the blocks of the file `name` of `folder`, a link of the entry that goes
    // with the store; or, when `folder` is null, of the entry itself. Each block is
    // checked against its sum when it is first read: one that fails makes the read
    // throw FileError ("the file is damaged"), removes the entry from the cache
    // (ForgetCachedIndex) and sets keptDamaged().
    void adoptKept(std::shared_ptr<TPrivateFolder> folder, const QString &name, TKeptBlocks blocks);
    // A block of the kept index walked proved damaged: the file is to be indexed anew.
    bool keptDamaged() const { return FKeptDamaged; }
    // Word items read get numbers[IndexID]: the blocks number words by the file's own
    // numbers. An IndexID past `numbers` is a damaged file.
    void renumberOnRead(std::vector<int> numbers);
    // Reads the packed blocks of a finished index in order, each with its item count.
    // Throws FileError as load().
    void forEachBlock(const std::function<void(std::span<const std::uint8_t>, qint64)> &use);

    // ---- Block summaries ----
    // The blocks with a summary, from the first.
    qint64 summarisedBlocks() const { return FSummarised; }
    // Reads the summaries of those blocks into `into`, their filters too when
    // `words` is given, unless the file's filter holds none of `words`
    // (BlockSummaries::noneHeld). Throws FileError as load().
    void readSummaries(BlockSummaries &into, const std::vector<FilterBits> *words);
    // The numbers the blocks and their filters give the words that are `entries`
    // (ascending) in the dictionary: the same, or a kept index's own (renumberOnRead).
    std::vector<int> storedWordNumbers(std::span<const int> entries) const;

    // Summaries held in memory for a file being written, at most (about 13,000 blocks).
    static constexpr qint64 kMaxSummaryBytes = qint64(32) << 20;

    qint64 nextIndexNumber() const { return FIDFirst + FItemsCount; }
    int windowItemsCount() const { return FItemsCount; }
    const QString &tempFileName() const { return FTempFileName; }

    // ---- Walking ----
    // Loads up to a window of records from record `recNo` (fewer near the end, none
    // beyond it). Throws FileError when there is no temporary file.
    void load(qint64 recNo);
    // Moves the cursor; a position outside the window loads the window around it.
    // Throws FileError as load().
    void seek(qint64 pos)
    {
        if (pos < FIDFirst || pos - FIDFirst >= FItemsCount)
            moveWindowTo(pos);
        FCurrPos = pos;
    }
    bool eof() const { return FCurrPos - FIDFirst > FItemsCount - 1; }
    TIndexItem current() const { return FWindow[FCurrPos - FIDFirst]; }
    // The items held from the cursor to the window's end; empty at the end of the index.
    std::span<const TIndexItem> heldFromCursor() const
    {
        return eof() ? std::span<const TIndexItem>()
                     : std::span<const TIndexItem>(&FWindow[FCurrPos - FIDFirst], size_t(FItemsCount - (FCurrPos - FIDFirst)));
    }
    qint64 currentPos() const { return FCurrPos; }

private:
    void moveWindowTo(qint64 pos);
    void slideForwardTo(qint64 firstKept);
    void readBlocks(qint64 firstItem, qint64 count, TIndexItem *into);
    bool renumberRead(std::span<TIndexItem> items) const;
    void checkKept(std::span<const std::uint8_t> bytes, std::uint64_t sum);
    [[noreturn]] void failKeptDamaged();
    void checkKeptBlock(size_t block, std::span<const std::uint8_t> packed);
    void insertOrMakeRoom(const TIndexItem &item, qint64 insertAt);
    void makeRoom();
    void holdPacked(const TIndexItem *items, qint64 count);
    void spillHeld();
    void renumberSpilled(const std::vector<int> &numbers);
    void writeRenumbered(std::span<const std::uint8_t> packed, const std::vector<int> &numbers);
    void dropHeld() noexcept;
    void moveOutAllButTail();
    void ensureTempFile();
    void takeWindow();
    void openForReading();
    // Opens the file for reading unless it is open or the index is in the shared file.
    void readyToRead();
    // Reads `count` bytes at `offset` from the store's start (FBase) into `into`.
    void readAt(void *into, qint64 count, qint64 offset);
    // The same of the summaries, `offset` counted as for readAt.
    void readSummaryAt(void *into, qint64 count, qint64 offset);
    void finishInSharedFile();
    void writeItems(const TIndexItem *items, qint64 count);
    void writeToFile(const std::uint8_t *bytes, qint64 count);
    void summarise(std::span<const TIndexItem> block);
    void writeSummaries();
    void forgetSummaries() noexcept;
    [[noreturn]] void fail(const QString &action) const;
    [[noreturn]] void fail(const QString &action, const QString &reason) const;

    QString FCorpusFile;
    ItemBuffer FWindow;
    bool FLoaded = false;  // the window holds items read from the file
    int FItemsCount = 0;
    bool FHolding = false;
    int FMaxHeld = kMaxHeldItems;
    qint64 FIDFirst = 0;
    qint64 FCurrPos = 0;
    qint64 FRecords = 0;  // items in the temporary file
    qint64 FFileBytes = 0;
    std::vector<qint64> FBlockOffsets;  // where each block of the file begins
    // Summaries: made for the first FSummarised blocks; FFilters and FUnits until they
    // are written from FSummaryAt on (the filters, then FUnitBytes of units).
    qint64 FSummarised = 0;
    bool FSummarising = true;
    std::vector<std::uint8_t> FFilters;
    std::vector<std::uint8_t> FUnits;
    std::vector<qint64> FUnitStarts;
    qint64 FSummaryAt = 0;
    qint64 FUnitBytes = 0;
    // A filter of the whole file follows the blocks' filters.
    bool FFileFilter = false;
    std::uint64_t FFileFilterSum = 0;  // of a kept index's
    std::uint64_t FFilterSum = 0;  // of a kept index's summaries
    std::uint64_t FUnitSum = 0;
    // While holding: the blocks packed after the file's items, where each begins.
    std::vector<std::uint8_t> FHeldBytes;
    std::vector<qint64> FHeldBlockOffsets;
    qint64 FHeldItems = 0;
    std::shared_ptr<TPrivateFolder> FFolder;  // where the temporary file is, once made
    QString FTempName;                        // its name in FFolder
    QString FTempFileName;                    // its path, for messages
    QFile FFile;
    // A finished small index: the shared files its blocks lie in from FBase on, and its
    // summaries from FSummaryBase on.
    std::shared_ptr<SharedIndexFile> FShared;
    std::shared_ptr<SharedIndexFile> FSharedSummaries;
    qint64 FSummaryBase = 0;
    // While the blocks and summaries of such an index are written: where they go.
    std::vector<std::uint8_t> *FSharedBytes = nullptr;
    // A kept index walked in place: the entry's path, and where its blocks begin.
    QString FKeptPath;
    qint64 FBase = 0;
    // A kept index: its entry in the cache, the sums of its blocks and which blocks
    // were checked.
    QString FEntryPath;
    std::vector<std::uint64_t> FBlockSums;
    std::vector<bool> FBlockChecked;
    bool FKeptDamaged = false;
    std::vector<int> FReadNumbers;  // see renumberOnRead
    std::uint32_t FReadLimit = 0;
};
