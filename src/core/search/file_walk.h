#pragma once
// FileWalk: the walk of a search over one corpus file's index. It recognises the
// occurrences of the compiled pattern, writes a record for each to its table, counts
// words, sentences, paragraphs and sections, leaves out units that are too short and
// sorts the records into the bins of the groups of distributions (search_engine.h).
//
// A walk keeps everything it makes to itself, so that files can be walked at the same
// time by several walks (one per thread, each with its own table) and the results
// merged in corpus order give what one walk through the whole corpus would give:
//   - the group that is current when the file begins (the one group of a combined
//     search, or the last group of the file before) is stood in for by a group of the
//     same bins (FileResult::groups[0]) whose totals, baseline and bin records are
//     added to the real group when the file's result is merged;
//   - the groups the file makes (one per text or per section) come with the result;
//   - bin records are numbered from the file's first record.
//
// The walk handles every index item exactly once. A candidate that begins at a word is
// tested by looking ahead from that word, so a match is recorded at its first word with
// the counters that stand there, and every unit is closed exactly once: the totals
// equal the counts of the searched text.
//
// A block of the index in which no candidate can begin (its filter holds none of the
// words the pattern's first term takes) is not read: its units are closed from its
// summary (index_block_summary.h) as its items would close them, its words counted, and
// progress told at its last item as the walk item by item does. A match found in the
// block before is still looked ahead into it, from the file.

#include "core/indexing/index_block_summary.h"
#include "core/search/bin_placement.h"
#include "core/search/bin_set.h"
#include "core/search/candidate_matcher.h"
#include "core/search/index_lookahead.h"
#include "core/search/match_table.h"
#include "core/statistics/baseline_counter.h"

#include <QString>

#include <array>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class SearchPattern;
class TIndexedFile;
struct TIndexItem;

// One group of distributions: empty where that distribution is not computed.
struct TBinSets {
    std::unique_ptr<TBinSet> bsSentence;
    std::unique_ptr<TBinSet> bsParagraphs;
    std::unique_ptr<TBinSet> bsSections;
    std::unique_ptr<TBinSet> bsText;

    // By level (the TBinSetKind values), null where not computed.
    std::array<TBinSet *, 4> byLevel() const
    {
        return {bsSentence.get(), bsParagraphs.get(), bsSections.get(), bsText.get()};
    }
};

// By level, per bin: the numbers of the records sorted into it, in the order found.
using BinRecords = std::array<std::vector<PackedColumn>, MatchTable::Levels>;

// What every walk of one search reads and nothing changes while files are walked.
struct WalkContext {
    const SearchPattern *pattern = nullptr;
    QString patternText;
    std::array<bool, 4> distributions{};   // by level: computed
    std::array<int, 4> binType{};          // by level: 1 percentage bins, else positions
    std::array<int, 4> percentBins{};
    std::array<QString, 4> positions;
    bool forwardBinsPreferred = true;
    bool noBoundariesCrossed = true;
    bool perText = false;
    bool perSection = false;
    int excludeSentencesBelow = 0;
    int excludeParagraphsBelow = 0;
    bool countBaseline = true;
    // Blocks in which no candidate can begin are handled from their summaries: those
    // whose filter holds none of the dictionary entries `firstEntries` (ascending), or
    // every block when `skipEveryBlock` (nothing can match).
    bool skipBlocks = false;
    bool skipEveryBlock = false;
    std::vector<int> firstEntries;
};

// A group of distributions as a walk fills it.
struct WalkGroup {
    TBinSets sets;
    BinRecords records;
    std::array<std::optional<BinPlacement>, 4> placements;
};

// A new group of the context's bins, named; its sets' baselines are prepared by
// `baseline`. Throws ConversionError for a position list that is not one.
WalkGroup makeWalkGroup(const WalkContext &context, const QString &textName, const QString &sectionName,
                        BaselineCounter &baseline);
// A group made by makeWalkGroup without names, once merged, made as it was new: no
// totals, records or baseline counts (prepared again by `baseline`); bins and
// placements stay.
void clearWalkGroup(WalkGroup &group, BaselineCounter &baseline);

struct FileResult {
    qsizetype first = 0;   // the file's first record in the walk's table
    qsizetype count = 0;   // its records
    // groups[0] stands in for the group current when the file began; the file's own
    // groups follow in order.
    std::deque<WalkGroup> groups;
    // An error that ended the walk; what was made before it is kept.
    std::exception_ptr error;
    // The walk was told to stop before the file's end (the file is finished where it
    // stood).
    bool stopped = false;
    // Blocks handled from their summaries.
    qint64 blocksSkipped = 0;
};

// Told where the walk stands; decides whether it goes on.
class WalkProgress {
public:
    // The walk of a file of `lastItem` + 1 items begins.
    virtual void fileBegins(qint64 lastItem) = 0;
    // Whether the walk is to stop before it reads an item.
    virtual bool stopped() = 0;
    // Every 4,096 items; true stops the walk after the item at `position`.
    virtual bool reached(qint64 position) = 0;

protected:
    ~WalkProgress() = default;
};

class FileWalk {
public:
    // The walk writes its records to `table`, after what it holds.
    FileWalk(const WalkContext &context, std::shared_ptr<MatchTable> table);
    FileWalk(const FileWalk &) = delete;
    FileWalk &operator=(const FileWalk &) = delete;

    // Walks `file` whose name has `fileNameIndex` in the file-name cache. Errors end up
    // in the result. Not thread-safe: one walk per thread.
    //
    // `inheritedRecords`, when given, are the bin records of the group current when
    // the file begins, numbered as in this walk's table: the records the file sorts
    // into that group are appended to them directly instead of to the result's.
    FileResult walk(TIndexedFile &file, int fileNameIndex, WalkProgress &progress,
                    BinRecords *inheritedRecords = nullptr);

    const std::shared_ptr<MatchTable> &table() const { return FTable; }

    // A result's groups[0] once merged: a later walk counts into it again instead of
    // making the same bins anew for every file. Not while a walk runs.
    void reuseStandIn(WalkGroup group)
    {
        if (FSpareStandIns.size() < kSpareStandIns)
            FSpareStandIns.push_back(std::move(group));
    }

private:
    // The walk (file_walk.cpp).
    // Whether the walk was told to stop before the end.
    bool walkFile(TIndexedFile &file, WalkProgress &progress);
    // Whether the walk was told to stop before the end.
    bool walkItems(TIndexedFile &file, WalkProgress &progress);
    void newGroup(const QString &textName, const QString &sectionName);
    void useGroup(WalkGroup &group, BinRecords *records = nullptr);
    void countWords(qint64 words);
    void resetFileCounters();
    void handleItem(const TIndexItem &item);
    // A sentence, paragraph or section delimiter, read or replayed from a block's units.
    void closeUnit(TIndexItemType delimiter, int nameIndex);
    void handleWord(const TIndexItem &item);
    void tryCandidate(const TIndexItem &item);
    void MatchFound(const TIndexItem &firstItem);

    // Skipping blocks (file_walk_skipping.cpp).
    // Reads the file's block summaries when blocks may be skipped; returns the number of
    // blocks that have one (0: the file is walked item by item).
    qint64 prepareSkipping(TIndexedFile &file);
    bool blockSkippable(qint64 block);
    // Handles block `block` of `items` from its summary; true when progress stops the walk.
    bool skipBlock(qint64 block, qint64 items, WalkProgress &progress);

    // Units (file_walk_units.cpp).
    void NewSentence();
    void NewParagraph();
    // nameIndex: the section-name index the delimiter item carries for the next section.
    void NewSection(int nameIndex);
    void closeSection();
    void finishFile();
    void ExcludeLastSentence();
    void ExcludeLastParagraph();
    void markSentenceStart();
    void markParagraphStart();
    void restartGroupCounters();
    void nameNextSection(int nameIndex);
    // Completes the matches found since the unit of `level` last closed and places
    // them into the current group's set of that level (none: not computed).
    void ArrangeMatchesByBins(int level, qint64 unitWords, int unitSentences)
    {
        // Most units close with no match waiting.
        if (FWaiting[size_t(level)] < FTable->size())
            arrangeWaiting(level, unitWords, unitSentences);
    }
    void arrangeWaiting(int level, qint64 unitWords, int unitSentences);
    // Forgets the matches from record `size` on, in every unit.
    void forgetMatchesFrom(qsizetype size);
    void dropRecordsFrom(std::vector<PackedColumn> &bins, qsizetype first) const;
    void FillTotalInfo(TBinSet *set);

    const WalkContext &FContext;
    const SearchPattern &FPattern;
    std::shared_ptr<MatchTable> FTable;
    CandidateMatcher FMatcher;
    IndexLookahead FLookahead;
    BaselineCounter FBaseline;
    BlockSummaries FSummaries;  // of the file being walked
    std::vector<FilterBits> FFirstWords;  // the first entries as the file's blocks number them
    // Blocks whose filters were looked at, and those skipped: a walk that skips none
    // of the first blocks it looks at stops reading summaries (a frequent word).
    qint64 FBlocksTried = 0;
    qint64 FBlocksSkipped = 0;

    TIndexedFile *CFile = nullptr;
    QString FTextName;
    int FFileNameIndex = 0;
    qsizetype FFirstRecord = 0;          // the file's first record in the table
    std::deque<WalkGroup> FGroups;        // of the file being walked
    static constexpr size_t kSpareStandIns = 256;
    std::vector<WalkGroup> FSpareStandIns;  // see reuseStandIn
    qint64 FPosition = 0;                // the index number of the item being handled
    std::span<const TIndexItem> FFollowing;  // the items after it that the walk holds
    bool FCursorMoved = false;           // a look-ahead moved the file's cursor

    // By level: the first record not yet sorted into a bin of that level; the records
    // from there on wait for their unit to close.
    std::array<qsizetype, MatchTable::Levels> FWaiting{};
    // By level: the current group's set (null: not computed) and its placement table
    // (null: the set places by itself), and the current group's bin records.
    std::array<BaselineCounter::Target, MatchTable::Levels> FCurrentSets{};
    BinRecords *FCurrentRecords = nullptr;

    // Position of the current word in its units.
    int WordsFromBeginOfSentence = 0;
    int WordsFromBeginOfParagraph = 0;
    int WordsFromBeginOfSection = 0;
    qint64 WordsFromBeginOfText = 0;
    int SentencesFromBeginOfParagraph = 1;
    int SentencesFromBeginOfSection = 1;
    int SentencesFromBeginOfText = 1;

    qint64 EndLocationOfMatch = 0;

    // Where the current sentence and paragraph began (the number of the first record
    // found in them), for taking them back out.
    qsizetype MatchesAtBeginOfSentence = 0;
    qsizetype MatchesAtBeginOfParagraph = 0;
    int MatchesAtBeginOfSentenceTotal = 0;
    int MatchesAtBeginOfParagraphTotal = 0;
    int WordsAtBeginOfSentenceTotal = 0;
    int WordsAtBeginOfParaTotal = 0;
    int SentencesAtBeginOfParaTotal = 1;

    // Numbers of the next sentence, paragraph and section to be counted: one more than
    // the units counted so far in the file (or in the section, with groups per section).
    int SentenceNo = 1;
    int ParagraphNo = 1;
    int SectionNo = 1;
    int SectionNoThrough = 1;   // the current section's number in the file, for its name
    int TextNo = 1;
    int MatchesCount = 0;
    int WordsCount = 0;
    // The first record found since a paragraph with words last closed: the matches an
    // excluded paragraph withdraws from the sentence bins it has already been sorted into.
    qsizetype FParagraphMatchesStart = 0;

    bool SectionBinsCreated = false;
    QString CSecName;
    QString CSecLabel;      // what the text calls that section (TBinSet::SectionLabel)
};
