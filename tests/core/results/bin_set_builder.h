#pragma once
// Builds bin sets for the results tests directly, without an index or a search.

#include "core/search/bin_set.h"

#include <QStringList>
#include <vector>

struct BinSpec {
    TBinType type;
    int from;
    int to;
    int count;   // number of (empty) matches put into the bin
};

inline TBinSet makeBinSet(const std::vector<BinSpec> &specs)
{
    TBinSet set;
    if (specs.empty())
        return set;
    set.PrepareBinsFromString(QStringList(qsizetype(specs.size()), QStringLiteral("1")).join(u' '));
    for (size_t i = 0; i < specs.size(); ++i) {
        TBin &bin = set.GetBin(int(i));
        bin.BinType = specs[i].type;
        bin.ValFrom = specs[i].from;
        bin.ValTo = specs[i].to;
        for (int m = 0; m < specs[i].count; ++m)
            bin.AddMatch(TMatch());
    }
    return set;
}

// Position bins from the beginning (1, 2, 3, ...) holding the given counts.
inline TBinSet binSetWithCounts(const std::vector<int> &counts)
{
    std::vector<BinSpec> specs;
    for (size_t i = 0; i < counts.size(); ++i)
        specs.push_back({btPosFromBegin, int(i) + 1, -1, counts[i]});
    return makeBinSet(specs);
}
