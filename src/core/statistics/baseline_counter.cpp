#include "core/statistics/baseline_counter.h"

#include "core/search/bin_set.h"
#include "core/search/unit_percent.h"

#include <algorithm>

namespace {

// Sentences of this many words or more are counted word by word instead of from
// BinShape::bySentenceLength.
constexpr int LongestRememberedSentence = 1024;

} // namespace

void BaselineCounter::startSearch(bool enabled)
{
    // FSentences and the two start marks stay as they are here; startFile resets them.
    FEnabled = enabled;
    FShapes.clear();
    FLastShape.fill({nullptr, nullptr});
}

void BaselineCounter::forgetSets()
{
    FLastShape.fill({nullptr, nullptr});
}

void BaselineCounter::prepare(TBinSet &set)
{
    set.Baseline.binWords.clear();
    if (!FEnabled)
        return;
    set.Baseline.binWords.assign(size_t(set.Count()), 0);
    // The set may stand where a set with other bins stood.
    for (auto &last : FLastShape)
        if (last.first == &set)
            last = {nullptr, nullptr};
}

namespace {

std::vector<std::array<int, 3>> binLayout(const TBinSet &set)
{
    std::vector<std::array<int, 3>> layout;
    layout.reserve(size_t(set.Count()));
    for (const TBin &bin : set.BinList())
        layout.push_back({int(bin.BinType), bin.ValFrom, bin.ValTo});
    return layout;
}

bool sameBins(const std::vector<std::array<int, 3>> &layout, const TBinSet &set)
{
    const std::vector<TBin> &bins = set.BinList();
    return layout.size() == bins.size()
        && std::equal(layout.begin(), layout.end(), bins.begin(), [](const std::array<int, 3> &kept, const TBin &bin) {
               return kept == std::array<int, 3>{int(bin.BinType), bin.ValFrom, bin.ValTo};
           });
}

} // namespace

// The bins decide where a unit's words go (kind: whether positions count words or
// sentences), so sets of the same kind and bins share what was worked out for them.
BinShape &BaselineCounter::shapeOf(const TBinSet &set)
{
    auto &last = FLastShape.at(size_t(std::clamp<int>(set.Kind, 0, 3)));
    if (last.first == &set)
        return *last.second;
    auto kept = std::find_if(FShapes.begin(), FShapes.end(), [&](const KeptShape &shape) {
        return shape.kind == int(set.Kind) && sameBins(shape.bins, set);
    });
    if (kept == FShapes.end()) {
        FShapes.push_back({int(set.Kind), binLayout(set), std::make_unique<BinShape>(shapeOfBins(set))});
        kept = FShapes.end() - 1;
    }
    last = {&set, kept->shape.get()};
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
    if (words >= LongestRememberedSentence) {
        BaselineBins bins(target, shape, counts);
        countSentenceWords(bins, words, sign);
        return;
    }
    if (shape.bySentenceLength.size() <= size_t(words))
        shape.bySentenceLength.resize(size_t(words) + 1);
    std::vector<std::pair<int, qint64>> &entry = shape.bySentenceLength[size_t(words)];
    if (entry.empty())
        entry = sentenceBins(target, shape, words);
    // With sign -1 the same remembered pairs are subtracted, so taking a sentence out exactly
    // undoes adding it. A pair of bin 2 and 3 words takes 3 from bin 2.
    for (const auto &[bin, binWords] : entry)
        addToBin(counts, bin, sign * binWords);
}

void BaselineCounter::sentenceClosed(int words, bool counted, Target sentenceSet)
{
    if (!FEnabled)
        return;
    FSentences.push_back({words, counted});
    if (counted && sentenceSet.set)
        countSentence(sentenceSet, words, +1);
}

// Expects the set into which the paragraph's sentences were counted. FParagraphStart does not move
// here; closing the paragraph or section does that.
void BaselineCounter::paragraphExcluded(Target sentenceSet)
{
    if (!FEnabled)
        return;
    for (size_t i = FParagraphStart; i < FSentences.size(); ++i) {
        Sentence &sentence = FSentences[i];
        if (sentence.counted && sentenceSet.set)
            countSentence(sentenceSet, sentence.words, -1);
        // Clearing the flag stops a repeated call from subtracting twice, while the record still
        // holds its place in the larger units.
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
    // The next paragraph starts with the next section, so both marks move together.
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
    // Excluded sentences count towards the length too, because Percents are measured over the
    // whole unit.
    for (auto it = begin; it != FSentences.end(); ++it)
        unitWords += it->words;
    if (bins.shape().percentOnly) {
        countByPercent(begin, unitWords, bins);
        return;
    }
    qint64 wordsBefore = 0;
    qint64 middleWords = 0;  // of sentences beyond every position bin
    int number = 1;
    for (auto it = begin; it != FSentences.end(); ++it, ++number) {
        const int fromEnd = sentences - number + 1;
        if (!it->counted) {
            // Only its place counts.
        } else if (!bins.shape().byPercent && beyondPositionBins(bins.shape(), number, fromEnd)) {
            // These words share one bin, so they are summed and placed once after the loop. If
            // positions up to 3 from the beginning and 2 from the end are named, sentences 4 to 8
            // of 10 end up here.
            middleWords += it->words;
        } else if (!bins.shape().byPercent) {
            // No bin looks at the Percent in this branch, so 1 is just a valid filler.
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

// The Percent alone decides, so the words of consecutive counted sentences are one
// stretch of positions.
void BaselineCounter::countByPercent(std::vector<Sentence>::const_iterator first, qint64 unitWords,
                                     BaselineBins &bins) const
{
    // Stretches reach the sweep in ascending order, as it requires. For sentences of 5 counted, 3
    // excluded and 4 counted words they are positions 1 to 5 and 9 to 12 of 12.
    PercentSweep sweep(bins.shape(), unitWords);
    qint64 wordsBefore = 0;
    qint64 stretchStart = 0;  // first position of the open stretch; 0: none
    for (auto it = first; it != FSentences.end(); ++it) {
        if (it->counted && stretchStart == 0) {
            stretchStart = wordsBefore + 1;
        } else if (!it->counted && stretchStart > 0) {
            sweep.add(bins, stretchStart, wordsBefore, 1);
            stretchStart = 0;
        }
        wordsBefore += it->words;
    }
    if (stretchStart > 0)
        sweep.add(bins, stretchStart, wordsBefore, 1);
}

void BaselineCounter::partCounted(TBinSet *set, const QString &name, qint64 words, qint64 matches) const
{
    if (FEnabled && set)
        set->Baseline.parts.push_back({name, words, matches});
}
