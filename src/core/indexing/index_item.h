#pragma once
// TIndexItem: one entry of a file's index, a plain 28-byte record as it stands in
// memory (the index window). The temporary index file holds the items packed
// (index_record_codec.h) and is unpacked into windows of these records.
//
// Layout, little-endian:
//   offset  size  field
//        0     1  ItemType       TIndexItemType
//        1     3  (padding)      always zero
//        4     4  IndexID        word number, section-name index, or 0
//        8     8  LocationStart  1-based character position of the first character
//       16     8  LocationEnd    1-based character position of the last character
//       24     4  LineNo         line number when the item was added (0 for XML files)
//
// Positions count from the first character after a UTF-16 byte-order mark. The byte
// offset of position p is p - 1 in 8-bit files and 2 * p in UTF-16 files.

#include <bit>
#include <cstddef>
#include <cstdint>

enum TIndexItemType : std::uint8_t {
    iitWord = 0,                // IndexID = word number in the word dictionary
    iitSentDelimiter = 1,       // end of a sentence; LocationEnd 0
    iitParagraphDelimiter = 2,  // end of a paragraph; LocationEnd 0
    iitSectionDelimiter = 3,    // end of a section; IndexID = name index of the next section
    iitMatch = 4,               // a regular-expression match (character mode)
};

#pragma pack(push, 4)
struct TIndexItem {
    TIndexItemType ItemType = iitWord;
    std::uint8_t Padding[3] = {0, 0, 0};
    std::int32_t IndexID = 0;
    std::int64_t LocationStart = 0;
    std::int64_t LocationEnd = 0;
    std::int32_t LineNo = 0;

    friend bool operator==(const TIndexItem &, const TIndexItem &) = default;
};
#pragma pack(pop)

constexpr std::size_t kIndexItemSize = 28;
// The in-memory window of an index: 16,384 items (460 KB) stay in the processor's
// cache between being unpacked and walked, or added and packed. A window of 65,536
// made the walk a sixth slower and took a fifth of the peak memory of indexing.
constexpr int kIndexWindowItems = 16384;

static_assert(sizeof(TIndexItem) == kIndexItemSize, "the index record is 28 bytes");
static_assert(offsetof(TIndexItem, IndexID) == 4);
static_assert(offsetof(TIndexItem, LocationStart) == 8);
static_assert(offsetof(TIndexItem, LocationEnd) == 16);
static_assert(offsetof(TIndexItem, LineNo) == 24);
// Records are written and read as they stand in memory.
static_assert(std::endian::native == std::endian::little, "index files are little-endian");
