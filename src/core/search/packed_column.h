#pragma once
// PackedColumn: a column of 64-bit integers, numbered from 0, kept in blocks of 4,096
// values. Each block holds its values as differences from a base, in the
// fewest bytes (0, 1, 2, 3, 4 or 8) that hold them all, and grows its storage as values
// arrive, so a column of small or similar numbers (positions in a sentence, a file
// number that changes once in thousands of matches) costs one byte a value or nothing.
// A block that was never given anything but zeros takes no storage at all.
//
// Values are written with set(); a value never written since the column last reached
// that length reads 0, so a column may be written sparsely. Every value of the int64
// range round-trips exactly. Blocks are never moved once made, so a column grows
// without copying what it holds; re-encoding touches only the block being written.
//
// The values last appended are held plain (the tail, up to ChunkValues of them) until
// the run is full, then encoded into their block in one pass: appending, and reading
// or rewriting the values just appended (as a search does while their units close),
// cost a plain store or load.

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class PackedColumn {
public:
    static constexpr int BlockShift = 12;
    static constexpr qsizetype BlockValues = qsizetype(1) << BlockShift;
    // Values appended are held plain in runs of this many (a block's part) before they
    // are encoded into their block: the runs of all the columns a search writes stay in
    // the core's cache.
    static constexpr int ChunkShift = 9;
    static constexpr qsizetype ChunkValues = qsizetype(1) << ChunkShift;

    PackedColumn() = default;
    PackedColumn(const PackedColumn &) = delete;
    PackedColumn &operator=(const PackedColumn &) = delete;
    PackedColumn(PackedColumn &&other) noexcept { *this = std::move(other); }
    PackedColumn &operator=(PackedColumn &&other) noexcept
    {
        FBlocks = std::exchange(other.FBlocks, {});
        FSize = std::exchange(other.FSize, 0);
        FTail = std::move(other.FTail);
        FTailRoom = std::exchange(other.FTailRoom, 0);
        FTailStart = std::exchange(other.FTailStart, NoTail);
        return *this;
    }

    // One more than the highest index written (and not truncated away since).
    qsizetype size() const { return FSize; }

    qint64 at(qsizetype index) const
    {
        if (index >= FSize)
            return 0;
        if (index >= FTailStart)
            return FTail[size_t(index - FTailStart)];
        if ((index >> BlockShift) >= qsizetype(FBlocks.size()))
            return 0;
        const Block &block = FBlocks[size_t(index >> BlockShift)];
        return block.width == 0 ? block.base : block.valueAt(int(index & (BlockValues - 1)));
    }

    // Writes `value` at `index`; the values between the old size and `index` read 0.
    // Appending to the tail, the usual case, stays inline.
    void set(qsizetype index, qint64 value)
    {
        // Unsigned: without a tail the difference is out of every range.
        const quint64 offset = quint64(index) - quint64(FTailStart);
        if (index == FSize && offset < quint64(FTailRoom) && offset < quint64(ChunkValues - 1)) {
            FTail[offset] = value;
            ++FSize;
            return;
        }
        setSlowly(index, value);
    }
    // Appends the values of `from`, each raised by `shift`.
    void appendShifted(const PackedColumn &from, qint64 shift);
    // Forgets every value from `size` on; they read 0 again until written.
    void truncate(qsizetype size);
    void clear();

    // The bytes the column holds on the heap, for measuring.
    qint64 memoryBytes() const;

private:
    struct Block {
        qint64 base = 0;     // no greater than the least value of the block
        int width = 0;       // bytes per value; 0: every value equals base
        // Bounds of the values written to the block (a value written over may have
        // left them wider than its values now are).
        qint64 least = 0;
        qint64 greatest = 0;
        int capacity = 0;    // values the storage has room for
        std::unique_ptr<quint8[]> data;

        qint64 valueAt(int offset) const
        {
            quint64 difference = 0;
            const quint8 *at = data.get() + size_t(offset) * size_t(width);
            switch (width) {
            case 1:
                difference = *at;
                break;
            case 2: {
                quint16 v;
                std::memcpy(&v, at, 2);
                difference = v;
                break;
            }
            case 3: {
                quint32 v = 0;
                std::memcpy(&v, at, 3);  // little-endian
                difference = v;
                break;
            }
            case 4: {
                quint32 v;
                std::memcpy(&v, at, 4);
                difference = v;
                break;
            }
            case 8:
                std::memcpy(&difference, at, 8);
                break;
            default:
                break;
            }
            // Unsigned arithmetic: the whole int64 range comes back without overflow.
            return qint64(quint64(base) + difference);
        }
        void store(int offset, quint64 difference)
        {
            quint8 *at = data.get() + size_t(offset) * size_t(width);
            switch (width) {
            case 1:
                *at = quint8(difference);
                break;
            case 2: {
                const quint16 v = quint16(difference);
                std::memcpy(at, &v, 2);
                break;
            }
            case 3:
            case 4: {
                const quint32 v = quint32(difference);
                std::memcpy(at, &v, size_t(width));  // little-endian
                break;
            }
            case 8:
                std::memcpy(at, &difference, 8);
                break;
            default:
                break;
            }
        }
        // The block holds every value from `least` to `greatest` as it is encoded.
        bool holds(qint64 least, qint64 greatest) const
        {
            if (width == 0)
                return least == base && greatest == base;
            const quint64 difference = quint64(greatest) - quint64(base);
            return least >= base && (width == 8 || difference >> (8 * width) == 0);
        }
        // Calls `action` with the block's width (not 0) as a compile-time constant, so
        // that a loop over many values is compiled once per width.
        template <typename Action>
        void byWidth(Action &&action) const
        {
            switch (width) {
            case 1:
                action(std::integral_constant<int, 1>());
                break;
            case 2:
                action(std::integral_constant<int, 2>());
                break;
            case 3:
                action(std::integral_constant<int, 3>());
                break;
            case 4:
                action(std::integral_constant<int, 4>());
                break;
            default:
                action(std::integral_constant<int, 8>());
                break;
            }
        }
        // `count` values from `offset` on, each raised by `shift`, into `into`.
        void loadShifted(int offset, int count, qint64 shift, qint64 *into) const
        {
            const quint64 start = quint64(base) + quint64(shift);
            if (width == 0) {
                std::fill(into, into + count, qint64(start));
                return;
            }
            byWidth([&](auto bytes) {
                const quint8 *at = data.get() + size_t(offset) * bytes;
                for (int i = 0; i < count; ++i, at += bytes) {
                    quint64 difference = 0;
                    std::memcpy(&difference, at, bytes);  // little-endian
                    into[i] = qint64(start + difference);
                }
            });
        }
        // Stores `count` values from `offset` on; the block holds them all and has room.
        void storeMany(int offset, const qint64 *values, int count)
        {
            byWidth([&](auto bytes) {
                quint8 *at = data.get() + size_t(offset) * bytes;
                for (int i = 0; i < count; ++i, at += bytes) {
                    const quint64 difference = quint64(values[i]) - quint64(base);
                    std::memcpy(at, &difference, bytes);  // little-endian
                }
            });
        }
    };

    static constexpr qsizetype NoTail = std::numeric_limits<qsizetype>::max();

    void setSlowly(qsizetype index, qint64 value);
    void beginTail();
    void growTail(qsizetype values);
    void encodeTail();
    void dropTail();
    qsizetype tailSize() const { return FTailStart == NoTail ? 0 : FSize - FTailStart; }
    // Appends `values` block by block, with one range check per block.
    void appendValues(const qint64 *values, int count);
    template <typename Produce>
    void appendProduced(qsizetype count, qint64 *room, const Produce &produce);
    void widen(Block &block, int valuesInBlock, qint64 least, qint64 greatest) const;
    void write(Block &block, int offset, int valuesInBlock, qint64 value);
    // Makes room for `values` values. The first block grows in steps, so a short
    // column stays small; once a column fills blocks, a block gets all its room at once.
    void reserve(Block &block, int values) const;

    std::vector<Block> FBlocks;
    qsizetype FSize = 0;
    // The values from FTailStart (a multiple of ChunkValues, or NoTail) to FSize - 1;
    // their block holds the values before them.
    std::unique_ptr<qint64[]> FTail;
    qsizetype FTailRoom = 0;  // values FTail has room for
    qsizetype FTailStart = NoTail;
};
