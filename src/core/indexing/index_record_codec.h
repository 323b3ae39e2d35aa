#pragma once
// The packed form of index items in a temporary index file. Written as 28-byte records
// the index of a large corpus is about four times its text, and writing it cost more
// than the parsing; packed, a word item takes five or six bytes.
//
// A file is a headerless sequence of blocks. Every block holds kIndexBlockItems items
// except the last, which holds the rest (an empty index has no block). The writer
// keeps the byte offset of each block in memory, so block b of a file is found
// without reading what comes before it, and item n lies in block n / kIndexBlockItems.
// Each block is packed on its own: nothing carries over from the block before.
//
// One item, in this order:
//   tag        1 byte   bits 0-2 ItemType; bit 3 IndexID is 0; bit 4 LocationEnd is 0;
//                       bit 5 LineNo equals the previous item's; bits 6-7 zero
//   IndexID    varint   zigzag of the 32-bit value (absent when bit 3 is set)
//   start      varint   zigzag of LocationStart minus the anchor (below), modulo 2^64
//   end        varint   zigzag of LocationEnd minus LocationStart, modulo 2^64
//                       (absent when bit 4 is set)
//   line       varint   zigzag of LineNo minus the previous item's LineNo, modulo 2^32
//                       (absent when bit 5 is set)
// A varint is the value in groups of seven bits, lowest first, the high bit of each
// byte set when another follows: at most 5 bytes for 32 bits, 10 for 64. Zigzag maps
// 0, -1, 1, -2 .. to 0, 1, 2, 3 .., so a small step back stays one byte. The anchor
// is the previous item's LocationEnd, or its LocationStart when that end is 0 (the
// boundaries carry no end); the previous LineNo and the anchor are 0 at a block's
// start. Items in text order thus cost a byte per position; an item inserted a few
// places back, or any other order, is still packed exactly.

#include "core/indexing/index_item.h"

#include <cstdint>
#include <span>

// Items per block. It divides the in-memory window, so windows loaded block by block
// end on a block's edge.
constexpr int kIndexBlockItems = 4096;
static_assert(kIndexWindowItems % kIndexBlockItems == 0);

// The most bytes one item can take.
constexpr int kMaxPackedItemBytes = 1 + 5 + 10 + 10 + 5;

// Packs `items` as one block into `out`, which has room for items.size() *
// kMaxPackedItemBytes bytes. Returns the number of bytes written.
std::size_t packIndexBlock(std::span<const TIndexItem> items, std::uint8_t *out);

// Unpacks a block of exactly items.size() items that takes exactly `bytes`. Returns
// false when the bytes are not such a block (a damaged file); `items` is then undefined.
bool unpackIndexBlock(std::span<const std::uint8_t> bytes, std::span<TIndexItem> items);
