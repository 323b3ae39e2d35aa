#pragma once
// ScannedWordTable: a number for every (word, part of speech) pair met so far, keyed
// by the pair's text as it stands in the scanned buffer (before decoding and case
// folding). Most words of a text repeat, so a repeated word costs one hash and one
// probe here, without decoding, folding or a dictionary look-up.
//
// What the numbers mean is the owner's business; scanned text turns into a pair only
// for one encoding and one case setting, so the owner clears the table when those
// change (FileWordNumbers).
//
// A look-up is a cache miss into the slots for most words, so a slot holds the
// characters of a short pair itself (up to kInlineChars; two slots to a cache line) and
// only longer keys lie in one arena beside them. Only short pairs are kept (at most
// kMaxChars characters together); longer ones are simply not stored. The table grows
// with the vocabulary up to kMaxSlots slots (4 MB); past that, new pairs are not
// stored and take the dictionary path each time. Allocation happens only when the
// table grows.

#include "core/indexing/dictionary_key_index.h"

#include <QStringView>
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <vector>

class ScannedWordTable {
public:
    static constexpr int kMaxChars = 26;
    static constexpr size_t kMaxSlots = size_t(1) << 17;

    ScannedWordTable();

    // A word of at most kShortUnits units without a part of speech, as a scanner that
    // reads a text eight units at a time holds it: units 0-3 and 4-7 as two
    // little-endian 64-bit numbers, zero past the word's end, and its length.
    static constexpr int kShortUnits = 8;
    struct ShortWord {
        quint64 low = 0;
        quint64 high = 0;
        int length = 0;
    };
    // The short word whose first eight units (its own and any after it) are `low`
    // and `high`: the units past `length` cut off.
    static ShortWord shortWord(quint64 low, quint64 high, int length)
    {
        const int lowBits = 16 * std::min(length, 4);
        const int highBits = 16 * std::max(length - 4, 0);
        // Shifts by less than 64 only: a mask of all four units is not shifted.
        const quint64 lowMask = lowBits == 64 ? ~quint64(0) : (quint64(1) << lowBits) - 1;
        const quint64 highMask = highBits == 64 ? ~quint64(0) : (quint64(1) << highBits) - 1;
        return {low & lowMask, high & highMask, length};
    }
    static ShortWord shortWord(QStringView word)
    {
        char16_t units[8] = {};
        std::copy(word.utf16(), word.utf16() + word.size(), units);
        quint64 low, high;
        std::memcpy(&low, units, sizeof low);
        std::memcpy(&high, units + 4, sizeof high);
        return {low, high, int(word.size())};
    }

    // The table's own hash of (word, pos), lighter than the dictionary's: every word of
    // a text is looked up here, most without a part of speech. The last shifts bring
    // the high bits, which depend on every character, down to the low bits that choose
    // the slot.
    static quint32 hashOf(QStringView word, QStringView pos)
    {
        if (pos.isEmpty() && word.size() <= kShortUnits)
            return hashOf(shortWord(word));
        quint64 hash = mixWordText(0x243F6A8885A308D3ULL, word);
        if (!pos.isEmpty())
            hash = mixWordText(hash, pos);
        return quint32(hash ^ (hash >> 32));
    }
    // The same for a short word: two multiplications side by side, no loop, then a
    // fold and a third that bring bits of every unit down to the low bits. The length
    // goes into the top bits of the first four units, where letters seldom differ.
    static quint32 hashOf(const ShortWord &word)
    {
        quint64 hash = ((word.low ^ 0x243F6A8885A308D3ULL ^ quint64(word.length) << 59) * 0x9E3779B97F4A7C15ULL)
            ^ (word.high * 0xC2B2AE3D27D4EB4FULL);
        hash ^= hash >> 32;
        hash *= 0x165667B19E3779F9ULL;
        return quint32(hash ^ (hash >> 29));
    }
    // Starts loading the slot where a look-up of `hash` begins, so that a scanner that
    // knows its next word's hash early does not wait for that slot when it looks the
    // word up: the slots of rare words are seldom in the cache.
    void prefetch(quint32 hash) const { __builtin_prefetch(&FSlots[hash & FMask]); }
    // The number in the slot where a look-up of `hash` begins (-1: free), whatever pair
    // it holds: a guess at the look-up's answer, for prefetching what goes with it.
    int firstNumber(quint32 hash) const { return FSlots[hash & FMask].number; }

    // The word number stored for (word, pos), or -1. `hash` receives the pair's hash
    // for a following store().
    int find(QStringView word, QStringView pos, quint32 &hash) const
    {
        hash = hashOf(word, pos);
        return findHashed(word, pos, hash);
    }
    // The same for a pair whose hash (hashOf) is known. Most look-ups end at the first
    // slot, inline.
    int findHashed(QStringView word, QStringView pos, quint32 hash) const
    {
        const size_t at = hash & FMask;
        const Slot &slot = FSlots[at];
        if (slot.number < 0)
            return -1;
        return holds(slot, word, pos, hash) ? slot.number : findAfter(at, word, pos, hash);
    }
    // The same for a short word: each slot is compared in two 64-bit steps, since a
    // short word always lies in the slot itself.
    int findShort(const ShortWord &shortForm, quint32 hash) const
    {
        for (size_t at = hash & FMask;; at = (at + 1) & FMask) {
            const Slot &slot = FSlots[at];
            if (slot.number < 0)
                return -1;
            quint64 low, high;
            std::memcpy(&low, slot.text, sizeof low);
            std::memcpy(&high, slot.text + 4, sizeof high);
            if (slot.hash == hash && slot.wordLength == shortForm.length && slot.posLength == 0
                && low == shortForm.low && high == shortForm.high)
                return slot.number;
        }
    }
    // Stores the number of a pair that find() did not know, with the hash it gave.
    void store(QStringView word, QStringView pos, quint32 hash, int number);
    // Forgets every pair; the slots are kept.
    void clear();

private:
    static constexpr int kInlineChars = 9;
    // A short word, read from a slot as eight units, lies whole in the slot, zeros after it.
    static_assert(kShortUnits < kInlineChars);
    struct alignas(32) Slot {
        quint32 hash = 0;
        qint32 number = -1;  // -1: free
        // The word's characters, the part of speech's after them: here when they fit,
        // otherwise in FText from `offset` on.
        quint32 offset = 0;
        quint8 wordLength = 0;
        quint8 posLength = 0;
        char16_t text[kInlineChars] = {};
    };
    static_assert(sizeof(Slot) == 32, "two slots to a cache line");
    const char16_t *textOf(const Slot &slot) const
    {
        return slot.wordLength + slot.posLength <= kInlineChars ? slot.text : FText.data() + slot.offset;
    }

    bool holds(const Slot &slot, QStringView word, QStringView pos, quint32 hash) const
    {
        if (slot.hash != hash || slot.wordLength != word.size() || slot.posLength != pos.size())
            return false;
        const char16_t *text = textOf(slot);
        return sameUnits(text, word.utf16(), word.size()) && sameUnits(text + word.size(), pos.utf16(), pos.size());
    }
    // Words are short: a plain loop beats a call to memcmp.
    static bool sameUnits(const char16_t *a, const char16_t *b, qsizetype count)
    {
        for (qsizetype i = 0; i < count; ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    int findAfter(size_t first, QStringView word, QStringView pos, quint32 hash) const;
    void grow();
    Slot &freeSlotFor(quint32 hash);

    std::vector<Slot> FSlots;
    std::vector<char16_t> FText;
    size_t FMask = 0;
    size_t FUsed = 0;
};
