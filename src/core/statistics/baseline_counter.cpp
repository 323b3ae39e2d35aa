#include "core/statistics/baseline_counter.h"

#include "core/search/bin_set.h"
#include "core/search/unit_percent.h"

#include <algorithm>

namespace {

using BinShape = BaselineCounter::BinShape;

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

BinShape shapeFromBins(const TBinSet &set)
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

// Adds words to the baseline of one target, finding a place's bin as the search finds
// a match's.
class BaselineBins {
public:
    // Counts into `counts` (the set's baseline, or a scratch list of the same size).
    BaselineBins(BaselineCounter::Target target, const BinShape &shape, std::vector<qint64> &counts)
        : FSet(*target.set), FPlacement(target.placement), FCounts(counts),
          FUseSentences(target.set->Kind != bskSentence), FShape(shape)
    {
    }

    const BinShape &shape() const { return FShape; }

    int binOf(int percent, int fromBeginning, int fromEnd) const
    {
        if (FPlacement)
            return FPlacement->binFor(percent, fromBeginning, fromEnd);
        TMatch word;
        word.Percent = percent;
        word.WordsFromBeginning = word.SentecesFromBeginning = fromBeginning;
        word.WordsFromEnd = word.SentecesFromEnd = fromEnd;
        return FSet.CorespodingBin(word, FUseSentences);
    }

    void addToBin(int bin, qint64 words)
    {
        if (bin >= 0 && size_t(bin) < FCounts.size())
            FCounts[size_t(bin)] += words;
    }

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

// Splits stretches of positions in a unit among percentage bins without a Percent
// per word: the Percent grows with the position, so each run of Percents that goes
// to one bin covers one stretch of positions. The Percent of position p (of W) is at
// least t exactly from p = 1 + ceil((t - 1)(W - 1) / 100) on (PercentOfPosition).
class PercentSweep {
public:
    PercentSweep(const BinShape &shape, qint64 unitWords)
        : FRuns(shape.percentRuns), FUnitWords(unitWords), FBegin(startOf(0)), FNext(startOf(1))
    {
    }

    // Positions `first` to `last` of the unit; calls must come in ascending order.
    void add(BaselineBins &bins, qint64 first, qint64 last, qint64 sign)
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

private:
    // The first position of run `run`; one past the unit for the run after the last.
    qint64 startOf(size_t run) const
    {
        if (run >= FRuns.size())
            return FUnitWords + 1;
        // A unit of one word has Percent 1: the first run takes it.
        if (FUnitWords < 2)
            return run == 0 ? 1 : 2;
        const qint64 below = FRuns[run].first - 1;
        return 1 + (below * (FUnitWords - 1) + 99) / 100;
    }

    void nextRun()
    {
        ++FRun;
        FBegin = FNext;
        FNext = startOf(FRun + 1);
    }

    const std::vector<std::pair<int, int>> &FRuns;
    qint64 FUnitWords;
    size_t FRun = 0;
    qint64 FBegin;   // first position of the current run
    qint64 FNext;    // first position of the next run
};

// Whether a place `fromBeginning` / `fromEnd` lies beyond every position bin, where
// only an Other bin (or none) can take it.
bool beyondPositionBins(const BinShape &shape, qint64 fromBeginning, qint64 fromEnd)
{
    return fromBeginning > shape.lastFromBeginning && fromEnd > shape.lastFromEnd;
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

// Each word of a sentence of `words` words by its place in the sentence.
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

// Sentences of this many words or more are counted word by word instead of from
// BinShape::bySentenceLength.
constexpr int LongestRememberedSentence = 1024;

// What a sentence of `words` words gives each bin, as (bin, words) pairs; never empty,
// so an entry that is filled can be told from one that is not.
std::vector<std::pair<int, qint64>> sentenceBins(BaselineCounter::Target target, const BinShape &shape, int words)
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

} // namespace

void BaselineCounter::startSearch(bool enabled)
{
    FEnabled = enabled;
    FShapes.clear();
    FLastShape.fill({nullptr, nullptr});
}

void BaselineCounter::prepare(TBinSet &set)
{
    set.Baseline.binWords.clear();
    if (!FEnabled)
        return;
    set.Baseline.binWords.assign(size_t(set.Count()), 0);
    FShapes[&set] = std::make_unique<BinShape>(shapeFromBins(set));
}

BinShape &BaselineCounter::shapeOf(const TBinSet &set)
{
    auto &last = FLastShape.at(size_t(std::clamp<int>(set.Kind, 0, 3)));
    if (last.first != &set) {
        std::unique_ptr<BinShape> &shape = FShapes[&set];
        if (!shape)
            shape = std::make_unique<BinShape>(shapeFromBins(set));
        last = {&set, shape.get()};
    }
    return *last.second;
}

void BaselineCounter::startFile()
{
    FSentences.clear();
    FParagraphStart = FSectionStart = 0;
}

// Every sentence of one length gives the same bins the same words, so each length is
// worked out once per set.
void BaselineCounter::countSentence(Target target, int words, int sign)
{
    BinShape &shape = shapeOf(*target.set);
    std::vector<qint64> &counts = target.set->Baseline.binWords;
    BaselineBins bins(target, shape, counts);
    if (words >= LongestRememberedSentence) {
        countSentenceWords(bins, words, sign);
        return;
    }
    if (shape.bySentenceLength.size() <= size_t(words))
        shape.bySentenceLength.resize(size_t(words) + 1);
    std::vector<std::pair<int, qint64>> &entry = shape.bySentenceLength[size_t(words)];
    if (entry.empty())
        entry = sentenceBins(target, shape, words);
    for (const auto &[bin, binWords] : entry)
        bins.addToBin(bin, sign * binWords);
}

void BaselineCounter::sentenceClosed(int words, bool counted, Target sentenceSet)
{
    if (!FEnabled)
        return;
    FSentences.push_back({words, counted});
    if (counted && sentenceSet.set)
        countSentence(sentenceSet, words, +1);
}

void BaselineCounter::paragraphExcluded(Target sentenceSet)
{
    if (!FEnabled)
        return;
    for (size_t i = FParagraphStart; i < FSentences.size(); ++i) {
        Sentence &sentence = FSentences[i];
        if (sentence.counted && sentenceSet.set)
            countSentence(sentenceSet, sentence.words, -1);
        sentence.counted = false;
    }
}

void BaselineCounter::paragraphClosed(Target paragraphSet)
{
    if (!FEnabled)
        return;
    countUnit(FParagraphStart, paragraphSet);
    FParagraphStart = FSentences.size();
}

void BaselineCounter::sectionClosed(Target sectionSet)
{
    if (!FEnabled)
        return;
    countUnit(FSectionStart, sectionSet);
    FSectionStart = FParagraphStart = FSentences.size();
}

void BaselineCounter::textClosed(Target textSet)
{
    if (!FEnabled)
        return;
    countUnit(0, textSet);
}

// A word of such a unit stands where a match on it would: its sentence's number from
// the unit's beginning and end, and the Percent of its word position in the unit.
void BaselineCounter::countUnit(size_t first, Target target)
{
    if (!target.set || first >= FSentences.size())
        return;
    BaselineBins bins(target, shapeOf(*target.set), target.set->Baseline.binWords);
    const auto begin = FSentences.begin() + qsizetype(first);
    const int sentences = int(FSentences.end() - begin);
    qint64 unitWords = 0;
    for (auto it = begin; it != FSentences.end(); ++it)
        unitWords += it->words;
    PercentSweep sweep(bins.shape(), unitWords);
    qint64 wordsBefore = 0;
    qint64 middleWords = 0;  // of sentences beyond every position bin
    int number = 1;
    for (auto it = begin; it != FSentences.end(); ++it, ++number) {
        const int fromEnd = sentences - number + 1;
        if (!it->counted) {
            // Only its place counts.
        } else if (bins.shape().percentOnly) {
            sweep.add(bins, wordsBefore + 1, wordsBefore + it->words, 1);
        } else if (!bins.shape().byPercent && beyondPositionBins(bins.shape(), number, fromEnd)) {
            middleWords += it->words;
        } else if (!bins.shape().byPercent) {
            bins.add(1, number, fromEnd, it->words);
        } else {
            for (qint64 word = 1; word <= it->words; ++word)
                bins.add(PercentOfPosition(wordsBefore + word, unitWords), number, fromEnd, 1);
        }
        wordsBefore += it->words;
    }
    if (middleWords > 0)
        bins.add(1, bins.shape().lastFromBeginning + 1, bins.shape().lastFromEnd + 1, middleWords);
}

void BaselineCounter::partCounted(TBinSet *set, const QString &name, qint64 words, qint64 matches) const
{
    if (FEnabled && set)
        set->Baseline.parts.push_back({name, words, matches});
}
