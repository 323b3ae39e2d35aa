/*
 * Sizes and frees the bit rows; 65 slots take two 64-bit words per entry.
 */
#include "core/search/term_slot_table.h"

void TermSlotTable::reset(int entries, int slots)
{
    FEntries = slots > 0 ? entries : 0;
    FWordsPerEntry = (slots + 63) / 64;
    FBits.assign(size_t(FEntries) * size_t(FWordsPerEntry), 0);
    FFirstSlot.assign((size_t(FEntries) + 63) / 64, 0);
}

void TermSlotTable::release()
{
    FEntries = 0;
    FWordsPerEntry = 0;
    // Swapping hands the memory back; clear() would keep the capacity.
    std::vector<std::uint64_t>().swap(FBits);
    std::vector<std::uint64_t>().swap(FFirstSlot);
}
