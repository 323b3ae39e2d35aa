#pragma once
// Block summaries: what a search walk needs of a packed index block
// (index_record_codec.h) in which no candidate of its pattern can begin, so that the
// block is handled without being read or unpacked.
//
//   filter  kBlockFilterBits bits, two of them set for every word item from its word
//           number. A word whose two bits are not both set does not occur in the
//           block; one whose bits are set usually does (at 1,500 distinct words about
//           one block in 40 holds neither, and is walked for nothing).
//   units   the boundary items of the block in order, each with the number of word
//           items before it since the boundary before, then the words after the last:
//           an entry is one byte, its kind in the low two bits (0 the end, 1 a sentence,
//           2 a paragraph, 3 a section delimiter) and the words before it in the high
//           six; 63 there means a varint of the count follows. A section delimiter's
//           entry is followed by its name index as a varint. Items of character-mode
//           matches are left out: a walk of words passes them by, counting nothing.
//
// Varints are little-endian groups of seven bits, the high bit set on every byte but
// the last.

#include "core/indexing/index_item.h"

#include <QtGlobal>

#include <cstdint>
#include <span>
#include <vector>

constexpr int kBlockFilterBits = 16384;
constexpr int kBlockFilterBytes = kBlockFilterBits / 8;

// The summaries of the first `blocks` blocks of an index, as a walk reads them.
struct BlockSummaries {
    qint64 blocks = 0;
    // No block holds a word asked about (the file's filter, the union of its blocks',
    // holds none): the block filters were not read.
    bool noneHeld = false;
    std::vector<std::uint8_t> filters;  // kBlockFilterBytes per block, when read
    std::vector<std::uint8_t> units;
    std::vector<qint64> unitStarts;     // block b's units are [unitStarts[b], unitStarts[b + 1])
};

// Appends the filter of `items` (one block) to `filters` and its units to `units`.
void summariseIndexBlock(std::span<const TIndexItem> items, std::vector<std::uint8_t> &filters,
                         std::vector<std::uint8_t> &units);

// The two bits of word number `word` in a block filter.
struct FilterBits {
    std::uint32_t first;
    std::uint32_t second;
};
inline FilterBits filterBitsOf(std::int32_t word)
{
    const std::uint64_t h = std::uint64_t(std::uint32_t(word)) * 0x9E3779B97F4A7C15ULL;
    return {std::uint32_t(h >> 50), std::uint32_t(h >> 36) & (kBlockFilterBits - 1)};
}

// Whether the block whose filter begins at `filter` may hold the word `bits` stands for.
inline bool filterMayHold(const std::uint8_t *filter, FilterBits bits)
{
    return (filter[bits.first / 8] >> (bits.first % 8) & 1) && (filter[bits.second / 8] >> (bits.second % 8) & 1);
}

// One entry of a block's units.
struct BlockUnit {
    TIndexItemType type;   // iitWord for the end: `words` are the block's last words
    qint64 words;          // word items before it
    std::int32_t nameIndex; // of a section delimiter
};

// Calls use(const BlockUnit &) for each entry of `units`, the end last. False when the
// bytes are no such sequence (a damaged file); the entries before the fault have been
// given.
template <typename Use>
bool forEachBlockUnit(std::span<const std::uint8_t> units, Use use)
{
    size_t at = 0;
    const auto varint = [&](std::uint64_t &value) {
        value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (at >= units.size())
                return false;
            const std::uint8_t byte = units[at++];
            value |= std::uint64_t(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                return true;
        }
        return false;
    };
    while (at < units.size()) {
        const std::uint8_t head = units[at++];
        std::uint64_t words = head >> 2;
        if (words == 63 && !varint(words))
            return false;
        const int kind = head & 3;
        std::uint64_t name = 0;
        if (kind == 3 && !varint(name))
            return false;
        static constexpr TIndexItemType types[] = {iitWord, iitSentDelimiter, iitParagraphDelimiter,
                                                   iitSectionDelimiter};
        use(BlockUnit{types[kind], qint64(words), std::int32_t(std::uint32_t(name))});
        if (kind == 0)
            return at == units.size();
    }
    return false;
}
