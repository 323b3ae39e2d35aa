/*
 * Reduces one block's items, in a single pass, to a fixed-size word filter and a byte list of its
 * boundaries, appending both so that successive calls lay blocks end to end.
 */
#include "core/indexing/index_block_summary.h"

#include <algorithm>

namespace {

// Low seven bits go first: 300 becomes 0xAC 0x02.
void putVarint(std::vector<std::uint8_t> &out, std::uint64_t value)
{
    while (value >= 0x80) {
        out.push_back(std::uint8_t(value | 0x80));
        value >>= 7;
    }
    out.push_back(std::uint8_t(value));
}

void putUnit(std::vector<std::uint8_t> &out, int kind, qint64 words)
{
    // 63 marks the long form, so 62 words before a sentence end give the byte 249, but 63 give
    // 253, then 63.
    if (words < 63) {
        out.push_back(std::uint8_t(words << 2 | kind));
        return;
    }
    out.push_back(std::uint8_t(63 << 2 | kind));
    putVarint(out, std::uint64_t(words));
}

} // namespace

void summariseIndexBlock(std::span<const TIndexItem> items, std::vector<std::uint8_t> &filters,
                         std::vector<std::uint8_t> &units)
{
    const size_t filterAt = filters.size();
    filters.resize(filterAt + kBlockFilterBytes);
    std::uint8_t *const filter = filters.data() + filterAt;
    std::fill(filter, filter + kBlockFilterBytes, std::uint8_t(0));
    qint64 words = 0;
    for (const TIndexItem &item : items) {
        switch (item.ItemType) {
        case iitWord: {
            const FilterBits bits = filterBitsOf(item.IndexID);
            filter[bits.first / 8] |= std::uint8_t(1u << (bits.first % 8));
            filter[bits.second / 8] |= std::uint8_t(1u << (bits.second % 8));
            ++words;
            break;
        }
        case iitSentDelimiter:
        case iitParagraphDelimiter:
            // The enumerator itself serves as the kind, so its value must match its place in
            // forEachBlockUnit's `types`.
            putUnit(units, item.ItemType, words);
            words = 0;
            break;
        case iitSectionDelimiter:
            putUnit(units, 3, words);
            // Without the 32-bit cast a negative index would sign-extend to ten bytes.
            putVarint(units, std::uint32_t(item.IndexID));
            words = 0;
            break;
        case iitMatch:
            break;
        }
    }
    // Written even for an empty block, since forEachBlockUnit returns false without an end entry.
    putUnit(units, 0, words);
}
