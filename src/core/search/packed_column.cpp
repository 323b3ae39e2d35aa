#include "core/search/packed_column.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace {

constexpr int SmallestStorage = 16;

// Bytes per value for differences up to `range`.
int widthFor(quint64 range)
{
    if (range == 0)
        return 0;
    if (range <= 0xffu)
        return 1;
    if (range <= 0xffffu)
        return 2;
    if (range <= 0xffffffu)
        return 3;
    if (range <= 0xffffffffu)
        return 4;
    return 8;
}

// The base for values from `least` to `greatest` in `width` bytes, leaving room on
// both sides so that a new least value seldom means encoding the block again: 0 when
// the range reaches that far (positions and counts start at 1), else one
// `shareBelow`-th of the free room below the values.
qint64 baseFor(qint64 least, qint64 greatest, int width, int shareBelow = 2)
{
    if (width == 0)
        return least;
    if (width == 8)
        return std::numeric_limits<qint64>::min();
    const quint64 largest = (quint64(1) << (8 * width)) - 1;
    if (least >= 0 && quint64(greatest) <= largest)
        return 0;
    const quint64 room = (largest - (quint64(greatest) - quint64(least))) / quint64(shareBelow);
    const quint64 roomBelow = quint64(least) - quint64(std::numeric_limits<qint64>::min());
    return qint64(quint64(least) - std::min(room, roomBelow));
}

// The least and the greatest of `count` values (at least one), without a branch per
// value: the values of a block come in no order a branch predictor could follow.
std::pair<qint64, qint64> boundsOf(const qint64 *values, int count)
{
    qint64 least = values[0];
    qint64 greatest = values[0];
    for (int i = 1; i < count; ++i) {
        least = std::min(least, values[i]);
        greatest = std::max(greatest, values[i]);
    }
    return {least, greatest};
}

} // namespace

void PackedColumn::setSlowly(qsizetype index, qint64 value)
{
    // Within the block of FSize, the tail takes the value: begun if need be, the values
    // skipped over held as zeros, encoded once its block is full.
    if (index >= FSize && FTailStart == NoTail && (index >> ChunkShift) == (FSize >> ChunkShift))
        beginTail();
    if (index >= FTailStart && index - FTailStart < ChunkValues) {
        const size_t offset = size_t(index - FTailStart);
        if (index < FSize) {
            FTail[offset] = value;
            return;
        }
        growTail(qsizetype(offset) + 1);
        std::fill(FTail.get() + (FSize - FTailStart), FTail.get() + offset, 0);
        FTail[offset] = value;
        FSize = index + 1;
        if (FSize - FTailStart == ChunkValues)
            encodeTail();
        return;
    }
    encodeTail();
    // The values skipped over read 0 from now on, also where a truncated value lay.
    while (FSize < index) {
        const qsizetype gap = FSize++;
        if ((gap >> BlockShift) < qsizetype(FBlocks.size()))
            write(FBlocks[size_t(gap >> BlockShift)], int(gap & (BlockValues - 1)),
                  int(gap & (BlockValues - 1)) + 1, 0);
    }
    FSize = std::max(FSize, index + 1);
    const size_t blockIndex = size_t(index >> BlockShift);
    const qsizetype blockStart = qsizetype(blockIndex) << BlockShift;
    if (blockIndex >= FBlocks.size()) {
        if (value == 0)
            return;  // an absent block reads 0
        // The values of a column tend to spread alike from block to block: a block begun
        // with its first value takes the width that the values of the one before
        // needed, so that it seldom has to be encoded again as its values arrive.
        const int widthBefore =
            FBlocks.empty() ? 0 : widthFor(quint64(FBlocks.back().greatest) - quint64(FBlocks.back().least));
        FBlocks.resize(blockIndex + 1);
        if (index == blockStart && widthBefore > 0) {
            Block &block = FBlocks[blockIndex];
            block.width = widthBefore;
            // Most columns grow (offsets, record numbers): a quarter of the room below.
            block.base = baseFor(value, value, widthBefore, 4);
            block.least = block.greatest = value;
        }
    }
    write(FBlocks[blockIndex], int(index - blockStart), int(std::min(FSize - blockStart, BlockValues)), value);
}

void PackedColumn::write(Block &block, int offset, int valuesInBlock, qint64 value)
{
    if (block.holds(value, value)) {
        block.least = std::min(block.least, value);
        block.greatest = std::max(block.greatest, value);
    } else {
        widen(block, valuesInBlock, value, value);
    }
    if (block.width == 0)
        return;
    reserve(block, offset + 1);
    block.store(offset, quint64(value) - quint64(block.base));
}

void PackedColumn::reserve(Block &block, int values) const
{
    if (values <= block.capacity)
        return;
    const bool firstBlock = FBlocks.size() <= 1;
    int capacity = firstBlock ? std::max(SmallestStorage, block.capacity) : int(BlockValues);
    while (capacity < values)
        capacity *= 2;
    capacity = std::min(capacity, int(BlockValues));
    auto data = std::make_unique_for_overwrite<quint8[]>(size_t(capacity) * size_t(block.width));
    if (block.data)
        std::memcpy(data.get(), block.data.get(), size_t(block.capacity) * size_t(block.width));
    block.data = std::move(data);
    block.capacity = capacity;
}

// The run of FSize becomes the tail, with the values it holds so far.
void PackedColumn::beginTail()
{
    const qsizetype start = FSize & ~(ChunkValues - 1);
    const size_t blockIndex = size_t(FSize >> BlockShift);
    FTailStart = start;
    // A column in its first block may stay short: its tail grows as values come.
    FTailRoom = 0;
    growTail(std::max<qsizetype>(FSize - start, FBlocks.empty() && blockIndex == 0 ? SmallestStorage : ChunkValues));
    // An absent block reads 0.
    if (blockIndex < FBlocks.size())
        FBlocks[blockIndex].loadShifted(int(start & (BlockValues - 1)), int(FSize - start), 0, FTail.get());
    else
        std::fill(FTail.get(), FTail.get() + (FSize - start), 0);
}

namespace {

// Whole tails freed on this thread, for the next column that begins one: a search
// encodes a tail every ChunkValues values of every column it writes, and taking the
// room from the allocator each time cost the merging thread a tenth of its time.
class TailPool {
public:
    static std::unique_ptr<qint64[]> take()
    {
        std::vector<std::unique_ptr<qint64[]>> &kept = pool();
        if (kept.empty())
            return std::make_unique_for_overwrite<qint64[]>(size_t(PackedColumn::ChunkValues));
        std::unique_ptr<qint64[]> room = std::move(kept.back());
        kept.pop_back();
        return room;
    }
    static void give(std::unique_ptr<qint64[]> room) noexcept
    {
        std::vector<std::unique_ptr<qint64[]>> &kept = pool();
        if (kept.size() < kKept) {
            try {
                kept.push_back(std::move(room));
            } catch (...) {
                // Out of memory: the room is simply freed.
            }
        }
    }

private:
    static constexpr size_t kKept = 64;
    static std::vector<std::unique_ptr<qint64[]>> &pool()
    {
        thread_local std::vector<std::unique_ptr<qint64[]>> kept;
        return kept;
    }
};

} // namespace

// Room in the tail for at least `values` values, keeping those it holds.
void PackedColumn::growTail(qsizetype values)
{
    if (values <= FTailRoom)
        return;
    qsizetype room = std::max<qsizetype>(FTailRoom, SmallestStorage);
    while (room < values)
        room *= 2;
    room = std::min(room, ChunkValues);
    auto grown = room == ChunkValues ? TailPool::take() : std::make_unique_for_overwrite<qint64[]>(size_t(room));
    if (FTail)
        std::copy(FTail.get(), FTail.get() + tailSize(), grown.get());
    FTail = std::move(grown);
    FTailRoom = room;
}

// Encodes the tail into its block, after the values before it, and frees it.
void PackedColumn::encodeTail()
{
    if (FTailStart == NoTail)
        return;
    std::unique_ptr<qint64[]> tail = std::move(FTail);
    const bool whole = std::exchange(FTailRoom, 0) == ChunkValues;
    const int values = int(tailSize());
    FSize = std::exchange(FTailStart, NoTail);
    appendValues(tail.get(), values);
    if (whole)
        TailPool::give(std::move(tail));
}

void PackedColumn::dropTail()
{
    if (std::exchange(FTailRoom, 0) == ChunkValues)
        TailPool::give(std::move(FTail));
    FTail.reset();
    FTailStart = NoTail;
}

// Whole blocks are encoded at once; the rest goes into the tail, which stays for the
// values appended next. `produce(into, first, count)` writes values first .. first +
// count - 1 of the run; `room` holds a block for the former.
template <typename Produce>
void PackedColumn::appendProduced(qsizetype count, qint64 *room, const Produce &produce)
{
    for (qsizetype done = 0; done < count;) {
        if (FTailStart == NoTail) {
            if ((FSize & (BlockValues - 1)) == 0 && count - done >= BlockValues) {
                produce(room, done, BlockValues);
                appendValues(room, int(BlockValues));
                done += BlockValues;
                continue;
            }
            beginTail();
        }
        const qsizetype take = std::min(count - done, ChunkValues - tailSize());
        growTail(tailSize() + take);
        produce(FTail.get() + tailSize(), done, take);
        FSize += take;
        done += take;
        if (tailSize() == ChunkValues)
            encodeTail();
    }
}

// Each source block is decoded straight into the tail (or, where it fills a block of
// its own, encoded with one range check), so merging a file's bins costs a pass or two
// over their values.
void PackedColumn::appendShifted(const PackedColumn &from, qint64 shift)
{
    // The values `from` holds in blocks (or as absent blocks), then its tail.
    const qsizetype encoded = std::min(from.FSize, from.FTailStart);
    std::unique_ptr<qint64[]> room = std::make_unique_for_overwrite<qint64[]>(size_t(BlockValues));
    for (size_t blockIndex = 0; blockIndex < from.FBlocks.size(); ++blockIndex) {
        const Block &block = from.FBlocks[blockIndex];
        const qsizetype blockStart = qsizetype(blockIndex) << BlockShift;
        appendProduced(std::min(encoded - blockStart, BlockValues), room.get(),
                       [&](qint64 *into, qsizetype first, qsizetype count) {
                           block.loadShifted(int(first), int(count), shift, into);
                       });
    }
    // Values past the last block of `from` read 0.
    const qsizetype missing = encoded - (qsizetype(from.FBlocks.size()) << BlockShift);
    appendProduced(std::max<qsizetype>(missing, 0), room.get(), [&](qint64 *into, qsizetype, qsizetype count) {
        std::fill(into, into + count, shift);
    });
    appendProduced(from.tailSize(), room.get(), [&](qint64 *into, qsizetype first, qsizetype count) {
        for (qsizetype i = 0; i < count; ++i)
            into[i] = qint64(quint64(from.FTail[size_t(first + i)]) + quint64(shift));
    });
}

void PackedColumn::appendValues(const qint64 *values, int count)
{
    while (count > 0) {
        const size_t blockIndex = size_t(FSize >> BlockShift);
        const int offset = int(FSize & (BlockValues - 1));
        const int take = std::min(count, int(BlockValues) - offset);
        const auto [least, greatest] = boundsOf(values, take);
        if (blockIndex >= FBlocks.size()) {
            if (least == 0 && greatest == 0) {
                // An absent block reads 0.
                FSize += take;
                values += take;
                count -= take;
                continue;
            }
            FBlocks.resize(blockIndex + 1);
        }
        Block &block = FBlocks[blockIndex];
        if (block.holds(least, greatest)) {
            block.least = std::min(block.least, least);
            block.greatest = std::max(block.greatest, greatest);
        } else {
            widen(block, offset, least, greatest);
        }
        if (block.width > 0) {
            reserve(block, offset + take);
            block.storeMany(offset, values, take);
        }
        FSize += take;
        values += take;
        count -= take;
    }
}

// Gives the block the base and width that hold its first `valuesInBlock` values and
// values from `least` to `greatest` as well, keeping those values.
void PackedColumn::widen(Block &block, int valuesInBlock, qint64 least, qint64 greatest) const
{
    if (valuesInBlock > 0) {
        least = std::min(least, block.least);
        greatest = std::max(greatest, block.greatest);
    }
    Block encoded;
    encoded.width = widthFor(quint64(greatest) - quint64(least));
    encoded.base = baseFor(least, greatest, encoded.width);
    encoded.least = least;
    encoded.greatest = greatest;
    if (encoded.width > 0 && valuesInBlock > 0) {
        reserve(encoded, valuesInBlock);
        for (int i = 0; i < valuesInBlock; ++i) {
            const qint64 v = block.width == 0 ? block.base : block.valueAt(i);
            encoded.store(i, quint64(v) - quint64(encoded.base));
        }
    }
    block = std::move(encoded);
}

void PackedColumn::truncate(qsizetype size)
{
    if (size >= FSize)
        return;
    if (size >= FTailStart) {
        FSize = size;
        return;
    }
    dropTail();
    FSize = std::max<qsizetype>(size, 0);
    const size_t blocks = size_t((FSize + BlockValues - 1) >> BlockShift);
    if (FBlocks.size() > blocks)
        FBlocks.resize(blocks);
}

void PackedColumn::clear()
{
    FBlocks.clear();
    FSize = 0;
    dropTail();
}

qint64 PackedColumn::memoryBytes() const
{
    qint64 bytes = qint64(FBlocks.capacity() * sizeof(Block) + size_t(FTailRoom) * sizeof(qint64));
    for (const Block &block : FBlocks)
        bytes += qint64(block.capacity) * block.width;
    return bytes;
}
