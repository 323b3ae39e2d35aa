// TSearchEngine: the search run: files walked one after another, and the results of
// the walks merged into the groups of bin sets in corpus order.

#include "core/search/search_engine.h"

#include "core/common/core_threads.h"
#include "core/common/errors.h"
#include "core/common/progress.h"
#include "core/indexing/index_dictionary.h"
#include "core/indexing/indexed_file.h"
#include "core/search/file_name_cache.h"
#include "core/search/search_quietly.h"
#include "core/settings/app_settings.h"


namespace {

// Reports to the search's progress window as the walk goes, and stops when Cancel
// has set StopProcessing: the one thread both walks and lets events run.
class SinkProgress final : public WalkProgress {
public:
    explicit SinkProgress(ProgressSink *sink) : FSink(sink) {}

    // The text bar is rescaled for each file, so the positions later given to reached() are
    // measured against that file's last item.
    void fileBegins(qint64 lastItem) override
    {
        quietly(FSink, [&](ProgressSink &sink) {
            sink.setTextRange(0, double(lastItem));
            sink.setTextValue(0);
        });
    }
    // Reads the flag without letting events run, so a Cancel still waiting in the event queue is
    // not noticed here.
    bool stopped() override { return StopProcessing; }
    bool reached(qint64 position) override
    {
        quietly(FSink, [&](ProgressSink &sink) {
            sink.setTextValue(double(position));
            sink.processEvents();
        });
        // Read after processEvents, so a Cancel handled during those events stops the walk at this
        // same check.
        return StopProcessing;
    }

private:
    ProgressSink *FSink;
};

// Adds `from`, its numbers raised by `shift`, after what `to` holds.
void appendShifted(PackedColumn &to, PackedColumn &from, qsizetype shift)
{
    // Taking over the blocks whole avoids writing every value again. It needs both conditions: a
    // column with values would lose them, and a shift other than 0 has to be added to each number.
    // Afterwards `from` has lost its blocks and must not be read.
    if (to.size() == 0 && shift == 0) {
        to = std::move(from);
        return;
    }
    to.appendShifted(from, shift);
}

} // namespace

void TSearchEngine::Search()
{
    try {
        searchOnce();
    } catch (const FileError &) {
        if (!indexDamagedFilesAgain())
            throw;
        searchOnce();
    }
}

// Files whose kept index had a damaged block are parsed anew, outside the search, so
// that the dictionary is not prepared for a pattern while they are.
bool TSearchEngine::indexDamagedFilesAgain()
{
    bool any = false;
    for (TIndexedFile *file : Files) {
        if (file->KeptIndexDamaged()) {
            file->ParceIt();
            any = true;
        }
    }
    return any;
}

void TSearchEngine::searchOnce()
{
    ClearBinSets();
    BlocksSkipped = 0;
    FBinRecords.clear();
    CurrBinSets = -1;
    FStore = std::make_shared<MatchStore>();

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
    const WalkContext context = walkContext();
    if (!context.perText && !context.perSection) {
        BaselineCounter baseline;
        baseline.startSearch(CountBaseline);
        WalkGroup group = makeWalkGroup(context, QString(), QString(), baseline);
        BinSets.push_back(std::move(group.sets));
        FBinRecords.push_back(std::move(group.records));
        CurrBinSets = 0;
    }
    const int threads = Threads > 0 ? Threads : CoreThreadCount();
    try {
        if (threads <= 1 || Files.size() <= 1)
            searchOneByOne(context);
        else
            searchInParallel(context, threads);
    } catch (...) {
        // What was made so far stays readable.
        fillBins();
        throw;
    }
    fillBins();
}

WalkContext TSearchEngine::walkContext() const
{
    const TAppSettings &settings = appSettings();
    WalkContext context;
    context.pattern = &FPattern;
    context.patternText = Pattern;
    context.distributions = {DistrOverSentence, DistrOverParagraph, DistrOverSection, DistrOverText};
    context.binType = {settings.SentType, settings.ParaType, settings.SectType, settings.TextType};
    context.percentBins = {settings.SentPercentBins, settings.ParaPercentBins, settings.SectPercentBins,
                           settings.TextPercentBins};
    context.positions = {settings.SentPositions, settings.ParaPositions, settings.SectPositions,
                         settings.TextPositions};
    context.forwardBinsPreferred = settings.soForwardBinsPreffered;
    context.noBoundariesCrossed = settings.NoBndrsCross;
    context.perSection = settings.SeparateBinSetsForEachSection;
    context.perText = settings.SeparateBinSetsForEachText && !context.perSection;
    context.excludeSentencesBelow = settings.ExclSentLessThan;
    context.excludeParagraphsBelow = settings.ExclParaLessThan;
    context.countBaseline = CountBaseline;
    // A first term that takes many words finds its words in nearly every block.
    constexpr size_t mostFirstWords = 32;
    context.skipBlocks = SkipBlocks && !FPattern.MatchesComeFromIndex();
    context.skipEveryBlock = !FPattern.CanMatch();
    if (context.skipBlocks && !context.skipEveryBlock) {
        context.firstEntries = FPattern.FirstSlotEntries(mostFirstWords);
        context.skipBlocks = context.firstEntries.size() <= mostFirstWords;
    }
    return context;
}

void TSearchEngine::searchOneByOne(const WalkContext &context)
{
    auto table = std::make_shared<MatchTable>(MatchTable::Layout::Units);
    FileWalk walk(context, table);
    SinkProgress progress(ProgressForm);
    int filesDone = 0;
    for (TIndexedFile *file : Files) {
        if (StopProcessing)
            break;
        quietly(ProgressForm, [&](ProgressSink &sink) {
            sink.setText(QStringLiteral("Searching in file ") + fileNameOnly(file->FileName()));
            sink.processEvents();
        });
        // One table, so the records keep their numbers: the walk appends to the bins of
        // the current group itself.
        BinRecords *current = CurrBinSets >= 0 ? &FBinRecords[size_t(CurrBinSets)] : nullptr;
        FileResult result = walk.walk(*file, CacheIndexedFile(*file), progress, current);
        mergeFile(result, table);
        if (!result.groups.empty())
            walk.reuseStandIn(std::move(result.groups.front()));
        ++filesDone;
        quietly(ProgressForm, [&](ProgressSink &sink) {
            sink.setAllValue(filesDone);
            sink.processEvents();
        });
    }
}

// The file's records get the next numbers of the store. What the file gave the group
// current when it began goes to that group (none: there was no group, and a search
// through the whole corpus would have placed nothing either); its own groups follow.
void TSearchEngine::mergeFile(FileResult &result, const std::shared_ptr<MatchTable> &table)
{
    BlocksSkipped += result.blocksSkipped;
    const qsizetype shift = FStore->size() - result.first;
    FStore->appendRun(table, result.first, result.count);
    for (size_t index = 0; index < result.groups.size(); ++index) {
        WalkGroup &group = result.groups[index];
        if (index == 0) {
            if (CurrBinSets >= 0)
                addToGroup(size_t(CurrBinSets), group, shift);
            continue;
        }
        BinSets.push_back(std::move(group.sets));
        BinRecords &records = FBinRecords.emplace_back();
        for (size_t level = 0; level < MatchTable::Levels; ++level) {
            records[level].resize(group.records[level].size());
            for (size_t bin = 0; bin < records[level].size(); ++bin)
                appendShifted(records[level][bin], group.records[level][bin], shift);
        }
        CurrBinSets = int(BinSets.size()) - 1;
    }
    if (result.error)
        std::rethrow_exception(result.error);
}

void TSearchEngine::addToGroup(size_t group, WalkGroup &part, qsizetype shift)
{
    const std::array<TBinSet *, 4> sets = BinSets[group].byLevel();
    const std::array<TBinSet *, 4> parts = part.sets.byLevel();
    for (size_t level = 0; level < MatchTable::Levels; ++level) {
        // A level without a set on either side is passed over, its counts and its records alike.
        if (!sets[level] || !parts[level])
            continue;
        sets[level]->AddCountsOf(*parts[level]);
        std::vector<PackedColumn> &bins = FBinRecords[group][level];
        // Numbers go to the end of each bin, so merging the files in corpus order keeps their
        // records in that order within the bin.
        for (size_t bin = 0; bin < bins.size() && bin < part.records[level].size(); ++bin)
            appendShifted(bins[bin], part.records[level][bin], shift);
    }
}

void TSearchEngine::fillBins()
{
    for (size_t group = 0; group < BinSets.size() && group < FBinRecords.size(); ++group) {
        const std::array<TBinSet *, 4> sets = BinSets[group].byLevel();
        for (size_t level = 0; level < MatchTable::Levels; ++level) {
            TBinSet *set = sets[level];
            std::vector<PackedColumn> &bins = FBinRecords[group][level];
            for (int bin = 0; set && bin < set->Count() && size_t(bin) < bins.size(); ++bin) {
                // The size is taken before the column is moved into the match list below.
                const qsizetype count = bins[size_t(bin)].size();
                // The list gets the store and the column as shared pointers, so neither depends on
                // the engine staying alive. Bins without records are left as they are.
                if (count > 0)
                    set->GetBin(bin).SetMatches(MatchList(
                        FStore, int(level), std::make_shared<const PackedColumn>(std::move(bins[size_t(bin)])), 0,
                        count));
            }
        }
    }
    // The columns have been moved out, so what remains holds no usable numbers.
    FBinRecords.clear();
}
