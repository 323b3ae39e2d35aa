#pragma once
// IndexLookahead: the words that follow a candidate's first word in an index, read
// from the file's cursor on demand and kept for the candidate. finish() puts the cursor
// back on the first word, so the walk goes on as if nothing had been read.
//
// The buffer is kept from candidate to candidate; reading allocates only while it grows.

#include "core/search/candidate_matcher.h"

#include <QtGlobal>
#include <vector>

class TIndexedFile;
struct TIndexItem;

class IndexLookahead final : public LookaheadWords {
public:
    // Starts a candidate at the current item of `file`, a word. With
    // `stopAtBoundaries`, no word after a sentence, paragraph or section boundary is
    // offered; otherwise boundaries are passed over.
    void start(TIndexedFile &file, const TIndexItem &first, bool stopAtBoundaries);
    bool wordAt(int i, int &entry) override;
    // The end location of word i (read already).
    qint64 locationEnd(int i) const { return FWords[size_t(i)].locationEnd; }
    // Seeks the cursor back to the first word. Throws FileError as TIndexedFile::iSeek.
    void finish();

private:
    struct Word {
        int entry;
        qint64 locationEnd;
    };

    TIndexedFile *FFile = nullptr;
    qint64 FFirstPosition = 0;
    bool FStopAtBoundaries = true;
    bool FExhausted = false;
    bool FMoved = false;
    std::vector<Word> FWords;
};
