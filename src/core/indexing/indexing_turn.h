#pragma once
// Files indexed side by side (CorpusIndexer) take turns at the word dictionary in
// corpus order, so that every file gets the word numbers it would get if the corpus
// were indexed one file after another. A file's parse numbers its words itself and
// holds its index in memory; it asks for its turn only when it cannot hold more.
//
// IndexingStopped() is what the parsers poll to end a parse early: StopProcessing on
// the thread that runs the command, the indexer's own flag on its threads (which
// that thread sets when it sees StopProcessing), since a plain flag cannot be read
// safely from another thread.

#include "core/common/progress.h"

#include <atomic>

class IndexingTurn {
public:
    virtual ~IndexingTurn() = default;
    // Returns once every earlier file of the corpus has entered its words into the
    // dictionary; until the file's parse ends, no other file touches it.
    virtual void waitForTurn() = 0;
    // Every earlier file has entered its words: waitForTurn() would return at once.
    virtual bool turnHasCome() { return false; }
};

namespace indexing_detail {
extern thread_local const std::atomic<bool> *stopFlag;
}

inline bool IndexingStopped()
{
    const std::atomic<bool> *flag = indexing_detail::stopFlag;
    return flag ? flag->load(std::memory_order_relaxed) : StopProcessing;
}

// For its lifetime, IndexingStopped() on this thread reads `flag`.
class IndexingStopFlagScope {
public:
    explicit IndexingStopFlagScope(const std::atomic<bool> &flag);
    ~IndexingStopFlagScope();
    IndexingStopFlagScope(const IndexingStopFlagScope &) = delete;
    IndexingStopFlagScope &operator=(const IndexingStopFlagScope &) = delete;

private:
    const std::atomic<bool> *FPrevious;
};
