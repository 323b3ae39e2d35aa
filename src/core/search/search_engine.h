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
// a window that shows one keeps its own copy (TBinSet::CopyTo). The indexed files are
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
    // A match waiting for its unit to close: what the walk knows of it. All waiting
    // matches belong to the file being walked, which gives the file index and encoding.
    struct FoundMatch {
        qint64 beginOffset;
        qint64 endOffset;
        int wordsFromBeginning;
        int sentencesFromBeginning;
        int lineNo;
        int tag;
    };
    void ArrangeMatchesByBins(std::vector<FoundMatch> &list, TBinSet *set, qint64 unitWords, int unitSentences);
    void FillTotalInfo(TBinSet *set);
    TBinSets *currentGroup();
    const BinPlacement *placementOf(const TBinSet &set) const;
    BaselineCounter::Target baselineTarget(TBinSet *set) const;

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
    QString FTextName;
    int FFileNameIndex = 0;

    std::vector<FoundMatch> MatchesSent;
    std::vector<FoundMatch> MatchesPara;
    std::vector<FoundMatch> MatchesSect;
    std::vector<FoundMatch> MatchesText;
    // Per group of BinSets, by set kind: the placement tables of the group's sets.
    std::vector<std::array<std::optional<BinPlacement>, 4>> FPlacements;

    // Position of the current word in its units.
    int WordsFromBeginOfSentence = 0;
    int WordsFromBeginOfParagraph = 0;
    int WordsFromBeginOfSection = 0;
    qint64 WordsFromBeginOfText = 0;
    int SentencesFromBeginOfParagraph = 1;
    int SentencesFromBeginOfSection = 1;
    int SentencesFromBeginOfText = 1;

    int CurrBinSets = -1;
    qint64 EndLocationOfMatch = 0;

    // Where the current sentence and paragraph began, for taking them back out.
    size_t MatchesAtBeginOfSentencePara = 0;
    size_t MatchesAtBeginOfSentenceSect = 0;
    size_t MatchesAtBeginOfSentenceText = 0;
    size_t MatchesAtBeginOfParagraphSect = 0;
    size_t MatchesAtBeginOfParagraphText = 0;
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
    // Tags the sentence-level matches of a paragraph; never reused within a search, so
    // excluding a paragraph withdraws its own matches only.
    int FParagraphSerial = 0;

    bool SectionBinsCreated = false;
    QString CSecName;
};
