#pragma once
// CandidateMatcher: decides whether a candidate that begins at a word whose entry fills
// slot 0 of a compiled pattern becomes a match, by looking at the words that follow.
//
// It follows every way the gaps can be spent at once (the positions each slot can be
// reached at), so a match is found whenever one exists: "a @ b c" matches "a x b b c"
// by spending two words on the marker. Of several ways it takes the one that ends
// first; that is the way a greedy reading finds whenever a greedy reading succeeds.
// Two terms without a gap between them must fill neighbouring words.

#include <vector>

class SearchPattern;

// The words after the candidate's first word, read on demand. wordAt(i, entry) gives
// the dictionary entry of word i (1 = the word after the first) and returns false when
// there is no such word: the index ends, or a boundary that matches may not cross
// stands before it.
class LookaheadWords {
public:
    virtual bool wordAt(int i, int &entry) = 0;

protected:
    ~LookaheadWords() = default;
};

class CandidateMatcher {
public:
    // The number of the candidate's last word (0 for a one-slot pattern), or -1 when the
    // candidate is no match. Allocates only while its buffers grow.
    int lastWord(const SearchPattern &pattern, LookaheadWords &words);

private:
    std::vector<int> FReached;  // word numbers where the previous slot can stand
    std::vector<int> FNext;
};
