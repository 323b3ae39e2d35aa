#pragma once
// BinPlacement: the bin of one bin set that a match goes into, found by table look-up
// instead of a pass over the bins. Answers exactly as TBinSet::CorespodingBin for the
// bins and the preferred direction it was built from; the set itself is not kept, so
// the answer goes stale when the set's bins change (a search builds it once a set is
// prepared and uses it until the search ends).

#include <algorithm>
#include <vector>

class TBinSet;

class BinPlacement {
public:
    BinPlacement(const TBinSet &set, bool forwardPreferred);

    // False when a bin's bounds are too large for tables (the caller then asks the set).
    bool usable() const { return FUsable; }
    // The bin index for a match at `percent`, `fromBeginning` and `fromEnd` (counted in
    // the set's unit), or -1.
    int binFor(int percent, int fromBeginning, int fromEnd) const
    {
        // The first bin that holds the percentage or the position of the preferred
        // direction; failing that, a bin of the other direction; failing that, Other.
        const int byPercent = lookUp(FByPercent, percent);
        const int preferred = FForward ? lookUp(FForwardPos, fromBeginning) : lookUp(FBackwardPos, fromEnd);
        if (byPercent >= 0 && preferred >= 0)
            return std::min(byPercent, preferred);
        if (byPercent >= 0 || preferred >= 0)
            return std::max(byPercent, preferred);
        const int secondary = FForward ? lookUp(FBackwardPos, fromEnd) : lookUp(FForwardPos, fromBeginning);
        return secondary >= 0 ? secondary : FOther;
    }

private:
    static constexpr int kLargestTabled = 1 << 16;

    static int lookUp(const std::vector<int> &table, int value)
    {
        return value >= 0 && size_t(value) < table.size() ? table[size_t(value)] : -1;
    }
    static bool noteFirst(std::vector<int> &table, int from, int to, int bin);

    bool FForward = true;
    bool FUsable = true;
    std::vector<int> FByPercent;   // value -> first percentage bin holding it
    std::vector<int> FForwardPos;  // value -> first position-from-beginning bin
    std::vector<int> FBackwardPos; // value -> first position-from-end bin
    int FOther = -1;               // the last Other bin
};
