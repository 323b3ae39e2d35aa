/*
 * Gathers the words after a candidate's first word into a buffer, reading only as far as the
 * highest index asked for. start() resets the state for one candidate, wordAt() extends the
 * buffer, and finish() ends the candidate by undoing any cursor movement.
 */
#include "core/search/index_lookahead.h"

#include "core/indexing/indexed_file.h"

void IndexLookahead::start(TIndexedFile &file, qint64 position, const TIndexItem &first,
                           std::span<const TIndexItem> following, bool stopAtBoundaries)
{
    FFile = &file;
    FFirstPosition = position;
    FFollowing = following;
    FNextFollowing = 0;
    FStopAtBoundaries = stopAtBoundaries;
    FExhausted = false;
    FMoved = false;
    FWords.clear();
    FWords.push_back({first.IndexID, first.LocationEnd});
}

bool IndexLookahead::wordAt(int i, int &entry)
{
    while (int(FWords.size()) <= i && !FExhausted) {
        TIndexItem item;
        if (FNextFollowing < FFollowing.size()) {
            // With the first word at item 10 and 3 following items held, items 11 to 13 come from
            // memory and the cursor goes to 14 next.
            item = FFollowing[FNextFollowing++];
        } else {
            // Past what the walk holds: the file's own cursor reads on.
            if (FMoved)
                FFile->iStep();
            else
                FFile->iSeek(FFirstPosition + 1 + qint64(FFollowing.size()));
            // Set before the end test, so finish() seeks back even when this read found no item.
            FMoved = true;
            if (FFile->iEOF()) {
                FExhausted = true;
                break;
            }
            item = FFile->iGetCurrIndexItem();
        }
        switch (item.ItemType) {
        case iitWord:
            FWords.push_back({item.IndexID, item.LocationEnd});
            break;
        case iitSentDelimiter:
        case iitParagraphDelimiter:
        case iitSectionDelimiter:
            // Once set, the flag also ends the loop in later calls for this candidate.
            FExhausted = FStopAtBoundaries;
            break;
        case iitMatch:
            break;
        }
    }
    if (int(FWords.size()) <= i)
        return false;
    entry = FWords[size_t(i)].entry;
    return true;
}

void IndexLookahead::finish()
{
    if (FMoved)
        FFile->iSeek(FFirstPosition);
    FMoved = false;
}
