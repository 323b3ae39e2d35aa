#pragma once
// BinPlacement: the bin of one bin set that a match goes into, found by table look-up
// instead of a pass over the bins. Answers exactly as TBinSet::CorespodingBin for the
// bins and the preferred direction it was built from; the set itself is not kept, so
// the answer goes stale when the set's bins change (a search builds it once a set is
// prepared and uses it until the search ends).

#include <vector>

class TBinSet;

class BinPlacement {
public:
    BinPlacement(const TBinSet &set, bool forwardPreferred);

    // False when a bin's bounds are too large for tables (the caller then asks the set).
    bool usable() const { return FUsable; }
    // The bin index for a match at `percent`, `fromBeginning` and `fromEnd` (counted in
    // the set's unit), or -1.
    int binFor(int percent, int fromBeginning, int fromEnd) const;

private:
    static constexpr int kLargestTabled = 1 << 16;

    static int lookUp(const std::vector<int> &table, int value);
    static bool noteFirst(std::vector<int> &table, int from, int to, int bin);

    bool FForward = true;
    bool FUsable = true;
    std::vector<int> FByPercent;   // value -> first percentage bin holding it
    std::vector<int> FForwardPos;  // value -> first position-from-beginning bin
    std::vector<int> FBackwardPos; // value -> first position-from-end bin
    int FOther = -1;               // the last Other bin
};
