#include "core/search/packed_column.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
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

bool fits(quint64 difference, int width)
{
    return width == 8 || difference >> (8 * width) == 0;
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

} // namespace

void PackedColumn::setSlowly(qsizetype index, qint64 value)
{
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
    const quint64 difference = quint64(value) - quint64(block.base);
    if (value < block.base || !fits(difference, block.width)) {
        reencode(block, valuesInBlock, offset, value);
        return;
    }
    block.least = std::min(block.least, value);
    block.greatest = std::max(block.greatest, value);
    if (block.width == 0)
        return;
    reserve(block, offset + 1);
    block.store(offset, difference);
}

// Gives the block the base and width that hold its first `valuesInBlock` values with
// `value` at `offset`, and writes them all anew.
void PackedColumn::reencode(Block &block, int valuesInBlock, int offset, qint64 value) const
{
    qint64 least = value;
    qint64 greatest = value;
    for (int i = 0; i < valuesInBlock; ++i) {
        if (i == offset)
            continue;
        const qint64 v = block.width == 0 ? block.base : block.valueAt(i);
        least = std::min(least, v);
        greatest = std::max(greatest, v);
    }
    Block encoded;
    encoded.width = widthFor(quint64(greatest) - quint64(least));
    encoded.base = baseFor(least, greatest, encoded.width);
    encoded.least = least;
    encoded.greatest = greatest;
    if (encoded.width > 0) {
        reserve(encoded, std::max(valuesInBlock, offset + 1));
        for (int i = 0; i < valuesInBlock; ++i) {
            const qint64 v = i == offset ? value : block.width == 0 ? block.base : block.valueAt(i);
            encoded.store(i, quint64(v) - quint64(encoded.base));
        }
    }
    block = std::move(encoded);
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

// Appending runs a block at a time: each source block is decoded in one loop, and its
// values go into the column's blocks with one range check per block, re-encoding a
// block at most once per run instead of value by value.
void PackedColumn::appendShifted(const PackedColumn &from, qint64 shift)
{
    std::unique_ptr<qint64[]> run = std::make_unique_for_overwrite<qint64[]>(size_t(BlockValues));
    for (size_t blockIndex = 0; blockIndex < from.FBlocks.size(); ++blockIndex) {
        const Block &block = from.FBlocks[blockIndex];
        const qsizetype blockStart = qsizetype(blockIndex) << BlockShift;
        const int values = int(std::min(from.FSize - blockStart, BlockValues));
        block.loadShifted(values, shift, run.get());
        // The block's bounds, shifted, bound its values unless the shift wrapped them.
        const qint64 least = qint64(quint64(block.width == 0 ? block.base : block.least) + quint64(shift));
        const qint64 greatest = qint64(quint64(block.width == 0 ? block.base : block.greatest) + quint64(shift));
        appendValues(run.get(), values, least <= greatest ? std::optional(std::pair(least, greatest)) : std::nullopt);
    }
    // Values past the last block of `from` read 0.
    const qsizetype missing = from.FSize - (qsizetype(from.FBlocks.size()) << BlockShift);
    for (qsizetype i = 0; i < missing; ++i)
        set(FSize, shift);
}

void PackedColumn::appendValues(const qint64 *values, int count, std::optional<std::pair<qint64, qint64>> bounds)
{
    while (count > 0) {
        const size_t blockIndex = size_t(FSize >> BlockShift);
        const int offset = int(FSize & (BlockValues - 1));
        const int take = std::min(count, int(BlockValues) - offset);
        const auto [least, greatest] = bounds ? std::pair(&bounds->first, &bounds->second)
                                              : std::minmax_element(values, values + take);
        if (blockIndex >= FBlocks.size()) {
            if (*least == 0 && *greatest == 0) {
                // An absent block reads 0.
                FSize += take;
                values += take;
                count -= take;
                continue;
            }
            FBlocks.resize(blockIndex + 1);
        }
        Block &block = FBlocks[blockIndex];
        const bool holds = block.width == 0
            ? *least == block.base && *greatest == block.base
            : *least >= block.base && fits(quint64(*greatest) - quint64(block.base), block.width);
        if (holds) {
            block.least = std::min(block.least, *least);
            block.greatest = std::max(block.greatest, *greatest);
        } else {
            widen(block, offset, *least, *greatest);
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
    FSize = std::max<qsizetype>(size, 0);
    const size_t blocks = size_t((FSize + BlockValues - 1) >> BlockShift);
    if (FBlocks.size() > blocks)
        FBlocks.resize(blocks);
}

void PackedColumn::clear()
{
    FBlocks.clear();
    FSize = 0;
}

qint64 PackedColumn::memoryBytes() const
{
    qint64 bytes = qint64(FBlocks.capacity() * sizeof(Block));
    for (const Block &block : FBlocks)
        bytes += qint64(block.capacity) * block.width;
    return bytes;
}
