#pragma once
// Finding the bins of many words at once for the all-words baseline (BaselineCounter).
// A word is placed as a one-word match at its place would be; these helpers reach the
// same bins without a look-up per word where the bins allow it:
//   - percentage bins: the Percent grows with the position, so a unit's words fall
//     into the bins in runs of positions (PercentSweep);
//   - position bins: every place beyond all position bins goes to one bin (Other, or
//     none), so only places near a unit's ends need a look-up each;
//   - a set mixing both kinds: one look-up per word.

#include "core/search/bin_placement.h"

#include <QtGlobal>

#include <utility>
#include <vector>

class TBinSet;

// Where a closed unit's words go: the bin set of that unit's matches (null when that
// distribution is not computed) and its placement table (null: the set's own
// CorespodingBin decides, as it does for the matches).
struct BaselineTarget {
    TBinSet *set = nullptr;
    const BinPlacement *placement = nullptr;
};

// How a set's bins depend on a word's place, worked out once per set.
struct BinShape {
    bool byPercent = false;      // some bin is a percentage bin
    bool percentOnly = false;    // every bin is, so the Percent alone decides
    // With percentOnly: (first Percent, bin or -1) for each run of Percents 1..100 that
    // go to the same bin, in ascending order.
    std::vector<std::pair<int, int>> percentRuns;
    // The largest positions that position bins name; beyond both, every place goes to
    // the same bin (Other, or none).
    int lastFromBeginning = 0;
    int lastFromEnd = 0;
    // Per sentence length: the words such a sentence gives each bin, as (bin, words);
    // filled by BaselineCounter as lengths occur.
    std::vector<std::vector<std::pair<int, qint64>>> bySentenceLength;
};

BinShape shapeOfBins(const TBinSet &set);

// Adds `words` to bin `bin` of `counts`; bin -1 (no bin takes the place) is ignored.
inline void addToBin(std::vector<qint64> &counts, int bin, qint64 words)
{
    if (bin >= 0 && size_t(bin) < counts.size())
        counts[size_t(bin)] += words;
}

// Adds words to a target's bins, finding a place's bin as the search finds a match's.
class BaselineBins {
public:
    // Counts into `counts` (the set's baseline, or a scratch list of the same size).
    BaselineBins(BaselineTarget target, const BinShape &shape, std::vector<qint64> &counts);

    const BinShape &shape() const { return FShape; }
    int binOf(int percent, int fromBeginning, int fromEnd) const;
    void addToBin(int bin, qint64 words) { ::addToBin(FCounts, bin, words); }
    void add(int percent, int fromBeginning, int fromEnd, qint64 words)
    {
        addToBin(binOf(percent, fromBeginning, fromEnd), words);
    }

private:
    const TBinSet &FSet;
    const BinPlacement *FPlacement;
    std::vector<qint64> &FCounts;
    bool FUseSentences;
    const BinShape &FShape;
};

// Splits stretches of positions in a unit of percentage bins (percentOnly) among the
// bins without a Percent per word. The Percent of position p (of W) is at least t
// exactly from p = 1 + ceil((t - 1)(W - 1) / 100) on (PercentOfPosition), so each run
// of Percents covers one stretch of positions.
class PercentSweep {
public:
    PercentSweep(const BinShape &shape, qint64 unitWords);

    // Positions `first` to `last` of the unit; calls must come in ascending order.
    void add(BaselineBins &bins, qint64 first, qint64 last, qint64 sign);

private:
    qint64 startOf(size_t run) const;
    void nextRun();

    const std::vector<std::pair<int, int>> &FRuns;
    qint64 FUnitWords;
    size_t FRun = 0;
    qint64 FBegin;   // first position of the current run
    qint64 FNext;    // first position of the next run
};

// Whether a place lies beyond every position bin, where only an Other bin (or none)
// can take it.
inline bool beyondPositionBins(const BinShape &shape, qint64 fromBeginning, qint64 fromEnd)
{
    return fromBeginning > shape.lastFromBeginning && fromEnd > shape.lastFromEnd;
}

// Each word of a sentence of `words` words by its place in the sentence; `sign` -1
// takes them back out.
void countSentenceWords(BaselineBins &bins, int words, int sign);

// What a sentence of `words` words gives each bin of `target`, as (bin, words) pairs;
// never empty, so a remembered entry can be told from one not yet worked out.
std::vector<std::pair<int, qint64>> sentenceBins(BaselineTarget target, const BinShape &shape, int words);
