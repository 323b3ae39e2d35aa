#include "core/search/index_lookahead.h"

#include "core/indexing/indexed_file.h"

void IndexLookahead::start(TIndexedFile &file, const TIndexItem &first, bool stopAtBoundaries)
{
    FFile = &file;
    FFirstPosition = file.iGetCurPos();
    FStopAtBoundaries = stopAtBoundaries;
    FExhausted = false;
    FMoved = false;
    FWords.clear();
    FWords.push_back({first.IndexID, first.LocationEnd});
}

bool IndexLookahead::wordAt(int i, int &entry)
{
    while (int(FWords.size()) <= i && !FExhausted) {
        FFile->iStep();
        FMoved = true;
        if (FFile->iEOF()) {
            FExhausted = true;
            break;
        }
        const TIndexItem item = FFile->iGetCurrIndexItem();
        switch (item.ItemType) {
        case iitWord:
            FWords.push_back({item.IndexID, item.LocationEnd});
            break;
        case iitSentDelimiter:
        case iitParagraphDelimiter:
        case iitSectionDelimiter:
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
