#include "core/search/bin_placement.h"

#include "core/search/bin_set.h"

#include <algorithm>

BinPlacement::BinPlacement(const TBinSet &set, bool forwardPreferred) : FForward(forwardPreferred)
{
    for (int i = 0; i < set.Count() && FUsable; ++i) {
        const TBin &bin = set.GetBin(i);
        switch (bin.BinType) {
        case btPrecentage: FUsable = noteFirst(FByPercent, bin.ValFrom, bin.ValTo, i); break;
        case btPosFromBegin: FUsable = noteFirst(FForwardPos, bin.ValFrom, bin.ValFrom, i); break;
        case btPosFromEnd: FUsable = noteFirst(FBackwardPos, bin.ValFrom, bin.ValFrom, i); break;
        case btOther: FOther = i; break;
        }
    }
}

// Marks `bin` at every value from..to not yet taken by an earlier bin. False for
// values below 0 or above kLargestTabled: the tables would be wrong or too large.
bool BinPlacement::noteFirst(std::vector<int> &table, int from, int to, int bin)
{
    if (from > to)
        return true;
    if (from < 0 || to > kLargestTabled)
        return false;
    if (table.size() <= size_t(to))
        table.resize(size_t(to) + 1, -1);
    for (int value = from; value <= to; ++value)
        if (table[size_t(value)] < 0)
            table[size_t(value)] = bin;
    return true;
}

