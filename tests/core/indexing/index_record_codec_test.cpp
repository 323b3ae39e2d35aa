/*
 * Packs lists of index items into bytes and unpacks them again, expecting equal items back, a
 * fixed byte layout and a refusal of malformed blocks. The block carries no item count: the reader
 * passes a list already sized to the number it expects, and a block that does not fit that number
 * exactly is refused. The helpers build items and packed blocks for the three tests.
 */
#include "core/indexing/index_record_codec.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using I32 = std::numeric_limits<std::int32_t>;
using I64 = std::numeric_limits<std::int64_t>;

TIndexItem item(TIndexItemType type, std::int32_t id, std::int64_t start, std::int64_t end, std::int32_t line)
{
    return TIndexItem{type, {0, 0, 0}, id, start, end, line};
}

// The buffer is sized for the worst case, since the packed size is known only afterwards, and then
// cut to the count packIndexBlock returns. The extra byte gives an empty list a real address to
// pass as well.
std::vector<std::uint8_t> pack(const std::vector<TIndexItem> &items)
{
    std::vector<std::uint8_t> bytes(items.size() * kMaxPackedItemBytes + 1);
    bytes.resize(packIndexBlock(items, bytes.data()));
    return bytes;
}

struct RoundTripCase {
    std::string name;
    std::vector<TIndexItem> items;
};

} // namespace

TEST(IndexRecordCodec, BlocksUnpackToExactlyTheItemsPacked)
{
    // Neighbouring items matter as much as single values, because positions and lines are stored
    // as differences from the item before. Going from the largest 64-bit start to the smallest
    // gives a difference that does not fit in 64 signed bits, and the inserted items step
    // backwards, as from 110 to 106.
    std::vector<RoundTripCase> cases = {
        {"text order", {item(iitWord, 7, 1, 3, 1), item(iitWord, 8, 5, 9, 1), item(iitSentDelimiter, 0, 9, 0, 1),
                        item(iitParagraphDelimiter, 0, 9, 0, 2), item(iitWord, 7, 12, 12, 3)}},
        {"extreme positions", {item(iitWord, 1, I64::max(), I64::max(), 0), item(iitWord, 1, I64::min(), I64::max(), 0),
                               item(iitMatch, 0, 1, I64::min(), 0), item(iitWord, 0, -1, -1, 0),
                               item(iitWord, 0, 0, I64::max(), 0)}},
        {"extreme lengths", {item(iitWord, 2, 10, 9, 0), item(iitWord, 2, 1, 1'000'000'000'000LL, 0),
                             item(iitWord, 2, 1'000'000'000'000LL, 1, 0)}},
        {"extreme line numbers", {item(iitWord, 3, 1, 2, I32::max()), item(iitWord, 3, 3, 4, I32::min()),
                                  item(iitWord, 3, 5, 6, 0), item(iitWord, 3, 7, 8, -1)}},
        {"extreme word numbers", {item(iitWord, I32::max(), 1, 2, 0), item(iitWord, I32::min(), 3, 4, 0),
                                  item(iitSectionDelimiter, -1, 5, 0, 0)}},
        {"inserted items", {item(iitWord, 4, 100, 104, 9), item(iitSentDelimiter, 0, 110, 0, 9),
                            item(iitWord, 5, 106, 109, 9), item(iitWord, 6, 20, 25, 2),
                            item(iitWord, 7, 112, 115, 9)}},
        {"every type", {item(iitWord, 1, 1, 1, 1), item(iitSentDelimiter, 0, 1, 0, 1),
                        item(iitParagraphDelimiter, 0, 1, 0, 1), item(iitSectionDelimiter, 3, 1, 0, 1),
                        item(iitMatch, 0, 2, 4, 1)}},
        {"empty block", {}},
    };
    // Items far from a block's end are read without a check per byte; the short cases
    // above are read with one.
    RoundTripCase all{"every case in one block", {}};
    // The cases hold 30 items together, so four rounds make a block of 120.
    for (int round = 0; round < 4; ++round)
        for (const RoundTripCase &c : cases)
            all.items.insert(all.items.end(), c.items.begin(), c.items.end());
    cases.push_back(all);
    for (const RoundTripCase &c : cases) {
        const std::vector<std::uint8_t> bytes = pack(c.items);
        EXPECT_LE(bytes.size(), c.items.size() * kMaxPackedItemBytes) << c.name;
        // Filled with values that no case uses, so an item the unpacker fails to write shows up as
        // a difference.
        std::vector<TIndexItem> back(c.items.size(), item(iitMatch, 99, 99, 99, 99));
        ASSERT_TRUE(unpackIndexBlock(bytes, back)) << c.name;
        for (size_t i = 0; i < c.items.size(); ++i)
            EXPECT_TRUE(back[i] == c.items[i]) << c.name << ", item " << i;
    }
}

// A word in running text costs a few bytes, not a 28-byte record; the layout is fixed
// so that a reader of any build unpacks what another wrote.
TEST(IndexRecordCodec, WordsInTextOrderTakeAFewBytesEach)
{
    const std::vector<std::uint8_t> bytes = pack({item(iitWord, 300, 1, 4, 1), item(iitWord, 2, 6, 6, 1),
                                                  item(iitSentDelimiter, 0, 6, 0, 2)});
    // Tags come first, then the fields of each item in turn. The id is stored low byte first: 300
    // is 0x012C, so 2C 01. A start counts from the end of the word before: the second word starts
    // at 6 after an end at 4, which gives +2, or 0x82. The line byte is left out when the line
    // stays the same. The three items take 13 bytes.
    const std::vector<std::uint8_t> expected = {
        0x1B, 0x0E, 0x31,              // tags: 2-byte id, line +1; 1-byte id; no id, no end, line +1
        0x2C, 0x01, 0x81, 0x83, 0x81,  // id 300, start +1, length 3, line +1 (signed: plus 0x80)
        0x02, 0x82, 0x80,              // id 2, start +2, length 0
        0x80, 0x81,                    // start +0, line +1
    };
    EXPECT_EQ(bytes, expected);
}

TEST(IndexRecordCodec, BytesThatAreNotSuchABlockAreRefused)
{
    const std::vector<std::uint8_t> good = pack({item(iitWord, 300, 1, 4, 1), item(iitWord, 2, 6, 6, 1)});
    struct DamageCase {
        std::string name;
        std::vector<std::uint8_t> bytes;
        size_t items;
    };
    // Drops the final byte, the length of the second word, so the block ends inside an item.
    std::vector<std::uint8_t> cut(good.begin(), good.end() - 1);
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    std::vector<std::uint8_t> unusedTag = good;
    unusedTag[0] = 0xF5;
    // With a single item, byte 0 is its tag and byte 1 holds the flags of the long form, which is
    // where the unknown bit is set below.
    std::vector<std::uint8_t> escapeFlags = pack({item(iitWord, -1, 1, 2, 0)});
    ASSERT_EQ(escapeFlags.size(), 26u) << "a negative word number takes the long form";
    escapeFlags[1] |= 0x02;
    const std::vector<DamageCase> cases = {
        {"cut short", cut, 2},
        {"a byte left over", longer, 2},
        {"fewer items than asked", good, 3},
        {"more items than asked", good, 1},
        {"unused tag", unusedTag, 2},
        {"unknown flag of the long form", escapeFlags, 1},
        {"nothing", {}, 1},
    };
    for (const DamageCase &c : cases) {
        // The size of this list is the item count asked for, so the same good block must fail for
        // 3 and for 1.
        std::vector<TIndexItem> items(c.items);
        EXPECT_FALSE(unpackIndexBlock(c.bytes, items)) << c.name;
    }
}
