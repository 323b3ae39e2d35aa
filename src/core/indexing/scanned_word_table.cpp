/*
 * Looks up and stores pairs in an open-addressing hash table. A probe starts at the slot the hash
 * selects and steps on by one, wrapping through FMask, until it meets the pair or a free slot.
 * That works only while the slot count is a power of two and some slots stay free, which store()
 * ensures by growing or declining before it fills one.
 */
#include "core/indexing/scanned_word_table.h"

#include "core/indexing/dictionary_key_index.h"

#include <algorithm>


namespace {

constexpr size_t kFirstSlots = 1024;

} // namespace

ScannedWordTable::ScannedWordTable() : FSlots(kFirstSlots), FMask(kFirstSlots - 1) {}

// The probe on from the slot after `first`, which holds another pair. At most three
// quarters of the slots are used, so the probe meets a free slot soon; the slots it
// passes mostly share its cache line.
int ScannedWordTable::findAfter(size_t first, QStringView word, QStringView pos, quint32 hash) const
{
    for (size_t at = (first + 1) & FMask;; at = (at + 1) & FMask) {
        const Slot &slot = FSlots[at];
        if (slot.number < 0)
            return -1;
        if (holds(slot, word, pos, hash))
            return slot.number;
    }
}

void ScannedWordTable::store(QStringView word, QStringView pos, quint32 hash, int number)
{
    if (word.size() + pos.size() > kMaxChars)
        return;
    // With 1024 slots the 768th pair still fits (4 * 768 = 3 * 1024) and the 769th doubles the
    // table. The slot is chosen after this step because growing changes FMask.
    if (4 * (FUsed + 1) > 3 * FSlots.size()) {
        if (FSlots.size() >= kMaxSlots)
            return;
        grow();
    }
    Slot &slot = freeSlotFor(hash);
    slot.hash = hash;
    slot.number = number;
    slot.wordLength = quint8(word.size());
    slot.posLength = quint8(pos.size());
    if (word.size() + pos.size() <= kInlineChars) {
        std::copy(word.utf16(), word.utf16() + word.size(), slot.text);
        std::copy(pos.utf16(), pos.utf16() + pos.size(), slot.text + word.size());
    } else {
        slot.offset = quint32(FText.size());
        FText.insert(FText.end(), word.utf16(), word.utf16() + word.size());
        FText.insert(FText.end(), pos.utf16(), pos.utf16() + pos.size());
    }
    ++FUsed;
}

void ScannedWordTable::clear()
{
    // Resetting whole slots also zeroes their text, which findShort() compares beyond a word's
    // end.
    std::fill(FSlots.begin(), FSlots.end(), Slot{});
    FText.clear();
    FUsed = 0;
}

ScannedWordTable::Slot &ScannedWordTable::freeSlotFor(quint32 hash)
{
    size_t at = hash & FMask;
    while (FSlots[at].number >= 0)
        at = (at + 1) & FMask;
    return FSlots[at];
}

void ScannedWordTable::grow()
{
    std::vector<Slot> old(2 * FSlots.size());
    old.swap(FSlots);
    FMask = FSlots.size() - 1;
    // Offsets into FText stay valid, since only the slots move.
    for (const Slot &kept : old)
        if (kept.number >= 0)
            freeSlotFor(kept.hash) = kept;
}
