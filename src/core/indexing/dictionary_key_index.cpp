#include "core/indexing/dictionary_key_index.h"

#include <algorithm>
#include <cstring>

// The lengths take part, so "ab"+"c" and "a"+"bc" differ; the finaliser of
// MurmurHash3 makes the low bits, which the tables use, depend on every character.
quint32 hashWordPair(QStringView word, QStringView pos)
{
    quint64 hash = mixWordText(mixWordText(0x243F6A8885A308D3ULL, word), pos);
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ULL;
    hash ^= hash >> 33;
    return quint32(hash);
}

int DictionaryKeyIndex::find(QStringView word, QStringView pos) const
{
    return find(word, pos, hashWordPair(word, pos));
}

int DictionaryKeyIndex::find(QStringView word, QStringView pos, quint32 hash) const
{
    // Without slots the mask below would wrap to the largest size_t, and the first probe would
    // read outside the table.
    if (FSlots.empty())
        return kNone;
    const size_t mask = FSlots.size() - 1;
    // The slot count is 64 or a doubling of it, so the mask acts as a remainder: with 64 slots, 63
    // is followed by 0. Half the slots or more are free, so the loop ends.
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot &slot = FSlots[at];
        if (slot.number < 0)
            return kNone;
        // Whichever copy of a repeated pair the probe meets first, its number is flagged in
        // FSeveral, so the answer is kSeveral.
        if (slot.hash == hash && keyEquals(slot.offset, word, pos))
            return FSeveral[size_t(slot.number)] ? kSeveral : slot.number;
    }
}

bool DictionaryKeyIndex::keyEquals(quint64 offset, QStringView word, QStringView pos) const
{
    // An empty view may have no characters at all: memcmp must not see its null pointer.
    const auto sameChars = [](QStringView a, QStringView b) {
        return a.size() == b.size()
            && (a.isEmpty() || std::memcmp(a.data(), b.data(), size_t(a.size()) * sizeof(char16_t)) == 0);
    };
    const auto [keyWord, keyPos] = keyAt(offset);
    return sameChars(keyWord, word) && sameChars(keyPos, pos);
}

std::pair<QStringView, QStringView> DictionaryKeyIndex::keyAt(quint64 offset) const
{
    // For "ab" and "N" the arena holds 2, 0, 1, 0, a, b, N: each length low half first, the word
    // at offset + 4, the part of speech at offset + 6.
    const char16_t *key = FKeys.data() + offset;
    const qsizetype wordLength = qsizetype(key[0] | (size_t(key[1]) << 16));
    const qsizetype posLength = qsizetype(key[2] | (size_t(key[3]) << 16));
    return {QStringView(key + 4, wordLength), QStringView(key + 4 + wordLength, posLength)};
}

bool DictionaryKeyIndex::insert(QStringView word, QStringView pos, int number)
{
    const quint32 hash = hashWordPair(word, pos);
    const int existing = find(word, pos, hash);
    FSeveral.resize(std::max(FSeveral.size(), size_t(number) + 1), false);
    if (existing != kNone) {
        // If the pair was stored for 3 and now for 7, both are flagged; a third number finds
        // kSeveral and flags only itself.
        FSeveral[size_t(number)] = true;
        if (existing >= 0)
            FSeveral[size_t(existing)] = true;
    }
    store(word, pos, hash, number);
    return existing != kNone;
}

int DictionaryKeyIndex::findOrInsert(QStringView word, QStringView pos, int number)
{
    const quint32 hash = hashWordPair(word, pos);
    const int existing = find(word, pos, hash);
    if (existing != kNone)
        return existing;
    FSeveral.resize(std::max(FSeveral.size(), size_t(number) + 1), false);
    store(word, pos, hash, number);
    return kNone;
}

void DictionaryKeyIndex::store(QStringView word, QStringView pos, quint32 hash, int number)
{
    Slot slot{hash, number, FKeys.size()};
    FOffsets.resize(std::max(FOffsets.size(), size_t(number) + 1));
    FOffsets[size_t(number)] = slot.offset;
    const auto length = [](QStringView text) { return quint32(text.size()); };
    FKeys.insert(FKeys.end(), {char16_t(length(word) & 0xFFFF), char16_t(length(word) >> 16),
                               char16_t(length(pos) & 0xFFFF), char16_t(length(pos) >> 16)});
    FKeys.insert(FKeys.end(), word.utf16(), word.utf16() + word.size());
    FKeys.insert(FKeys.end(), pos.utf16(), pos.utf16() + pos.size());

    // At most three quarters of the slots are in use: probes stay short, and each
    // indexing thread's table and the dictionary's take half the room they would at one
    // half.
    if (4 * (FCount + 1) > 3 * FSlots.size()) {
        std::vector<Slot> old(std::max<size_t>(64, 2 * FSlots.size()));
        old.swap(FSlots);
        for (const Slot &kept : old)
            if (kept.number >= 0)
                place(kept);
    }
    place(slot);
    ++FCount;
}

void DictionaryKeyIndex::place(const Slot &slot)
{
    const size_t mask = FSlots.size() - 1;
    size_t at = slot.hash & mask;
    // Keys are not compared here, so a repeated pair gets a slot of its own. Without a free slot
    // this would never end.
    while (FSlots[at].number >= 0)
        at = (at + 1) & mask;
    FSlots[at] = slot;
}

std::pair<QStringView, QStringView> DictionaryKeyIndex::key(int number) const
{
    return keyAt(FOffsets.at(size_t(number)));
}

void DictionaryKeyIndex::clear()
{
    // A table of moderate size is kept for the next keys: parses of small files clear
    // their word tables file after file.
    constexpr size_t kKeptSlots = size_t(1) << 16;
    if (FSlots.size() <= kKeptSlots) {
        std::fill(FSlots.begin(), FSlots.end(), Slot{});
        FKeys.clear();
        FOffsets.clear();
    } else {
        FSlots = {};
        FKeys = {};
        FOffsets = {};
    }
    FSeveral.clear();
    FCount = 0;
}
