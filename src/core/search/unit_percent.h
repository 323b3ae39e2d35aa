#pragma once
// The Percent of a position in a unit: where the word at `position` (from 1) stands in a
// unit of `words` words. The first word is 1, the last 100, the middle word of three 51;
// a unit of fewer than two words gives 1. Whole numbers throughout, so no rounding
// moves a position across a bin edge. Matches and the all-words baseline both use it,
// so a word and a match at the same place always fall into the same bin.

#include <QtGlobal>

#include <algorithm>

inline int PercentOfPosition(qint64 position, qint64 words)
{
    if (words < 2)
        return 1;
    // A search works this out for every match and level: units of fewer than 20 million
    // words divide in 32 bits, which is several times faster.
    constexpr qint64 ThirtyTwoBits = 20000000;
    if (words < ThirtyTwoBits && position >= 1 && position <= words)
        return std::min(int(quint32(position - 1) * 100u / quint32(words - 1)) + 1, 100);
    const qint64 percent = (position - 1) * 100 / (words - 1) + 1;
    return int(std::clamp<qint64>(percent, 1, 100));
}
