// TSearchEngine: the search run and the walk over one file's index.

#include "core/search/search_engine.h"

#include "core/common/progress.h"
#include "core/indexing/index_dictionary.h"
#include "core/indexing/indexed_file.h"
#include "core/search/file_name_cache.h"
#include "core/settings/app_settings.h"

namespace {

// The progress bar and the event pump run every this many index items.
constexpr qint64 ProgressEveryItemsMask = 4096 - 1;

// A failing progress display must never end a search.
template <typename Report>
void quietly(ProgressSink *sink, Report report)
{
    if (!sink)
        return;
    try {
        report(*sink);
    } catch (...) {
    }
}

void prepareBins(TBinSet &set, int type, int percentBins, const QString &positions)
{
    if (type == 1)
        set.PreparePercentageBins(percentBins);
    else
        set.PrepareBinsFromString(positions);
}

} // namespace

void TSearchEngine::Search()
{
    ClearBinSets();
    FPlacements.clear();
    FBinRecords.clear();
    FCurrentRecords = nullptr;
    FTable = std::make_shared<MatchTable>();
    FWaiting.fill(0);
    CurrBinSets = -1;
    FCurrentSets.fill({});
    FParagraphMatchesStart = 0;
    const TAppSettings &settings = appSettings();
    FNoBndrsCross = settings.NoBndrsCross;
    FPerSection = settings.SeparateBinSetsForEachSection;
    FPerText = settings.SeparateBinSetsForEachText && !FPerSection;
    FExclSentLessThan = settings.ExclSentLessThan;
    FExclParaLessThan = settings.ExclParaLessThan;
    FBaseline.startSearch(CountBaseline);

    struct ReleaseDictionary {
        SearchPattern &pattern;
        ~ReleaseDictionary() { pattern.UnPrepareDictionary(); }
    } release{FPattern};
    FPattern.ParcePattern(Pattern);
    FPattern.PrepareDictionary(indexDictionary());

    const double fileCount = double(Files.size());
    quietly(ProgressForm, [&](ProgressSink &sink) {
        sink.setAllVisible(true);
        sink.setAllRange(0, fileCount);
        sink.setAllValue(0);
    });
    if (!FPerText && !FPerSection)
        CreateNewBinsets(QString(), QString());
    int filesDone = 0;
    try {
        for (TIndexedFile *file : Files) {
            if (StopProcessing)
                break;
            quietly(ProgressForm, [&](ProgressSink &sink) {
                sink.setText(QStringLiteral("Searching in file ") + fileNameOnly(file->FileName()));
                sink.processEvents();
            });
            SearchInFile(*file);
            ++filesDone;
            quietly(ProgressForm, [&](ProgressSink &sink) {
                sink.setAllValue(filesDone);
                sink.processEvents();
            });
        }
    } catch (...) {
        // What was made so far stays readable.
        fillBins();
        throw;
    }
    fillBins();
}

void TSearchEngine::CreateNewBinsets(const QString &TextName, const QString &SectionName)
{
    const TAppSettings &settings = appSettings();
    auto makeSet = [&](bool wanted, TBinSetKind kind, int type, int percentBins, const QString &positions) {
        std::unique_ptr<TBinSet> set;
        if (wanted) {
            set = std::make_unique<TBinSet>();
            set->Kind = kind;
            set->Pattern = Pattern;
            set->SectionName = SectionName;
            set->TextName = TextName;
            prepareBins(*set, type, percentBins, positions);
            FBaseline.prepare(*set);
        }
        return set;
    };
    TBinSets group;
    group.bsSentence = makeSet(DistrOverSentence, bskSentence, settings.SentType, settings.SentPercentBins,
                               settings.SentPositions);
    group.bsParagraphs = makeSet(DistrOverParagraph, bskPargraph, settings.ParaType, settings.ParaPercentBins,
                                 settings.ParaPositions);
    group.bsSections = makeSet(DistrOverSection, bskSection, settings.SectType, settings.SectPercentBins,
                               settings.SectPositions);
    group.bsText = makeSet(DistrOverText, bskText, settings.TextType, settings.TextPercentBins,
                           settings.TextPositions);
    FPlacements.resize(BinSets.size());  // one entry per group, this group's last
    auto &placements = FPlacements.emplace_back();
    for (const TBinSet *set : {group.bsSentence.get(), group.bsParagraphs.get(), group.bsSections.get(),
                               group.bsText.get()})
        if (set)
            placements[size_t(set->Kind)].emplace(*set, settings.soForwardBinsPreffered);
    BinSets.push_back(std::move(group));
    CurrBinSets = int(BinSets.size()) - 1;
    const TBinSets &made = BinSets.back();
    FBinRecords.resize(BinSets.size());
    FCurrentRecords = &FBinRecords.back();
    size_t level = 0;
    for (TBinSet *set : {made.bsSentence.get(), made.bsParagraphs.get(), made.bsSections.get(), made.bsText.get()}) {
        const std::optional<BinPlacement> &table = placements[level];
        FCurrentSets[level] = {set, table && table->usable() ? &*table : nullptr};
        (*FCurrentRecords)[level++].resize(set ? size_t(set->Count()) : 0);
    }
}

void TSearchEngine::SearchInFile(TIndexedFile &file)
{
    CFile = &file;
    FTextName = fileNameOnly(file.FileName());
    FFileNameIndex = CacheFileName(file.FileName());
    resetFileCounters();

    // No PrepareIndexBuffer: the first load maps the window's records from the index
    // file (or makes the window when it must read them), so no window of zeros is made
    // for every file searched.
    struct FreeIndexBuffer {
        TIndexedFile &file;
        ~FreeIndexBuffer() { file.FreeIndexBuffer(); }
    } freeIndexBuffer{file};
    file.iMoveToBegining();

    nameNextSection(0);
    const double lastItem = double(file.IndexedItemsCount());
    quietly(ProgressForm, [&](ProgressSink &sink) {
        sink.setTextRange(0, lastItem);
        sink.setTextValue(0);
    });
    if (FPerText)
        CreateNewBinsets(FTextName, QString());
    SectionBinsCreated = !FPerSection;

    walkItems(file);
    finishFile();
}

// Reads the items the index window holds in place, a window at a time. A candidate's
// look-ahead moves the cursor (and may move the window), so the walk asks for the
// items again after one.
//
// Most items are words that cannot begin a match: the walk only counts them, and adds
// the count to the unit counters when anything else comes (countWords). StopProcessing
// can change only while events run, so it is looked at after those.
void TSearchEngine::walkItems(TIndexedFile &file)
{
    const bool wordsMayMatch = FPattern.CanMatch() && !FPattern.MatchesComeFromIndex();
    qint64 position = 0;
    while (!StopProcessing) {
        file.iSeek(position);
        const std::span<const TIndexItem> items = file.iItemsHeld();
        if (items.empty())
            return;
        FCursorMoved = false;
        qint64 words = 0;
        for (size_t k = 0; k < items.size(); ++k) {
            const TIndexItem &item = items[k];
            const bool progressPoint = (position & ProgressEveryItemsMask) == ProgressEveryItemsMask;
            if (progressPoint && ProgressForm) {
                quietly(ProgressForm, [&](ProgressSink &sink) {
                    sink.setTextValue(double(position));
                    sink.processEvents();
                });
            }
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
            // A stop comes after the item that was current while events ran.
            if ((progressPoint && StopProcessing) || FCursorMoved)
                break;
        }
        countWords(words);
    }
}

void TSearchEngine::countWords(qint64 words)
{
    if (words == 0)
        return;
    if (FPerSection && !SectionBinsCreated) {
        CreateNewBinsets(FTextName, CSecName);
        SectionBinsCreated = true;
    }
    WordsFromBeginOfText += words;
    WordsFromBeginOfSentence += int(words);
    WordsFromBeginOfParagraph += int(words);
    WordsFromBeginOfSection += int(words);
    WordsCount += int(words);
}

void TSearchEngine::resetFileCounters()
{
    SentenceNo = ParagraphNo = SectionNo = SectionNoThrough = TextNo = 1;
    MatchesCount = WordsCount = 0;
    WordsFromBeginOfSentence = WordsFromBeginOfParagraph = WordsFromBeginOfSection = 0;
    WordsFromBeginOfText = 0;
    SentencesFromBeginOfParagraph = SentencesFromBeginOfSection = SentencesFromBeginOfText = 1;
    FWaiting.fill(FTable->size());
    markParagraphStart();
    markSentenceStart();
    FBaseline.startFile();
}

void TSearchEngine::handleItem(const TIndexItem &item)
{
    switch (item.ItemType) {
    case iitWord:
        handleWord(item);
        break;
    case iitSentDelimiter:
        NewSentence();
        break;
    case iitParagraphDelimiter:
        NewParagraph();
        break;
    case iitSectionDelimiter:
        NewSection(item.IndexID);
        break;
    case iitMatch:
        if (FPattern.MatchesComeFromIndex()) {
            EndLocationOfMatch = item.LocationEnd;
            MatchFound(item);
        }
        break;
    }
}

void TSearchEngine::handleWord(const TIndexItem &item)
{
    countWords(1);
    if (FPattern.CanMatch() && !FPattern.MatchesComeFromIndex() && FPattern.FillsFirst(item.IndexID))
        tryCandidate(item);
}

// Looks ahead from the candidate's first word and puts the cursor back, so the items
// read here are handled by the walk in their turn, once.
void TSearchEngine::tryCandidate(const TIndexItem &item)
{
    // A pattern of one term needs no look-ahead: the word is the match.
    if (FPattern.SlotCount() == 1) {
        EndLocationOfMatch = item.LocationEnd;
        MatchFound(item);
        return;
    }
    FLookahead.start(*CFile, FPosition, item, FFollowing, FNoBndrsCross);
    const int lastWord = FMatcher.lastWord(FPattern, FLookahead);
    if (lastWord >= 0)
        EndLocationOfMatch = FLookahead.locationEnd(lastWord);
    FCursorMoved = FLookahead.movedCursor();
    FLookahead.finish();
    if (lastWord >= 0)
        MatchFound(item);
}

void TSearchEngine::MatchFound(const TIndexItem &firstItem)
{
    ++MatchesCount;
    // SetMatchFilePos: offsets are byte offsets from 0 in UTF-16 files, positions otherwise.
    const qint64 offsetFactor = CFile->FileIsUnicode ? 2 : 1;
    const qsizetype record = FTable->size();
    FTable->appendOccurrence(firstItem.LocationStart * offsetFactor, EndLocationOfMatch * offsetFactor,
                             FFileNameIndex, CFile->FileIsUnicode, firstItem.LineNo);
    // The text level keeps the low 32 bits of the word count, as a match's field does.
    if (DistrOverSentence)
        FTable->setPosition(record, bskSentence, WordsFromBeginOfSentence, 0);
    if (DistrOverParagraph)
        FTable->setPosition(record, bskPargraph, WordsFromBeginOfParagraph, SentencesFromBeginOfParagraph);
    if (DistrOverSection)
        FTable->setPosition(record, bskSection, WordsFromBeginOfSection, SentencesFromBeginOfSection);
    if (DistrOverText)
        FTable->setPosition(record, bskText, int(WordsFromBeginOfText), SentencesFromBeginOfText);
}
