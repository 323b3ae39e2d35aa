#pragma once
// TermSlotTable: which term slots of a compiled pattern each word-dictionary entry can
// fill. One row of bits per entry, indexed by word number, so the search walk answers
// "does this word fill slot k" with one bit test and no text comparison.
//
// Rows exist for the entries present when the table was sized; an entry added later
// (or any number outside the table) fills no slot.

#include <cstddef>
#include <cstdint>
#include <vector>

class TermSlotTable {
public:
    // Sizes the table for `entries` entries of `slots` slots each, all clear.
    void reset(int entries, int slots);
    // Frees the rows.
    void release();

    void add(int entry, int slot)
    {
        FBits[index(entry, slot)] |= bit(slot);
        if (slot == 0)
            FFirstSlot[size_t(entry) / 64] |= bit(entry);
    }
    bool fills(int entry, int slot) const
    {
        return entry >= 0 && entry < FEntries && (FBits[index(entry, slot)] & bit(slot)) != 0;
    }
    // fills(entry, 0), from a table of one bit per entry: the walk asks it for every
    // word, and the small table stays in the processor's cache.
    bool fillsFirst(int entry) const
    {
        return entry >= 0 && entry < FEntries && (FFirstSlot[size_t(entry) / 64] & bit(entry)) != 0;
    }

    // The entries that fill slot 0, in order; at most `most` + 1 of them, so a caller
    // sees when there are more than `most`.
    std::vector<int> firstSlotEntries(std::size_t most) const;

private:
    std::size_t index(int entry, int slot) const
    {
        return std::size_t(entry) * std::size_t(FWordsPerEntry) + std::size_t(slot / 64);
    }
    static std::uint64_t bit(int slot) { return std::uint64_t(1) << (slot % 64); }

    int FEntries = 0;
    int FWordsPerEntry = 0;
    std::vector<std::uint64_t> FBits;
    std::vector<std::uint64_t> FFirstSlot;
};
