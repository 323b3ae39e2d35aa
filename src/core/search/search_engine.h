#pragma once
// TSearchEngine: one search over a list of indexed corpus files. It compiles the
// pattern against the word dictionary, walks each file's index once (file_walk.h),
// records every occurrence with its position in its sentence, paragraph, section and
// text, counts words, sentences, paragraphs and sections, leaves out sentences and
// paragraphs that are too short (ExclSentLessThan, ExclParaLessThan) and sorts the
// occurrences into one bin set per kind of distribution (srSent..srText via DistrOver*).
//
// Files may be walked on several threads at once (Threads); their results are merged
// in corpus order, so the bin sets, matches and totals are the same for any number of
// threads.
//
// Use: create, fill Files, set Pattern, ProgressForm and the DistrOver flags, clear
// StopProcessing, call Search once, read BinSets, destroy. The engine owns the bin sets;
// a window that shows one keeps its own copy (TBinSet::CopyTo). Every match is one
// record of the search's MatchStore (match_store.h) that all the bin sets of the search,
// and the copies made of them, share read-only. The indexed files are not owned and
// must outlive Search.
//
// Failure: Search throws RegexError for a regular expression that does not compile and
// FileError when an index cannot be read; the dictionary marks are released and the
// files' index windows freed first, and BinSets holds what was made so far (the files
// before the one that failed, and what that one made before it failed). Cancelling
// (StopProcessing) ends the walk of a file at its next check (every 4,096 items) and
// the search before the next file; the file being walked is still finished (its lists
// sorted, totals added).
//
// A file whose index was read from the index cache and proves damaged in a block the
// walk reads (index_cache.h) is indexed again from its text and the whole search run
// again, so the results are those of a fresh index; only a failure of that indexing,
// or of the second run, is thrown.

#include "core/search/file_walk.h"
#include "core/search/match_store.h"
#include "core/search/search_pattern.h"

#include <QString>
#include <memory>
#include <vector>

class TIndexedFile;
class ProgressSink;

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
    // Threads that walk files: 1 walks them one after another on the calling thread,
    // reporting every 4,096 items as it goes; 0 takes one per processor core.
    int Threads = 1;
    // Blocks of an index in which no match can begin are handled from their summaries
    // instead of item by item; false walks every item (the results are the same).
    bool SkipBlocks = true;

    // Output: one group for the whole search, or one per text
    // (SeparateBinSetsForEachText) or per section with words (SeparateBinSetsForEachSection).
    std::vector<TBinSets> BinSets;
    // Blocks of the indexes that the last Search handled from their summaries.
    qint64 BlocksSkipped = 0;

    // Runs the search with the current settings. Throws as described above.
    void Search();
    void ClearBinSets() { BinSets.clear(); }

    // The compiled pattern of the last Search.
    const SearchPattern &CompiledPattern() const { return FPattern; }

private:
    void searchOnce();
    bool indexDamagedFilesAgain();
    WalkContext walkContext() const;
    void searchOneByOne(const WalkContext &context);
    // search_parallel.cpp
    void searchInParallel(const WalkContext &context, int threads);
    // Adds what one file's walk made, in corpus order; rethrows the walk's error.
    void mergeFile(FileResult &result, const std::shared_ptr<MatchTable> &table);
    void addToGroup(size_t group, WalkGroup &part, qsizetype shift);
    // Gives every bin of every set its matches (after the walk, also when it failed).
    void fillBins();

    SearchPattern FPattern;
    std::shared_ptr<MatchStore> FStore;
    // Per group of BinSets: the numbers of the records of each bin, in the store.
    std::vector<BinRecords> FBinRecords;
    int CurrBinSets = -1;
};
