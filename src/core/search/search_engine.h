#pragma once
// TSearchEngine: one search over a list of indexed corpus files. It compiles the
// pattern against the word dictionary, walks each file's index once, records every
// occurrence with its position in its sentence, paragraph, section and text, counts
// words, sentences, paragraphs and sections, leaves out sentences and paragraphs that
// are too short (ExclSentLessThan, ExclParaLessThan) and sorts the occurrences into one
// bin set per kind of distribution (srSent..srText via DistrOver*).
//
// The walk handles every index item exactly once. A candidate that begins at a word is
// tested by looking ahead from that word (the cursor is put back afterwards), so a
// match is recorded at its first word with the counters that stand there, and every
// unit is closed exactly once: the totals equal the counts of the searched text.
//
// Use: create, fill Files, set Pattern, ProgressForm and the DistrOver flags, clear
// StopProcessing, call Search once, read BinSets, destroy. The engine owns the bin sets;
// a window that shows one keeps its own copy (TBinSet::CopyTo). Every match is one
// record of one table (match_table.h) that all the bin sets of the search, and the
// copies made of them, share read-only. The indexed files are
// not owned and must outlive Search.
//
// Failure: Search throws RegexError for a regular expression that does not compile and
// FileError when an index cannot be read; the dictionary marks are released and the
// file's index window freed first, and BinSets holds what was made so far. Cancelling
// (StopProcessing) ends the walk before the next item and the search before the next
// file; the file being walked is still finished (its lists sorted, totals added).

#include "core/search/bin_placement.h"
#include "core/search/bin_set.h"
#include "core/search/candidate_matcher.h"
#include "core/search/index_lookahead.h"
#include "core/search/match_table.h"
#include "core/search/search_pattern.h"
#include "core/statistics/baseline_counter.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class TIndexedFile;
class ProgressSink;
struct TIndexItem;

// One group of distributions: empty where that distribution is not computed.
struct TBinSets {
    std::unique_ptr<TBinSet> bsSentence;
    std::unique_ptr<TBinSet> bsParagraphs;
    std::unique_ptr<TBinSet> bsSections;
    std::unique_ptr<TBinSet> bsText;
};

class TSearchEngine {
public:
    TSearchEngine() = default;
    TSearchEngine(const TSearchEngine &) = delete;
    TSearchEngine &operator=(const TSearchEngine &) = delete;

    // Inputs.
    std::vector<TIndexedFile *> Files;  // searched in order; not owned
    QString Pattern;
    ProgressSink *ProgressForm = nullptr;  // not owned; may be null
    bool DistrOverSentence = true;
    bool DistrOverParagraph = true;
    bool DistrOverSection = true;
    bool DistrOverText = true;
    // Also count each set's all-words baseline (TBinSet::Baseline) in the same walk.
    bool CountBaseline = true;

    // Output: one group for the whole search, or one per text
    // (SeparateBinSetsForEachText) or per section with words (SeparateBinSetsForEachSection).
    std::vector<TBinSets> BinSets;

    // Runs the search with the current settings. Throws as described above.
    void Search();
    void ClearBinSets() { BinSets.clear(); }

    // The compiled pattern of the last Search.
    const SearchPattern &CompiledPattern() const { return FPattern; }

private:
    // Search run (search_engine.cpp).
    void CreateNewBinsets(const QString &TextName, const QString &SectionName);
    void SearchInFile(TIndexedFile &file);
    void walkItems(TIndexedFile &file);
    // Counts `words` words in every unit (a word begins the section's group).
    void countWords(qint64 words);
    void resetFileCounters();
    void handleItem(const TIndexItem &item);
    void handleWord(const TIndexItem &item);
    void tryCandidate(const TIndexItem &item);
    void MatchFound(const TIndexItem &firstItem);

    // Units (search_engine_units.cpp).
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
    void ArrangeMatchesByBins(int level, qint64 unitWords, int unitSentences);
    // Record `record` as a match of `level` with its place from the end and percent.
    TMatch completed(qsizetype record, int level, int fromEnd, int percent) const;
    // Forgets the matches from record `size` on, in every unit.
    void forgetMatchesFrom(qsizetype size);
    static void dropRecordsFrom(std::vector<PackedColumn> &bins, qsizetype first);
    // Gives every bin of every set its matches (after the walk, also when it failed).
    void fillBins();
    void FillTotalInfo(TBinSet *set);

    SearchPattern FPattern;
    CandidateMatcher FMatcher;
    IndexLookahead FLookahead;
    BaselineCounter FBaseline;

    // Settings read once per search.
    bool FNoBndrsCross = true;
    bool FPerText = false;
    bool FPerSection = false;
    int FExclSentLessThan = 0;
    int FExclParaLessThan = 0;

    TIndexedFile *CFile = nullptr;
    qint64 FPosition = 0;       // the index number of the item being handled
    std::span<const TIndexItem> FFollowing;  // the items after it that the walk holds
    bool FCursorMoved = false;  // a look-ahead moved the file's cursor
    QString FTextName;
    int FFileNameIndex = 0;

    // Every match of the search, a record each, in the order found (match_table.h).
    std::shared_ptr<MatchTable> FTable;
    // By level: the first record not yet sorted into a bin of that level; the records
    // from there on wait for their unit to close.
    std::array<qsizetype, MatchTable::Levels> FWaiting{};
    // Per group of BinSets, by set kind: the placement tables of the group's sets, and
    // per bin the numbers of the records sorted into it, in the order found.
    using BinRecords = std::array<std::vector<PackedColumn>, MatchTable::Levels>;
    std::vector<std::array<std::optional<BinPlacement>, 4>> FPlacements;
    std::vector<BinRecords> FBinRecords;

    // Position of the current word in its units.
    int WordsFromBeginOfSentence = 0;
    int WordsFromBeginOfParagraph = 0;
    int WordsFromBeginOfSection = 0;
    qint64 WordsFromBeginOfText = 0;
    int SentencesFromBeginOfParagraph = 1;
    int SentencesFromBeginOfSection = 1;
    int SentencesFromBeginOfText = 1;

    int CurrBinSets = -1;
    // By level: the current group's set (null: not computed, or no group yet) and its
    // placement table (null: the set places by itself).
    std::array<BaselineCounter::Target, MatchTable::Levels> FCurrentSets{};
    BinRecords *FCurrentRecords = nullptr;  // the current group's, or null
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
};
