#include "core/indexing/index_record_codec.h"

#include <bit>
#include <cstring>

namespace {

constexpr std::uint8_t kTypeBits = 0x07;
constexpr std::uint8_t kIdZero = 0x08;
constexpr std::uint8_t kEndZero = 0x10;
constexpr std::uint8_t kSameLine = 0x20;
constexpr std::uint8_t kUnusedBits = 0xC0;
static_assert(iitMatch <= kTypeBits, "every item type fits the tag");

constexpr std::uint64_t zigzag64(std::uint64_t v)
{
    return (v << 1) ^ (0 - (v >> 63));
}

constexpr std::uint64_t unzigzag64(std::uint64_t v)
{
    return (v >> 1) ^ (0 - (v & 1));
}

constexpr std::uint32_t zigzag32(std::uint32_t v)
{
    return (v << 1) ^ (0 - (v >> 31));
}

constexpr std::uint32_t unzigzag32(std::uint32_t v)
{
    return (v >> 1) ^ (0 - (v & 1));
}

inline std::uint8_t *putVarint(std::uint8_t *out, std::uint64_t v)
{
    while (v >= 0x80) {
        *out++ = static_cast<std::uint8_t>(v | 0x80);
        v >>= 7;
    }
    *out++ = static_cast<std::uint8_t>(v);
    return out;
}

// Reads a varint of at most `maxBytes` bytes; null when it is longer or, when
// `Checked`, runs past `end`. Unchecked, the caller knows the bytes are there.
template <bool Checked>
inline const std::uint8_t *getVarint(const std::uint8_t *in, const std::uint8_t *end, int maxBytes,
                                     std::uint64_t &value)
{
    if ((!Checked || in != end) && *in < 0x80) {
        value = *in;
        return in + 1;
    }
    std::uint64_t v = 0;
    for (int shift = 0, n = 0; n < maxBytes && (!Checked || in != end); ++n, shift += 7) {
        const std::uint8_t byte = *in++;
        v |= std::uint64_t(byte & 0x7F) << shift;
        if (!(byte & 0x80)) {
            value = v;
            return in;
        }
    }
    return nullptr;
}

// The varint at `in` of at most five bytes, read as one eight-byte word without a
// branch on its length (word numbers take one to three bytes at random, which costs a
// mispredicted branch per item); the eight bytes must be readable. Null when longer.
inline const std::uint8_t *getShortVarintUnbranched(const std::uint8_t *in, std::uint64_t &value)
{
    std::uint64_t word;
    std::memcpy(&word, in, sizeof word);
    const std::uint64_t stops = ~word & 0x0000008080808080ULL;
    if (stops == 0)
        return nullptr;
    const int bits = std::countr_zero(stops) + 1;
    const std::uint64_t kept = word & ((std::uint64_t(1) << bits) - 1);
    constexpr std::uint64_t g = 0x7F;
    value = (kept & g) | ((kept >> 1) & (g << 7)) | ((kept >> 2) & (g << 14)) | ((kept >> 3) & (g << 21))
            | ((kept >> 4) & (g << 28));
    return in + bits / 8;
}

// Where the next item's start is counted from.
inline std::uint64_t anchorAfter(const TIndexItem &item)
{
    return std::uint64_t(item.LocationEnd != 0 ? item.LocationEnd : item.LocationStart);
}

} // namespace

std::size_t packIndexBlock(std::span<const TIndexItem> items, std::uint8_t *out)
{
    std::uint8_t *const begin = out;
    std::uint64_t anchor = 0;
    std::uint32_t line = 0;
    for (const TIndexItem &item : items) {
        std::uint8_t *const tag = out++;
        std::uint8_t bits = std::uint8_t(item.ItemType) & kTypeBits;
        if (item.IndexID == 0)
            bits |= kIdZero;
        else
            out = putVarint(out, zigzag32(std::uint32_t(item.IndexID)));
        out = putVarint(out, zigzag64(std::uint64_t(item.LocationStart) - anchor));
        if (item.LocationEnd == 0)
            bits |= kEndZero;
        else
            out = putVarint(out, zigzag64(std::uint64_t(item.LocationEnd) - std::uint64_t(item.LocationStart)));
        if (std::uint32_t(item.LineNo) == line)
            bits |= kSameLine;
        else
            out = putVarint(out, zigzag32(std::uint32_t(item.LineNo) - line));
        *tag = bits;
        anchor = anchorAfter(item);
        line = std::uint32_t(item.LineNo);
    }
    return std::size_t(out - begin);
}

namespace {

// Everything an item's fields are counted from: the previous item's anchor and line.
struct UnpackState {
    std::uint64_t anchor = 0;
    std::uint32_t line = 0;
};

inline bool validTag(std::uint8_t bits)
{
    return !(bits & kUnusedBits) && (bits & kTypeBits) <= iitMatch;
}

// One item; null when the bytes are no item. Unchecked, at least kMaxPackedItemBytes
// bytes must be readable from `in`.
template <bool Checked>
const std::uint8_t *unpackItem(const std::uint8_t *in, const std::uint8_t *end, TIndexItem &item,
                               UnpackState &state)
{
    if ((Checked && in == end) || !validTag(*in))
        return nullptr;
    const std::uint8_t bits = *in++;
    item.ItemType = static_cast<TIndexItemType>(bits & kTypeBits);
    item.Padding[0] = item.Padding[1] = item.Padding[2] = 0;
    std::uint64_t v = 0;
    item.IndexID = 0;
    if (!(bits & kIdZero)) {
        if (!(in = Checked ? getVarint<Checked>(in, end, 5, v) : getShortVarintUnbranched(in, v)))
            return nullptr;
        item.IndexID = std::int32_t(unzigzag32(std::uint32_t(v)));
    }
    if (!(in = getVarint<Checked>(in, end, 10, v)))
        return nullptr;
    const std::uint64_t start = state.anchor + unzigzag64(v);
    item.LocationStart = std::int64_t(start);
    item.LocationEnd = 0;
    if (!(bits & kEndZero)) {
        if (!(in = getVarint<Checked>(in, end, 10, v)))
            return nullptr;
        item.LocationEnd = std::int64_t(start + unzigzag64(v));
    }
    if (!(bits & kSameLine)) {
        if (!(in = getVarint<Checked>(in, end, 5, v)))
            return nullptr;
        state.line += unzigzag32(std::uint32_t(v));
    }
    item.LineNo = std::int32_t(state.line);
    state.anchor = anchorAfter(item);
    return in;
}

} // namespace

bool unpackIndexBlock(std::span<const std::uint8_t> bytes, std::span<TIndexItem> items)
{
    const std::uint8_t *in = bytes.data();
    const std::uint8_t *const end = in + bytes.size();
    UnpackState state;
    size_t n = 0;
    // Far enough from the end that no item can run past it, no byte is checked.
    for (; n < items.size() && end - in >= kMaxPackedItemBytes; ++n)
        if (!(in = unpackItem<false>(in, end, items[n], state)))
            return false;
    for (; n < items.size(); ++n)
        if (!(in = unpackItem<true>(in, end, items[n], state)))
            return false;
    return in == end;
}
