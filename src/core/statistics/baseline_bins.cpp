#include "core/statistics/baseline_bins.h"

#include "core/search/bin_set.h"
#include "core/search/unit_percent.h"

#include <algorithm>

namespace {

constexpr int LastPercent = 100;

// The bin of a match at `percent` in a set of percentage bins only: the first bin
// whose range holds it, as both the placement table and CorespodingBin find it.
int percentageBinOf(const TBinSet &set, int percent)
{
    for (int i = 0; i < set.Count(); ++i) {
        const TBin &bin = set.GetBin(i);
        if (bin.ValFrom <= percent && percent <= bin.ValTo)
            return i;
    }
    return -1;
}

// The words of a sentence of position bins: near its ends one look-up per word; in
// between no position bin can hold a word, so they all go where the first of them goes.
void countSentenceByPositions(BaselineBins &bins, int words, int sign)
{
    const int head = std::min(words, std::max(0, bins.shape().lastFromBeginning));
    const int tailStart = std::max(head + 1, words - std::max(0, bins.shape().lastFromEnd) + 1);
    for (int position = 1; position <= head; ++position)
        bins.add(1, position, words - position + 1, sign);
    if (tailStart - head - 1 > 0)
        bins.add(1, head + 1, words - head, qint64(sign) * (tailStart - head - 1));
    for (int position = tailStart; position <= words; ++position)
        bins.add(1, position, words - position + 1, sign);
}

} // namespace

BinShape shapeOfBins(const TBinSet &set)
{
    BinShape shape;
    const std::vector<TBin> &bins = set.BinList();
    auto isPercentage = [](const TBin &bin) { return bin.BinType == btPrecentage; };
    shape.byPercent = std::any_of(bins.begin(), bins.end(), isPercentage);
    shape.percentOnly = shape.byPercent && std::all_of(bins.begin(), bins.end(), isPercentage);
    for (const TBin &bin : bins) {
        if (bin.BinType == btPosFromBegin)
            shape.lastFromBeginning = std::max(shape.lastFromBeginning, bin.ValFrom);
        else if (bin.BinType == btPosFromEnd)
            shape.lastFromEnd = std::max(shape.lastFromEnd, bin.ValFrom);
    }
    if (shape.percentOnly) {
        for (int percent = 1; percent <= LastPercent; ++percent) {
            const int bin = percentageBinOf(set, percent);
            if (shape.percentRuns.empty() || shape.percentRuns.back().second != bin)
                shape.percentRuns.emplace_back(percent, bin);
        }
    }
    return shape;
}

BaselineBins::BaselineBins(BaselineTarget target, const BinShape &shape, std::vector<qint64> &counts)
    : FSet(*target.set), FPlacement(target.placement), FCounts(counts),
      FUseSentences(target.set->Kind != bskSentence), FShape(shape)
{
}

int BaselineBins::binOf(int percent, int fromBeginning, int fromEnd) const
{
    if (FPlacement)
        return FPlacement->binFor(percent, fromBeginning, fromEnd);
    TMatch word;
    word.Percent = percent;
    word.WordsFromBeginning = word.SentecesFromBeginning = fromBeginning;
    word.WordsFromEnd = word.SentecesFromEnd = fromEnd;
    return FSet.CorespodingBin(word, FUseSentences);
}

PercentSweep::PercentSweep(const BinShape &shape, qint64 unitWords)
    : FRuns(shape.percentRuns), FUnitWords(unitWords), FBegin(startOf(0)), FNext(startOf(1))
{
}

void PercentSweep::add(BaselineBins &bins, qint64 first, qint64 last, qint64 sign)
{
    while (FRun < FRuns.size() && FNext <= first)
        nextRun();
    while (FRun < FRuns.size() && FBegin <= last) {
        const qint64 from = std::max(first, FBegin);
        const qint64 to = std::min(last, FNext - 1);
        if (to >= from)
            bins.addToBin(FRuns[FRun].second, sign * (to - from + 1));
        if (FNext - 1 >= last)
            break;
        nextRun();
    }
}

// The first position of run `run`; one past the unit for the run after the last.
qint64 PercentSweep::startOf(size_t run) const
{
    if (run >= FRuns.size())
        return FUnitWords + 1;
    // A unit of one word has Percent 1: the first run takes it.
    if (FUnitWords < 2)
        return run == 0 ? 1 : 2;
    const qint64 below = FRuns[run].first - 1;
    return 1 + (below * (FUnitWords - 1) + 99) / 100;
}

void PercentSweep::nextRun()
{
    ++FRun;
    FBegin = FNext;
    FNext = startOf(FRun + 1);
}

void countSentenceWords(BaselineBins &bins, int words, int sign)
{
    if (bins.shape().percentOnly) {
        PercentSweep(bins.shape(), words).add(bins, 1, words, sign);
    } else if (!bins.shape().byPercent) {
        countSentenceByPositions(bins, words, sign);
    } else {
        for (int position = 1; position <= words; ++position)
            bins.add(PercentOfPosition(position, words), position, words - position + 1, sign);
    }
}

std::vector<std::pair<int, qint64>> sentenceBins(BaselineTarget target, const BinShape &shape, int words)
{
    std::vector<qint64> counts(size_t(target.set->Count()), 0);
    BaselineBins bins(target, shape, counts);
    countSentenceWords(bins, words, 1);
    std::vector<std::pair<int, qint64>> entry;
    for (size_t bin = 0; bin < counts.size(); ++bin)
        if (counts[bin] != 0)
            entry.emplace_back(int(bin), counts[bin]);
    if (entry.empty())
        entry.emplace_back(-1, 0);
    return entry;
}
