#include "core/indexing/index_record_codec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

static_assert(iitMatch == 4, "the tags give five item types 48 shapes each");

constexpr int kShapesPerType = 48;
constexpr int kFirstLongTag = 5 * kShapesPerType;
constexpr int kLongBytes = 1 + 4 + 8 + 8 + 4;
constexpr std::uint8_t kLongEndZero = 0x01;
static_assert(1 + kLongBytes <= kMaxPackedItemBytes - 7);

// A signed field of `bytes` bytes holds its value plus this; eight bytes hold it as it
// stands, modulo 2^64.
constexpr std::uint64_t biasOf(int bytes)
{
    return bytes == 0 || bytes == 8 ? 0 : std::uint64_t(1) << (8 * bytes - 1);
}

constexpr std::uint64_t maskOf(int bytes)
{
    return (std::uint64_t(1) << (8 * bytes)) - 1;
}

// How to unpack the items of one tag in the short form: where each field lies in the
// item, the mask that keeps its bytes of the eight read there, and what a signed
// field is stored plus (biasOf). IndexID comes first.
struct Shape {
    std::uint64_t idMask = 0, startMask = 0, endMask = 0, lineMask = 0;
    std::uint64_t startBias = 0, endBias = 0;
    std::uint64_t endKept = ~std::uint64_t(0);  // 0 where the tag says LocationEnd is 0
    std::uint32_t lineBias = 0;
    std::uint8_t startAt = 0, endAt = 0, lineAt = 0;
    std::uint8_t size = 0;
    TIndexItemType type = iitWord;
    enum Kind : std::uint8_t { Short, Long, Unused } kind = Unused;
};

constexpr Shape shortShape(TIndexItemType type, int idBytes, int startBytes, int endBytes, int lineBytes)
{
    Shape s;
    s.type = type;
    s.kind = Shape::Short;
    s.idMask = maskOf(idBytes);
    s.startAt = std::uint8_t(idBytes);
    s.startMask = maskOf(startBytes);
    s.startBias = biasOf(startBytes);
    s.endAt = std::uint8_t(s.startAt + startBytes);
    s.endMask = maskOf(endBytes);
    s.endBias = biasOf(endBytes);
    s.lineAt = std::uint8_t(s.endAt + endBytes);
    s.lineMask = maskOf(lineBytes);
    s.lineBias = std::uint32_t(biasOf(lineBytes));
    s.size = std::uint8_t(s.lineAt + lineBytes);
    return s;
}

constexpr int shortTag(int type, int idBytes, int startBytes, int endKind, int lineBytes)
{
    return type * kShapesPerType + idBytes * 12 + (startBytes - 1) * 6 + endKind * 2 + lineBytes;
}

constexpr std::array<Shape, 256> makeShapes()
{
    std::array<Shape, 256> shapes{};
    for (int type = 0; type <= iitMatch; ++type) {
        const auto t = static_cast<TIndexItemType>(type);
        for (int id = 0; id <= 3; ++id)
            for (int start = 1; start <= 2; ++start)
                for (int endKind = 0; endKind <= 2; ++endKind)
                    for (int line = 0; line <= 1; ++line) {
                        Shape &s = shapes[size_t(shortTag(type, id, start, endKind, line))];
                        s = shortShape(t, id, start, endKind, line);
                        if (endKind == 0)
                            s.endKept = 0;
                    }
        Shape &longForm = shapes[size_t(kFirstLongTag + type)];
        longForm.type = t;
        longForm.kind = Shape::Long;
        longForm.size = kLongBytes;
    }
    return shapes;
}

constexpr std::array<Shape, 256> kShapes = makeShapes();

// Every item's bytes are read in eight-byte words from at most this far into it.
constexpr size_t kItemReach = kLongBytes + 7;

// The fewest bytes that hold `v` unsigned, or `d` signed (see biasOf).
constexpr int unsignedBytes(std::uint64_t v)
{
    return (std::bit_width(v) + 7) / 8;
}

constexpr int signedBytes(std::int64_t d)
{
    return (std::bit_width(std::uint64_t(d ^ (d >> 63))) + 1 + 7) / 8;
}

// Writes the low `bytes` bytes of `v` at `out` with one eight-byte store; returns
// where the next field goes.
inline std::uint8_t *putField(std::uint8_t *out, std::uint64_t v, int bytes)
{
    std::memcpy(out, &v, sizeof v);
    return out + bytes;
}

inline std::uint8_t *putSigned(std::uint8_t *out, std::int64_t d, int bytes)
{
    return putField(out, std::uint64_t(d) + biasOf(bytes), bytes);
}

inline std::uint64_t getWord(const std::uint8_t *in)
{
    std::uint64_t word;
    std::memcpy(&word, in, sizeof word);
    return word;
}

inline std::uint64_t getField(const std::uint8_t *in, std::uint64_t mask)
{
    return getWord(in) & mask;
}

// An item's fields before they are laid out: the steps from the item before.
struct ItemFields {
    std::uint32_t id;
    std::int64_t start;
    bool endZero;
    std::int64_t end;
    std::int32_t line;
};

// Lays out `f` after a tag of `type`; returns the tag and moves `out` past the fields.
std::uint8_t putItem(int type, const ItemFields &f, std::uint8_t *&out)
{
    const int idBytes = unsignedBytes(f.id);
    const int startBytes = signedBytes(f.start);
    const int endBytes = f.endZero ? 0 : signedBytes(f.end);
    const int lineBytes = f.line == 0 ? 0 : signedBytes(f.line);
    if (idBytes <= 3 && startBytes <= 2 && endBytes <= 2 && lineBytes <= 1) {
        out = putField(out, f.id, idBytes);
        out = putSigned(out, f.start, startBytes);
        out = putSigned(out, f.end, endBytes);
        out = putSigned(out, f.line, lineBytes);
        return std::uint8_t(shortTag(type, idBytes, startBytes, endBytes, lineBytes));
    }
    *out++ = f.endZero ? kLongEndZero : 0;
    out = putField(out, f.id, 4);
    out = putSigned(out, f.start, 8);
    out = putSigned(out, f.end, 8);
    out = putField(out, std::uint32_t(f.line) + std::uint32_t(biasOf(4)), 4);
    return std::uint8_t(kFirstLongTag + type);
}

} // namespace

std::size_t packIndexBlock(std::span<const TIndexItem> items, std::uint8_t *out)
{
    std::uint8_t *const tags = out;
    std::uint8_t *fields = out + items.size();
    std::uint64_t anchor = 0;
    std::uint32_t line = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const TIndexItem &item = items[i];
        const auto start = std::uint64_t(item.LocationStart);
        const auto end = std::uint64_t(item.LocationEnd);
        // Most items are words of a short word number on the line of the item before,
        // a step of a byte from it and a byte long: their tag and fields are laid out
        // at once, as putItem() would lay them out.
        const std::uint64_t startStep = start - anchor + biasOf(1);
        const std::uint64_t endStep = end - start + biasOf(1);
        const auto id = std::uint32_t(item.IndexID);
        if (item.ItemType == iitWord && end != 0 && startStep <= 0xFF && endStep <= 0xFF
            && std::uint32_t(item.LineNo) == line && id <= 0xFFFFFF) {
            const int idBytes = int(id != 0) + int(id > 0xFF) + int(id > 0xFFFF);
            const std::uint64_t steps = startStep | endStep << 8;
            fields = putField(fields, std::uint64_t(id) | steps << (8 * idBytes), idBytes + 2);
            tags[i] = std::uint8_t(shortTag(iitWord, idBytes, 1, 1, 0));
            anchor = end;
            continue;
        }
        const ItemFields f{std::uint32_t(item.IndexID), std::int64_t(start - anchor), end == 0,
                           end == 0 ? 0 : std::int64_t(end - start), std::int32_t(std::uint32_t(item.LineNo) - line)};
        tags[i] = putItem(item.ItemType, f, fields);
        anchor = end != 0 ? end : start;
        line = std::uint32_t(item.LineNo);
    }
    return std::size_t(fields - out);
}

namespace {

// Everything an item's fields are counted from: the previous item's anchor and line.
struct UnpackState {
    std::uint64_t anchor = 0;
    std::uint32_t line = 0;
};

// The item in the long form at `in`. False when its flags byte is no such byte.
bool unpackLongItem(TIndexItemType type, const std::uint8_t *in, TIndexItem &item, UnpackState &state)
{
    if (in[0] & ~kLongEndZero)
        return false;
    const bool endZero = in[0] != 0;
    const std::uint64_t start = state.anchor + getWord(in + 5);
    const std::uint64_t end = start + getWord(in + 13);
    state.line += std::uint32_t(getWord(in + 21)) - std::uint32_t(biasOf(4));
    state.anchor = end;
    item = TIndexItem{type, {0, 0, 0}, std::int32_t(std::uint32_t(getWord(in + 1))), std::int64_t(start),
                      endZero ? 0 : std::int64_t(end), std::int32_t(state.line)};
    return true;
}

// One item of tag `tag` from its fields at `in`, of which kItemReach bytes must be
// readable. False when the bytes are no item.
inline bool unpackItem(std::uint8_t tag, const std::uint8_t *in, TIndexItem &item, UnpackState &state)
{
    const Shape &s = kShapes[tag];
    if (s.kind != Shape::Short) [[unlikely]]
        return s.kind == Shape::Long && unpackLongItem(s.type, in, item, state);
    // An item without an end has an end step of 0: its end is its start, the next
    // item's anchor either way.
    const std::uint64_t start = state.anchor + (getField(in + s.startAt, s.startMask) - s.startBias);
    const std::uint64_t end = start + (getField(in + s.endAt, s.endMask) - s.endBias);
    state.line += std::uint32_t(getField(in + s.lineAt, s.lineMask)) - s.lineBias;
    state.anchor = end;
    // Type, padding and word number in one store.
    const std::uint64_t head = std::uint64_t(s.type) | getField(in, s.idMask) << 32;
    std::memcpy(static_cast<void *>(&item), &head, sizeof head);
    item.LocationStart = std::int64_t(start);
    item.LocationEnd = std::int64_t(end & s.endKept);
    item.LineNo = std::int32_t(state.line);
    return true;
}

} // namespace

bool unpackIndexBlock(std::span<const std::uint8_t> bytes, std::span<TIndexItem> items)
{
    const size_t count = items.size();
    if (bytes.size() < count)
        return false;
    const std::uint8_t *const tags = bytes.data();
    const std::uint8_t *const fields = tags + count;
    const size_t fieldBytes = bytes.size() - count;
    UnpackState state;
    size_t at = 0;
    size_t n = 0;
    // Far enough from the end that no item's words run past it, fields are read in place.
    for (; n < count && fieldBytes - at >= kItemReach; ++n) {
        if (!unpackItem(tags[n], fields + at, items[n], state))
            return false;
        at += kShapes[tags[n]].size;
    }
    // The last few items are read from a copy with room behind it.
    for (; n < count; ++n) {
        const Shape &s = kShapes[tags[n]];
        if (s.size > fieldBytes - at)
            return false;
        std::uint8_t copy[kItemReach] = {};
        std::memcpy(copy, fields + at, std::min(kItemReach, fieldBytes - at));
        if (!unpackItem(tags[n], copy, items[n], state))
            return false;
        at += s.size;
    }
    return at == fieldBytes;
}
