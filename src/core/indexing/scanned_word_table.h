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

#include <QStringView>
#include <QtGlobal>
#include <vector>

class ScannedWordTable {
public:
    static constexpr int kMaxChars = 26;
    static constexpr size_t kMaxSlots = size_t(1) << 17;

    ScannedWordTable();

    // The word number stored for (word, pos), or -1. `hash` receives the pair's hash
    // for a following store().
    int find(QStringView word, QStringView pos, quint32 &hash) const;
    // Stores the number of a pair that find() did not know, with the hash it gave.
    void store(QStringView word, QStringView pos, quint32 hash, int number);
    // Forgets every pair; the slots are kept.
    void clear();

private:
    static constexpr int kInlineChars = 9;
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

    bool holds(const Slot &slot, QStringView word, QStringView pos, quint32 hash) const;
    void grow();
    Slot &freeSlotFor(quint32 hash);

    std::vector<Slot> FSlots;
    std::vector<char16_t> FText;
    size_t FMask = 0;
    size_t FUsed = 0;
};
