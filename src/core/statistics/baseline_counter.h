#pragma once
// BaselineCounter: counts, during a search, what a pattern matching every word would
// put into each bin (DistributionBaseline::binWords), and the words and matches of each
// text a distribution covers (DistributionBaseline::parts).
//
// The search walk tells it when a sentence, paragraph, section or text closes, into
// which bin set that unit's matches went, and when a paragraph is excluded. Each word
// is then placed as a one-word match at its own place would be: the same Percent, the
// same positions from the beginning and the end, the same bin look-up, the same
// exclusions. So for any search the baseline equals the distribution of a pattern that
// matches every word, without recording a match per word.
//
// Cost: one small record per sentence of the current file. A closed sentence adds what
// every sentence of its length gives (worked out once per length and layout of bins,
// for the whole search: every file's sets have the same bins); a closed paragraph,
// section or text takes a few steps per sentence (baseline_bins.h).

#include "core/statistics/baseline_bins.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class TBinSet;

class BaselineCounter {
public:
    using Target = BaselineTarget;

    // A new search: counts when `enabled`, and forgets the sets of the last search.
    void startSearch(bool enabled);
    // Gives a new set an all-zero baseline, one count per bin. The set's bins must not
    // change while the search runs.
    void prepare(TBinSet &set);
    // Forgets the sentences of the previous file.
    void startFile();
    // Forgets the sets prepared so far, which are no longer counted into (a new set may
    // take the place of a freed one). What it worked out for their bins is kept for
    // sets of the same kind and bins.
    void forgetSets();

    // A sentence of `words` words closed; `counted` is false when it was excluded (it
    // still takes its place in the positions of its paragraph, section and text).
    void sentenceClosed(int words, bool counted, Target sentenceSet);
    // The paragraph whose sentences closed last was excluded: its words leave the
    // sentence set and count in no other unit.
    void paragraphExcluded(Target sentenceSet);
    void paragraphClosed(Target paragraphSet);
    void sectionClosed(Target sectionSet);
    void textClosed(Target textSet);

    // The words and matches of one text (or section) that went into `set`'s totals.
    void partCounted(TBinSet *set, const QString &name, qint64 words, qint64 matches) const;

private:
    struct Sentence {
        int words;
        bool counted;
    };
    // Counts the sentences from `first` on as the units of a paragraph, section or text.
    void countUnit(size_t first, Target target);
    void countSentence(Target target, int words, int sign);
    void countByPercent(std::vector<Sentence>::const_iterator first, qint64 unitWords, BaselineBins &bins) const;
    BinShape &shapeOf(const TBinSet &set);

    // A shape with the kind and bins it was worked out for.
    struct KeptShape {
        int kind;
        std::vector<std::array<int, 3>> bins;  // type, from, to
        std::unique_ptr<BinShape> shape;
    };

    bool FEnabled = true;
    std::vector<Sentence> FSentences;  // of the current file, in order
    size_t FParagraphStart = 0;        // first sentence of the open paragraph
    size_t FSectionStart = 0;          // first sentence of the open section
    // One per layout of bins met in this search: a few.
    std::vector<KeptShape> FShapes;
    // The set each kind of unit was last counted into, and its shape: the sets
    // change only when a new group begins.
    std::array<std::pair<const TBinSet *, BinShape *>, 4> FLastShape{};
};
