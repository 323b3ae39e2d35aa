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
// Cost: one small record per sentence of the current file, and per closed unit one
// bin look-up per word (per sentence when the set has no percentage bins).

#include "core/search/bin_placement.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class TBinSet;

class BaselineCounter {
public:
    // Where a closed unit's words go: the bin set of that unit's matches (null when
    // that distribution is not computed) and its placement table (null: the set's own
    // CorespodingBin decides, as it does for the matches).
    struct Target {
        TBinSet *set = nullptr;
        const BinPlacement *placement = nullptr;
    };

    // A disabled counter counts nothing (a search that needs no statistics).
    void setEnabled(bool enabled) { FEnabled = enabled; }
    // Gives a new set an all-zero baseline, one count per bin.
    void prepare(TBinSet &set) const;
    // Forgets the sentences of the previous file.
    void startFile();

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
    void countUnit(size_t first, Target target) const;

    bool FEnabled = true;
    std::vector<Sentence> FSentences;  // of the current file, in order
    size_t FParagraphStart = 0;        // first sentence of the open paragraph
    size_t FSectionStart = 0;          // first sentence of the open section
};
