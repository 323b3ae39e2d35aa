#pragma once
// The packed form of index items in a temporary index file. Written as 28-byte records
// the index of a large corpus is about four times its text, and writing it cost more
// than the parsing; packed, a word item takes four or five bytes.
//
// A file is a headerless sequence of blocks. Every block holds kIndexBlockItems items
// except the last, which holds the rest (an empty index has no block). The writer
// keeps the byte offset of each block in memory, so block b of a file is found
// without reading what comes before it, and item n lies in block n / kIndexBlockItems.
// Each block is packed on its own: nothing carries over from the block before.
//
// A block of n items is n tag bytes, one per item, then the fields of every item in
// item order. The tag alone gives the item type and the byte count of each field, so
// where an item's fields begin is a running sum over the tags: unpacking never waits
// on one item's bytes to find the next (a varint per field did, and cost twice as
// much). Fields are little-endian numbers of the tag's byte count; a field of no bytes
// is 0. A signed field of one to seven bytes holds its value plus half its range
// (0x80 for one byte, 0x8000 for two), so -128 to 127 take one byte; of eight bytes it
// holds the value modulo 2^64.
//
//   IndexID  unsigned: the 32-bit value
//   start    signed: LocationStart minus the anchor (below)
//   end      signed: LocationEnd minus LocationStart; no field at all when the tag
//            says LocationEnd is 0
//   line     signed: LineNo minus the previous item's LineNo, modulo 2^32
//
// Tags 0-239 are the short form: type * 48 + idBytes * 12 + (startBytes - 1) * 6 +
// end * 2 + lineBytes, with idBytes 0-3, startBytes 1-2, end 0 (LocationEnd is 0), 1 or
// 2 (endBytes) and lineBytes 0-1. Tag 240 + type is the long form, for an item that
// fits no short one: a flags byte (bit 0 set when LocationEnd is 0, the other bits
// zero), then IndexID in 4 bytes, start and end in 8 each (end 0 when LocationEnd is
// 0) and line in 4. Tags 245-255 are unused.
//
// The anchor is the previous item's LocationEnd, or its LocationStart when that end is
// 0 (the boundaries carry no end); the previous LineNo and the anchor are 0 at a
// block's start. Items in text order thus cost a byte per position; an item inserted a
// few places back, or any other order, is still packed exactly.

#include "core/indexing/index_item.h"

#include <cstdint>
#include <span>

// Items per block. It divides the in-memory window, so windows loaded block by block
// end on a block's edge.
constexpr int kIndexBlockItems = 4096;
static_assert(kIndexWindowItems % kIndexBlockItems == 0);

// Room to give packIndexBlock per item: the most one item takes (a tag and 25 bytes),
// and spare for the eight-byte stores it writes fields with.
constexpr int kMaxPackedItemBytes = 1 + 25 + 7;

// Packs `items` as one block into `out`, which has room for items.size() *
// kMaxPackedItemBytes bytes. Returns the number of bytes the block takes.
std::size_t packIndexBlock(std::span<const TIndexItem> items, std::uint8_t *out);

// Unpacks a block of exactly items.size() items that takes exactly `bytes`. Returns
// false when the bytes are not such a block (a damaged file); `items` is then undefined.
bool unpackIndexBlock(std::span<const std::uint8_t> bytes, std::span<TIndexItem> items);
