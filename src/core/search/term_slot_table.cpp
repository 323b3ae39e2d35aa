/*
 * Sizes, frees and scans the bit rows that the inline methods of the class set and test.
 */
#include "core/search/term_slot_table.h"

#include <bit>

void TermSlotTable::reset(int entries, int slots)
{
    FEntries = slots > 0 ? entries : 0;
    // Rounded up: 64 slots take one word, 65 take two.
    FWordsPerEntry = (slots + 63) / 64;
    FBits.assign(size_t(FEntries) * size_t(FWordsPerEntry), 0);
    FFirstSlot.assign((size_t(FEntries) + 63) / 64, 0);
}

void TermSlotTable::release()
{
    FEntries = 0;
    FWordsPerEntry = 0;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<std::uint64_t>().swap(FBits);
    std::vector<std::uint64_t>().swap(FFirstSlot);
}

std::vector<int> TermSlotTable::firstSlotEntries(std::size_t most) const
{
    std::vector<int> entries;
    for (size_t word = 0; word < FFirstSlot.size(); ++word) {
        // Each step clears the lowest set bit, so entries come out in ascending order.
        for (std::uint64_t bits = FFirstSlot[word]; bits != 0; bits &= bits - 1) {
            entries.push_back(int(word * 64) + std::countr_zero(bits));
            if (entries.size() > most)
                return entries;
        }
    }
    return entries;
}
