#include "core/statistics/baseline_counter.h"

#include "core/search/bin_set.h"
#include "core/search/unit_percent.h"

#include <algorithm>

namespace {

// Adds words to the baseline of one target, finding each word's bin as the search
// finds a match's.
class BaselineBins {
public:
    explicit BaselineBins(BaselineCounter::Target target)
        : FSet(*target.set), FPlacement(target.placement), FCounts(target.set->Baseline.binWords),
          FUseSentences(target.set->Kind != bskSentence),
          FByPercent(std::any_of(FSet.BinList().begin(), FSet.BinList().end(),
                                 [](const TBin &bin) { return bin.BinType == btPrecentage; }))
    {
    }

    // Without percentage bins the Percent decides nothing, so a caller may skip it.
    bool byPercent() const { return FByPercent; }

    void add(int percent, int fromBeginning, int fromEnd, qint64 words)
    {
        const int bin = binOf(percent, fromBeginning, fromEnd);
        if (bin >= 0 && size_t(bin) < FCounts.size())
            FCounts[size_t(bin)] += words;
    }

private:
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

    const TBinSet &FSet;
    const BinPlacement *FPlacement;
    std::vector<qint64> &FCounts;
    bool FUseSentences;
    bool FByPercent;
};

// Each word of a sentence of `words` words, by its place in the sentence; `sign` -1
// takes them back out.
void countSentenceWords(BaselineCounter::Target target, int words, int sign)
{
    BaselineBins bins(target);
    for (int position = 1; position <= words; ++position) {
        const int percent = bins.byPercent() ? PercentOfPosition(position, words) : 1;
        bins.add(percent, position, words - position + 1, sign);
    }
}

} // namespace

void BaselineCounter::prepare(TBinSet &set) const
{
    set.Baseline.binWords.clear();
    if (FEnabled)
        set.Baseline.binWords.assign(size_t(set.Count()), 0);
}

void BaselineCounter::startFile()
{
    FSentences.clear();
    FParagraphStart = FSectionStart = 0;
}

void BaselineCounter::sentenceClosed(int words, bool counted, Target sentenceSet)
{
    if (!FEnabled)
        return;
    FSentences.push_back({words, counted});
    if (counted && sentenceSet.set)
        countSentenceWords(sentenceSet, words, +1);
}

void BaselineCounter::paragraphExcluded(Target sentenceSet)
{
    if (!FEnabled)
        return;
    for (size_t i = FParagraphStart; i < FSentences.size(); ++i) {
        Sentence &sentence = FSentences[i];
        if (sentence.counted && sentenceSet.set)
            countSentenceWords(sentenceSet, sentence.words, -1);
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
void BaselineCounter::countUnit(size_t first, Target target) const
{
    if (!target.set || first >= FSentences.size())
        return;
    BaselineBins bins(target);
    const auto begin = FSentences.begin() + qsizetype(first);
    const int sentences = int(FSentences.end() - begin);
    qint64 unitWords = 0;
    for (auto it = begin; it != FSentences.end(); ++it)
        unitWords += it->words;
    qint64 wordsBefore = 0;
    int number = 1;
    for (auto it = begin; it != FSentences.end(); ++it, ++number) {
        const int fromEnd = sentences - number + 1;
        if (it->counted && bins.byPercent()) {
            for (qint64 word = 1; word <= it->words; ++word)
                bins.add(PercentOfPosition(wordsBefore + word, unitWords), number, fromEnd, 1);
        } else if (it->counted) {
            bins.add(1, number, fromEnd, it->words);
        }
        wordsBefore += it->words;
    }
}

void BaselineCounter::partCounted(TBinSet *set, const QString &name, qint64 words, qint64 matches) const
{
    if (FEnabled && set)
        set->Baseline.parts.push_back({name, words, matches});
}
