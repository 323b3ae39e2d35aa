// FileWalk: the walk over one file's index, item by item.

#include "core/search/file_walk.h"

#include "core/common/progress.h"
#include "core/indexing/index_record_codec.h"
#include "core/indexing/indexed_file.h"
#include "core/search/search_pattern.h"

#include <utility>

namespace {

// Progress is told, and a stop looked for, every this many index items.
constexpr qint64 ProgressEveryItemsMask = 4096 - 1;

void prepareBins(TBinSet &set, int type, int percentBins, const QString &positions)
{
    if (type == 1)
        set.PreparePercentageBins(percentBins);
    else
        set.PrepareBinsFromString(positions);
}

} // namespace

WalkGroup makeWalkGroup(const WalkContext &context, const QString &textName, const QString &sectionName,
                        BaselineCounter &baseline)
{
    WalkGroup group;
    std::unique_ptr<TBinSet> *madeSets[] = {&group.sets.bsSentence, &group.sets.bsParagraphs,
                                            &group.sets.bsSections, &group.sets.bsText};
    for (size_t level = 0; level < MatchTable::Levels; ++level) {
        if (!context.distributions[level])
            continue;
        auto set = std::make_unique<TBinSet>();
        set->Kind = TBinSetKind(level);
        set->Pattern = context.patternText;
        set->SectionName = sectionName;
        set->TextName = textName;
        prepareBins(*set, context.binType[level], context.percentBins[level], context.positions[level]);
        *madeSets[level] = std::move(set);
    }
    // Only once every set could be made.
    for (size_t level = 0; level < MatchTable::Levels; ++level) {
        if (TBinSet *set = madeSets[level]->get()) {
            baseline.prepare(*set);
            group.placements[level].emplace(*set, context.forwardBinsPreferred);
            group.records[level].resize(size_t(set->Count()));
        }
    }
    return group;
}

void clearWalkGroup(WalkGroup &group, BaselineCounter &baseline)
{
    for (TBinSet *set : group.sets.byLevel()) {
        if (!set)
            continue;
        set->ClearTotals();
        baseline.prepare(*set);
    }
    for (std::vector<PackedColumn> &bins : group.records)
        for (PackedColumn &records : bins)
            records = PackedColumn();
}

FileWalk::FileWalk(const WalkContext &context, std::shared_ptr<MatchTable> table)
    : FContext(context), FPattern(*context.pattern), FTable(std::move(table))
{
    FBaseline.startSearch(context.countBaseline);
}

FileResult FileWalk::walk(TIndexedFile &file, int fileNameIndex, WalkProgress &progress,
                          BinRecords *inheritedRecords)
{
    FFileNameIndex = fileNameIndex;
    FFirstRecord = FTable->size();
    FGroups.clear();
    FBaseline.forgetSets();
    FileResult result;
    const qint64 skippedBefore = FBlocksSkipped;
    try {
        if (FSpareStandIns.empty()) {
            FGroups.push_back(makeWalkGroup(FContext, QString(), QString(), FBaseline));
        } else {
            FGroups.push_back(std::move(FSpareStandIns.back()));
            FSpareStandIns.pop_back();
            clearWalkGroup(FGroups.back(), FBaseline);
        }
        useGroup(FGroups.back(), inheritedRecords);
        result.stopped = walkFile(file, progress);
    } catch (...) {
        result.error = std::current_exception();
    }
    result.blocksSkipped = FBlocksSkipped - skippedBefore;
    result.first = FFirstRecord;
    result.count = FTable->size() - FFirstRecord;
    result.groups = std::move(FGroups);
    FGroups.clear();
    FCurrentRecords = nullptr;
    FCurrentSets.fill({});
    return result;
}

bool FileWalk::walkFile(TIndexedFile &file, WalkProgress &progress)
{
    CFile = &file;
    FTextName = fileNameOnly(file.FileName());
    resetFileCounters();

    // No PrepareIndexBuffer: the first load maps the window's records from the index
    // file (or makes the window when it must read them), so no window of zeros is made
    // for every file searched.
    struct FreeIndexBuffer {
        TIndexedFile &file;
        ~FreeIndexBuffer() { file.FreeIndexBuffer(); }
    } freeIndexBuffer{file};
    // A walk that skips blocks loads the window where it first needs one.
    if (prepareSkipping(file) == 0)
        file.iMoveToBegining();

    nameNextSection(0);
    progress.fileBegins(file.IndexedItemsCount());
    if (FContext.perText)
        newGroup(FTextName, QString());
    SectionBinsCreated = !FContext.perSection;

    const bool stopped = walkItems(file, progress);
    finishFile();
    return stopped;
}

void FileWalk::newGroup(const QString &textName, const QString &sectionName)
{
    FGroups.push_back(makeWalkGroup(FContext, textName, sectionName, FBaseline));
    useGroup(FGroups.back());
}

void FileWalk::useGroup(WalkGroup &group, BinRecords *records)
{
    FCurrentRecords = records ? records : &group.records;
    const std::array<TBinSet *, 4> sets = group.sets.byLevel();
    for (size_t level = 0; level < MatchTable::Levels; ++level) {
        const std::optional<BinPlacement> &placement = group.placements[level];
        FCurrentSets[level] = {sets[level], placement && placement->usable() ? &*placement : nullptr};
    }
}

// Reads the items the index window holds in place, a window at a time. A candidate's
// look-ahead moves the cursor (and may move the window), so the walk asks for the
// items again after one.
//
// Most items are words that cannot begin a match: the walk only counts them, and adds
// the count to the unit counters when anything else comes (countWords). Whether to stop
// is asked at the start and every 4,096 items.
//
// Where blocks may be skipped, the walk goes a block at a time: a block that cannot
// hold a candidate is handled from its summary, the others item by item.
bool FileWalk::walkItems(TIndexedFile &file, WalkProgress &progress)
{
    const bool wordsMayMatch = FPattern.CanMatch() && !FPattern.MatchesComeFromIndex();
    const qint64 itemCount = file.IndexedItemsCount() + 1;
    const qint64 summarisedItems = std::min(itemCount, FSummaries.blocks * kIndexBlockItems);
    qint64 position = 0;
    // The window holds nothing of use: none loaded yet, or blocks skipped since.
    bool jumped = FSummaries.blocks > 0;
    bool stop = progress.stopped();
    while (!stop) {
        const bool inSummaries = position < summarisedItems;
        if (inSummaries && position % kIndexBlockItems == 0 && blockSkippable(position / kIndexBlockItems)) {
            stop = skipBlock(position / kIndexBlockItems, itemCount, progress);
            position = std::min(itemCount, position + kIndexBlockItems);
            jumped = true;
            continue;
        }
        if (position >= itemCount && FSummaries.blocks > 0)
            return false;
        if (std::exchange(jumped, false))
            file.iLoadAt(position);
        else
            file.iSeek(position);
        const std::span<const TIndexItem> items = file.iItemsHeld();
        if (items.empty())
            return false;
        // The next block may be one to skip.
        const size_t walked = inSummaries ? std::min(items.size(), size_t(kIndexBlockItems - position % kIndexBlockItems))
                                          : items.size();
        FCursorMoved = false;
        qint64 words = 0;
        for (size_t k = 0; k < walked; ++k) {
            // A copy: a look-ahead that moves the file's cursor moves or unmaps the window
            // `items` lies in, and the match is recorded from its first item afterwards.
            const TIndexItem item = items[k];
            // A stop comes after the item that was current when it was asked for.
            if ((position & ProgressEveryItemsMask) == ProgressEveryItemsMask)
                stop = progress.reached(position);
            if (item.ItemType == iitWord && !(wordsMayMatch && FPattern.FillsFirst(item.IndexID))) {
                ++words;
            } else {
                countWords(words);
                words = 0;
                FPosition = position;
                FFollowing = items.subspan(k + 1);
                handleItem(item);
            }
            ++position;
            if (stop || FCursorMoved)
                break;
        }
        countWords(words);
    }
    return true;
}

void FileWalk::countWords(qint64 words)
{
    if (words == 0)
        return;
    if (FContext.perSection && !SectionBinsCreated) {
        newGroup(FTextName, CSecName);
        for (TBinSet *set : FGroups.back().sets.byLevel()) {
            if (set)
                set->SectionLabel = CSecLabel;
        }
        SectionBinsCreated = true;
    }
    WordsFromBeginOfText += words;
    WordsFromBeginOfSentence += int(words);
    WordsFromBeginOfParagraph += int(words);
    WordsFromBeginOfSection += int(words);
    WordsCount += int(words);
}

void FileWalk::resetFileCounters()
{
    SentenceNo = ParagraphNo = SectionNo = SectionNoThrough = TextNo = 1;
    MatchesCount = WordsCount = 0;
    WordsFromBeginOfSentence = WordsFromBeginOfParagraph = WordsFromBeginOfSection = 0;
    WordsFromBeginOfText = 0;
    SentencesFromBeginOfParagraph = SentencesFromBeginOfSection = SentencesFromBeginOfText = 1;
    FWaiting.fill(FTable->size());
    FParagraphMatchesStart = FTable->size();
    markParagraphStart();
    markSentenceStart();
    FBaseline.startFile();
}

void FileWalk::handleItem(const TIndexItem &item)
{
    switch (item.ItemType) {
    case iitWord:
        handleWord(item);
        break;
    case iitSentDelimiter:
    case iitParagraphDelimiter:
    case iitSectionDelimiter:
        closeUnit(item.ItemType, item.IndexID);
        break;
    case iitMatch:
        if (FPattern.MatchesComeFromIndex()) {
            EndLocationOfMatch = item.LocationEnd;
            MatchFound(item);
        }
        break;
    }
}

void FileWalk::closeUnit(TIndexItemType delimiter, int nameIndex)
{
    switch (delimiter) {
    case iitSentDelimiter:
        NewSentence();
        break;
    case iitParagraphDelimiter:
        NewParagraph();
        break;
    case iitSectionDelimiter:
        NewSection(nameIndex);
        break;
    default:
        break;
    }
}

void FileWalk::handleWord(const TIndexItem &item)
{
    countWords(1);
    if (FPattern.CanMatch() && !FPattern.MatchesComeFromIndex() && FPattern.FillsFirst(item.IndexID))
        tryCandidate(item);
}

// Looks ahead from the candidate's first word and puts the cursor back, so the items
// read here are handled by the walk in their turn, once.
void FileWalk::tryCandidate(const TIndexItem &item)
{
    // A pattern of one term needs no look-ahead: the word is the match.
    if (FPattern.SlotCount() == 1) {
        EndLocationOfMatch = item.LocationEnd;
        MatchFound(item);
        return;
    }
    FLookahead.start(*CFile, FPosition, item, FFollowing, FContext.noBoundariesCrossed);
    const int lastWord = FMatcher.lastWord(FPattern, FLookahead);
    if (lastWord >= 0)
        EndLocationOfMatch = FLookahead.locationEnd(lastWord);
    FCursorMoved = FLookahead.movedCursor();
    FLookahead.finish();
    if (lastWord >= 0)
        MatchFound(item);
}

void FileWalk::MatchFound(const TIndexItem &firstItem)
{
    ++MatchesCount;
    // SetMatchFilePos: offsets are byte offsets from 0 in UTF-16 files, positions otherwise.
    const qint64 offsetFactor = CFile->FileIsUnicode ? 2 : 1;
    const qsizetype record = FTable->size();
    FTable->appendOccurrence(firstItem.LocationStart * offsetFactor, EndLocationOfMatch * offsetFactor,
                             FFileNameIndex, CFile->FileIsUnicode, firstItem.LineNo);
    // The text level keeps the low 32 bits of the word count, as a match's field does.
    const std::array<bool, 4> &computed = FContext.distributions;
    if (computed[bskSentence])
        FTable->setPosition(record, bskSentence, WordsFromBeginOfSentence, 0);
    if (computed[bskPargraph])
        FTable->setPosition(record, bskPargraph, WordsFromBeginOfParagraph, SentencesFromBeginOfParagraph);
    if (computed[bskSection])
        FTable->setPosition(record, bskSection, WordsFromBeginOfSection, SentencesFromBeginOfSection);
    if (computed[bskText])
        FTable->setPosition(record, bskText, int(WordsFromBeginOfText), SentencesFromBeginOfText);
}
