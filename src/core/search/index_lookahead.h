#pragma once
// IndexLookahead: the words that follow a candidate's first word in an index, read on
// demand and kept for the candidate: first from the items the walk holds in memory,
// then from the file's cursor. finish() puts a cursor it moved back on the first word,
// so the walk goes on as if nothing had been read.
//
// The buffer is kept from candidate to candidate; reading allocates only while it grows.

#include "core/search/candidate_matcher.h"

#include "core/indexing/index_item.h"

#include <QtGlobal>
#include <span>
#include <vector>

class TIndexedFile;

class IndexLookahead final : public LookaheadWords {
public:
    // Starts a candidate at `first`, a word, item number `position` of `file`;
    // `following` are the items after it that the walk holds. With `stopAtBoundaries`,
    // no word after a sentence, paragraph or section boundary is offered; otherwise
    // boundaries are passed over.
    void start(TIndexedFile &file, qint64 position, const TIndexItem &first, std::span<const TIndexItem> following,
               bool stopAtBoundaries);
    bool wordAt(int i, int &entry) override;
    // The end location of word i (read already).
    qint64 locationEnd(int i) const { return FWords[size_t(i)].locationEnd; }
    // Whether the file's cursor was moved (the items the walk held may be gone).
    bool movedCursor() const { return FMoved; }
    // Seeks a moved cursor back to the first word. Throws FileError as
    // TIndexedFile::iSeek.
    void finish();

private:
    struct Word {
        int entry;
        qint64 locationEnd;
    };

    TIndexedFile *FFile = nullptr;
    qint64 FFirstPosition = 0;
    std::span<const TIndexItem> FFollowing;
    size_t FNextFollowing = 0;
    bool FStopAtBoundaries = true;
    bool FExhausted = false;
    bool FMoved = false;
    std::vector<Word> FWords;
};
